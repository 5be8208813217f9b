/*
 * Plays a controller's graph on a tree of bones. In the animation phase each LayerPlayer takes a
 * transition, advances its clock and samples clips into a Pose, which is laid over the layers
 * before it. ApplyPose writes the result to the bones, with their rest pose filling the gaps; then
 * the limbs reach for their goals and the due clip events are called. Parameters live in the
 * Animator by name and the controller's indexes reach them through _slots, so that values outlast
 * a change of controller.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/content/ContentCheck.h"

namespace Engine {

namespace {

using Layer = AnimatorController::Layer;
using Motion = AnimatorController::Motion;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

// A bone has two channels: its position at 2 * bone and its rotation at 2 * bone + 1.
constexpr int kMaxChannels = 2 * AnimatorController::kMaxBones;

/// Each bone's position and rotation, as far as they are animated. Values are premultiplied by their weights, like
/// colours by opacity, so that poses which animate different bones still blend by plain sums.
struct Pose {
  explicit Pose(int channelCount = kMaxChannels) : count(channelCount) {}

  void Add(const Motion& motion, float phase, float weight) {
    const std::vector<AnimationClip::Track>& tracks = motion.clip->Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
      const int channel = motion.channels[i];
      if (channel < 0) continue;
      values[channel] += tracks[i].Sample(phase) * weight;
      weights[channel] += weight;
    }
  }

  void FadeFrom(const Pose& from, float progress) {
    for (int i = 0; i < count; ++i) {
      // Weights fade with the values, so a bone that just one of the poses animates slides to or
      // from its rest: from weight 0 to 1 at progress 0.3 gives 0.3, and Over fills in 0.7 of
      // rest.
      values[i] = LerpUnclamped(from.values[i], values[i], progress);
      weights[i] = LerpUnclamped(from.weights[i], weights[i], progress);
    }
  }

  void Cover(const Pose& above, float weight) {
    for (int i = 0; i < count; ++i) {
      if (above.weights[i] == 0) continue;
      // The values of `above` already carry its own weight, so they take just the layer's: a full
      // pose at weight 0.25 leaves 0.75 of what lies below.
      const float showing = 1 - above.weights[i] * weight;
      values[i] = values[i] * showing + above.values[i] * weight;
      weights[i] = weights[i] * showing + above.weights[i] * weight;
    }
  }

  void Mirror(const std::vector<int>& twins) {
    // Twins swap places, so the source must be a copy. If bone 5 is the twin of bone 3, channel 7
    // reads channel 11.
    const Pose source = *this;
    for (int i = 0; i < count; ++i) {
      const int twin = 2 * twins[i / 2] + i % 2;
      values[i] = Mirrored(source.values[twin], i % 2 == 1);
      weights[i] = source.weights[twin];
    }
  }

  /// Turns a foot's travel by `degrees` about the vertical. Its stance turns by half, so that the legs pass each other.
  void TurnStride(int bone, float degrees) {
    const Quat stance = AngleAxis(degrees / 2, kUp);
    Vec4& at = values[2 * bone];
    // Sideways offset and height turn with the stance, and the forward travel turns in full.
    // Rotation is linear, so this holds for premultiplied values too.
    at = Vec4(stance * Vec3(at.x, at.y, 0) + AngleAxis(degrees, kUp) * Vec3(0, 0, at.z), 0);
    Vec4& turn = values[2 * bone + 1];
    const Quat turned = stance * Quat(turn.w, turn.x, turn.y, turn.z);
    turn = Vec4(turned.x, turned.y, turned.z, turned.w);
  }

  /// The channel's value, with `rest` making up what is not animated.
  Vec4 Over(int channel, Vec4 rest) const { return values[channel] + rest * (1 - weights[channel]); }

  int count;
  std::array<Vec4, kMaxChannels> values{};
  std::array<float, kMaxChannels> weights{};
};

/// Two neighbouring motions of a state, and how far it is from the first to the second.
struct Mix {
  const Motion& Dominant() const { return share < 0.5f ? *first : *second; }

  const Motion* first;
  const Motion* second;
  float share = 0;
};

Mix MixAt(const std::vector<Motion>& motions, float value) {
  // Needs at least one motion, with thresholds in ascending order. For thresholds 0, 2 and 6, a
  // value of 3 picks the second and third motion with a share of 0.25; a single motion is paired
  // with itself.
  size_t next = std::min<size_t>(1, motions.size() - 1);
  while (next + 1 < motions.size() && motions[next].threshold < value) ++next;
  const Motion& first = motions[next == 0 ? 0 : next - 1];
  return {&first, &motions[next], InverseLerp(first.threshold, motions[next].threshold, value)};
}

float SmoothStep(float t) { return t * t * (3 - 2 * t); }

float Advanced(float progress, float to, float seconds) {
  return seconds > 0 ? MoveTowards(progress, to, Time::Delta() / seconds) : to;
}

}  // namespace

/// Where one layer of the graph stands.
class Animator::LayerPlayer {
 public:
  LayerPlayer(Animator& animator, int index)
      : weight(animator._bound->layers[index].weight), _animator(&animator), _index(index), _shownWeight(weight) {}

  void Step(Pose& output) {
    if (GetLayer().states.empty()) return;
    // Transitions, mirroring and StrideOf may each begin a fade, which copies _pose, so they come
    // before the pose is cleared below.
    TakeTransition();
    const State& state = Entry().second;
    if (const bool mirrored = ValueOf(state.mirrorBy) != 0; mirrored != _isMirrored) {
      _isMirrored = mirrored;
      // A fade that is already running, perhaps from a transition just taken, is left to cover the
      // flip.
      if (_fade == 1) BeginFade(kMirrorFade);
    }
    const Stride stride = state.paced ? StrideOf(state) : Stride{};
    _fade = Advanced(_fade, 1, _fadeSeconds);
    _shownWeight = Advanced(_shownWeight, weight, GetLayer().weightFade);
    _seconds += Time::Delta();

    _pose = Pose(output.count);
    if (!state.motions.empty()) Play(state, state.paced ? stride.speed : ValueOf(state.blendBy));
    // A hidden layer has still changed states, kept time and queued its events by now.
    if (_shownWeight == 0) return;
    if (state.overlayMotion.clip) PlayOverlay(state.overlayMotion);
    // The overlay goes in first so that it is mirrored too; strides turn afterwards, so that the
    // mirror doesn't reverse their direction.
    if (_isMirrored) _pose.Mirror(_animator->_bound->mirrorTwins);
    if (stride.degrees != 0) TurnStrides(stride.degrees);
    if (_fade < 1) _pose.FadeFrom(_fadeStart, SmoothStep(_fade));
    output.Cover(_pose, _shownWeight);
  }

  const std::pair<std::string, State>& Entry() const { return GetLayer().states.begin()[_state]; }
  const Layer& GetLayer() const { return _animator->_bound->layers[_index]; }

  float weight;

 private:
  static constexpr float kMirrorFade = 0.15f;

  struct Stride {
    float speed = 0;    ///< At the skeleton's own size; negative when backing.
    float degrees = 0;  ///< From the line of the body.
  };

  float ValueOf(const AnimatorController::Parameter& parameter, float unset = 0) const {
    return parameter.index < 0 ? unset : _animator->_parameters[_animator->_slots[parameter.index]].value;
  }

  bool Applies(const Transition& transition) const {
    // fromStates has one bit per state: 5 allows states 0 and 2. In a loop the phase counts on, so
    // an exit time of 2 waits for two full cycles.
    if (!(transition.fromStates >> _state & 1) || _phase < transition.exitTime) return false;
    // A plain condition wants a value other than 0, a negated one wants 0.
    return std::all_of(transition.when.begin(), transition.when.end(),
                       [&](const auto& condition) { return (ValueOf(condition) == 0) == condition.isNegated; });
  }

  void TakeTransition() {
    for (const Transition& transition : GetLayer().transitions) {
      if (!Applies(transition)) continue;
      for (const auto& condition : transition.when) {
        if (condition.index < 0) continue;
        Parameter& parameter = _animator->_parameters[_animator->_slots[condition.index]];
        // Parameters are shared, so a trigger used up here already reads 0 for the layers after
        // this one.
        if (parameter.isTrigger) parameter.value = 0;
      }
      _state = transition.toState;
      _phase = 0;
      return BeginFade(transition.fade);
    }
  }

  /// Fading from the last pose shown, not from a state, lets any fade interrupt another without a jump.
  void BeginFade(float seconds) {
    _fadeStart = _pose;
    _fadeSeconds = seconds;
    _fade = 0;
  }

  float CyclesPerSecond(const State& state, const Mix& mix, float groundSpeed) const {
    const float first = mix.first->clip->length;
    const float second = mix.second->clip->length;
    if (!state.paced) return 1 / Lerp(first, second, mix.share);
    // A paced motion's threshold is its ground speed, so threshold times length is the way covered
    // in one cycle. Strides of 2 and 3.2 at share 0.5 make 2.6, and a speed of 3 then gives about
    // 1.15 cycles a second; a negative speed runs the cycle backwards.
    const float stride = Lerp(mix.first->threshold * first, mix.second->threshold * second, mix.share);
    return stride > 0 ? groundSpeed / stride : 0;
  }

  /// Going straight sideways, it keeps to forward or backward steps, whichever it was taking.
  Stride StrideOf(const State& state) {
    constexpr float kMostDegrees = 100;
    const Vec3 velocity = Vec3(ValueOf(state.sidewaysBy), 0, ValueOf(state.blendBy)) / _animator->SkeletonScale();
    if (velocity == Vec3(0)) return {};
    const auto degrees = [&] { return Yaw(_isBacking ? -velocity : velocity); };
    // Switching at 100 degrees and not at 90 leaves a margin: at 105 it starts to back, which puts
    // the stride at -75, and it goes forward again only once the velocity is within 80 degrees of
    // straight ahead.
    if (std::abs(degrees()) > kMostDegrees) {
      _isBacking = !_isBacking;
      if (velocity.x != 0) BeginFade(kMirrorFade);
    }
    return {glm::length(velocity) * (_isBacking ? -1.0f : 1.0f), degrees()};
  }

  void TurnStrides(float degrees) {
    const AnimatorController& controller = *_animator->_bound;
    for (int bone = 0; bone < Count(controller.bones); ++bone) {
      if (Contains(controller.feet, controller.bones[bone])) _pose.TurnStride(bone, degrees);
    }
  }

  void Play(const State& state, float value) {
    // Thresholds are compared with the speed without its sign; the step below keeps the sign.
    const Mix mix = MixAt(state.motions, state.paced ? std::abs(value) : value);
    const AnimationClip& clip = *mix.Dominant().clip;
    const float step = CyclesPerSecond(state, mix, value) * ValueOf(state.speedBy, 1) * Time::Delta();
    const float before = _phase;
    _phase = clip.loop ? _phase + step : Clamp01(_phase + step);

    const float offset = clip.loop ? ValueOf(state.offsetBy) : 0;
    QueueEvents(clip, std::min(before, _phase) + offset, std::max(before, _phase) + offset);
    if (_shownWeight == 0) return;
    const float phase = clip.loop ? Repeat(_phase + offset, 1) : _phase;
    if (mix.share < 1) _pose.Add(*mix.first, phase, 1 - mix.share);
    if (mix.share > 0) _pose.Add(*mix.second, phase, mix.share);
  }

  void PlayOverlay(const Motion& motion) {
    Pose overlay(_pose.count);
    overlay.Add(motion, static_cast<float>(std::fmod(_seconds / motion.clip->length, 1)), 1);
    _pose.Cover(overlay, 1);
  }

  void QueueEvents(const AnimationClip& clip, float from, float to) const {
    for (const auto& [phase, method] : clip.events) {
      // Due when some whole number plus the event's phase lies from `from` to just below `to`: 1.9
      // to 2.1 catches phase 0 but not 0.5. Leaving out the upper end keeps an event on the border
      // of two frames from being called in both, and a clip that has stopped calls none.
      if (std::ceil(from - phase) < to - phase) _animator->_dueEvents.push_back(&method);
    }
  }

  Animator* _animator;
  int _index;
  float _shownWeight;
  int _state = 0;
  float _phase = 0;  ///< Counts on past 1 in a loop.
  double _seconds = 0;
  bool _isMirrored = false;
  bool _isBacking = false;
  float _fade = 1;
  float _fadeSeconds = 0;
  Pose _pose, _fadeStart;
};

// Defined here because destroying the layers needs LayerPlayer to be complete.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
  BindController();
  Listen(Runtime::Current().On(Phase::Animation), &Animator::Step);
  // Physics may have pulled the joints apart while this was disabled.
  for (const Bone& bone : _limbBones) bone.transform->SetLocalPosition(bone.restPosition);
}

void Animator::Awake() {
  for (const GoalLimb& limb : _limbs) {
    for (const Handle<Transform>& bone : {limb.upper, limb.lower, limb.end}) {
      _limbBones.push_back({bone, bone->LocalPosition(), bone->LocalRotation()});
    }
  }
}

int Animator::SlotOf(std::string_view name, float initial) {
  // A name that exists keeps its value, so `initial` counts just for a new one and parameters set
  // before binding survive it.
  for (int i = 0; i < Count(_parameters); ++i) {
    if (_parameters[i].name == name) return i;
  }
  _parameters.push_back({std::string(name), initial});
  return Count(_parameters) - 1;
}

void Animator::SetFloat(std::string_view name, float value) {
  _parameters[SlotOf(name)].value = std::isfinite(value) ? value : 0;
}

void Animator::SetTrigger(std::string_view name) {
  Parameter& trigger = _parameters[SlotOf(name)];
  trigger.value = 1;
  // Marks it for TakeTransition to reset; until a transition uses it, it stays 1.
  trigger.isTrigger = true;
}

float Animator::GetFloat(std::string_view name) const {
  for (const Parameter& parameter : _parameters) {
    if (parameter.name == name) return parameter.value;
  }
  return 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // The layers are made by binding, so this lets a weight be set before the first enable.
  BindController();
  if (IsIndexOf(_layers, layer)) _layers[layer].weight = Clamp01(weight);
}

std::string_view Animator::StateName(int layer) const {
  if (!IsIndexOf(_layers, layer) || _layers[layer].GetLayer().states.empty()) return {};
  return _layers[layer].Entry().first;
}

void Animator::SetController(AnimatorController* controller) {
  if (!controller) return;
  _controller = controller;
  BindController();
}

void Animator::BindController() {
  if (!_controller || _controller == _bound) return;
  _controller->Prepare();
  const AnimatorController* old = std::exchange(_bound, _controller);

  _slots.clear();
  for (const auto& [name, initial] : _bound->parameters) _slots.push_back(SlotOf(name, initial));

  const auto hasSameStates = [](const Layer& a, const Layer& b) { return a.states.size() == b.states.size(); };
  // With the same bones and the same number of states in each layer, the layers keep their state,
  // phase and fade, so the motion goes on through the swap. The names of the states are not
  // compared.
  if (old && old->bones == _bound->bones &&
      std::equal(old->layers.begin(), old->layers.end(), _bound->layers.begin(), _bound->layers.end(), hasSameStates)) {
    return;
  }
  BindBones();
  _layers.clear();
  for (int i = 0; i < Count(_bound->layers); ++i) _layers.emplace_back(*this, i);
}

void Animator::BindBones() {
  // Old bones go back to rest first, since the poses read below become the new rest poses.
  for (const Bone& bone : std::exchange(_bones, {})) {
    if (bone.transform) bone.transform->SetLocalPose(bone.restPosition, bone.restRotation);
  }
  for (const std::string& name : _bound->bones) {
    Transform* bone = transform().Find(name);
    // A missing bone still takes an entry, so that indexes match the controller's bones and the
    // pose's channels.
    _bones.push_back(bone ? Bone{bone, bone->LocalPosition(), bone->LocalRotation()} : Bone{});
  }
}

float Animator::SkeletonScale() const { return _limbs.empty() ? 1 : _limbs.front().upper->WorldScale().y; }

void Animator::Step() {
  if (!_bound || !IsActiveAndEnabled()) return;
  ApplyPose();
  for (const GoalLimb& limb : _limbs) {
    limb.Reach(limb.goal->Position(), limb.hint->Position() - limb.upper->Position());
    limb.end->SetRotation(limb.goal->Rotation());
  }
  // Called last, when the pose is complete. The list is taken out first, so a called method can
  // change it without disturbing this loop.
  for (const std::string* method : std::exchange(_dueEvents, {})) object().Call(*method);
}

void Animator::ApplyPose() {
  Pose pose(2 * Count(_bones));
  for (LayerPlayer& layer : _layers) layer.Step(pose);
  for (int i = 0; i < Count(_bones); ++i) {
    const auto& [bone, position, rotation] = _bones[i];
    if (!bone) continue;
    // Blended rotations are no longer of unit length, hence the normalize below.
    const Vec4 turn = pose.Over(2 * i + 1, Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
    bone->SetLocalPose(pose.Over(2 * i, Vec4(position, 0)), glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)));
  }
}

void Animator::Validate(ContentCheck& check) const {
  for (const GoalLimb& limb : _limbs) {
    // Awake and Step use these without testing them for null.
    check.Require(limb.upper && limb.lower && limb.end && limb.goal && limb.hint, "_limbs",
                  "upper, lower, end, goal and hint in each");
  }
  if (!_controller) return;
  for (const std::string& bone : _controller->bones) {
    check.Require(transform().Find(bone), "_controller", "an object below this one named " + bone);
  }
}

}  // namespace Engine

/*
 * Turns the names in an animation graph into indices, bit masks and clip pointers, and separately
 * checks those names as content. Prepare() works in place and in order: it caps the bones, pairs
 * them with their mirror twins, then resolves each layer's states and transitions against that
 * final bone list. A name that is not found becomes -1 or a null clip, or sets no bit, instead of
 * raising an error. Validate() reports such names, and reads only the authored ones, so it does
 * not depend on Prepare() having run.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"

namespace Engine {

namespace {

// Transition::fromStates holds one bit per state in a uint32_t, so a higher limit needs a wider
// mask, and the message in Validate() spells the number out.
constexpr int kMaxStates = 32;

// Gives the position in the map's iteration order, which serves as the index of a state or
// parameter from then on, or -1 when the key is absent.
template <class Mapped>
int IndexOfKey(const OrderedMap<std::string, Mapped>& map, const std::string& key) {
  const auto found = std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; });
  return found == map.end() ? -1 : static_cast<int>(found - map.begin());
}

}  // namespace

void AnimatorController::Parameter::Read(const Node& node, Reader& reader) {
  const std::string& text = reader.Scalar(node, "a parameter's name");
  // The space belongs to the prefix: "not grounded" gives the name "grounded", negated, while
  // "nothing" stays a plain name.
  isNegated = text.starts_with("not ");
  name = text.substr(isNegated ? 4 : 0);
}

void AnimatorController::Prepare() {
  // A second run would append the twins and motions again, so the flag is set before any work is
  // done.
  if (std::exchange(_isPrepared, true)) return;
  if (Count(bones) > kMaxBones) bones.resize(kMaxBones);
  for (const std::string& bone : bones) {
    const int twin = IndexOf(bones, MirrorTwin(bone));
    // A bone without a twin in the list is its own twin: the count before the push is the index of
    // the bone being added.
    mirrorTwins.push_back(twin < 0 ? Count(mirrorTwins) : twin);
  }
  for (Layer& layer : layers) {
    for (auto& [name, state] : layer.states) Prepare(state, layer);
    for (Transition& transition : layer.transitions) Prepare(transition, layer);
  }
}

void AnimatorController::Prepare(State& state, const Layer& layer) const {
  for (Parameter* parameter : {&state.blendBy, &state.sidewaysBy, &state.speedBy, &state.mirrorBy, &state.offsetBy}) {
    parameter->index = IndexOfKey(parameters, parameter->name);
  }
  // The single clip goes in first with threshold 0, followed by the blend in its map order. Empty
  // and unknown names give null clips, which are erased, so every entry left in `motions` has a
  // clip. The overlay is not filtered and may keep a null one.
  state.motions.push_back(MotionOf(state.clip, layer, 0));
  for (const auto& [threshold, clip] : state.blend) state.motions.push_back(MotionOf(clip, layer, threshold));
  std::erase_if(state.motions, [](const Motion& motion) { return !motion.clip; });
  state.overlayMotion = MotionOf(state.overlay, layer, 0);
}

void AnimatorController::Prepare(Transition& transition, const Layer& layer) const {
  for (Parameter& condition : transition.when) condition.index = IndexOfKey(parameters, condition.name);
  transition.toState = IndexOfKey(layer.states, transition.to);
  // Leaving here keeps fromStates at 0, so no state is marked as a source. It also keeps the
  // shifts below under 32 bits.
  if (transition.toState < 0 || Count(layer.states) > kMaxStates) return;
  // Every bit but the target's own: for state 2 the mask is ~0b100, so the transition does not
  // restart the state it leads to.
  if (transition.from.empty()) transition.fromStates = ~(1u << transition.toState);
  for (const std::string& name : transition.from) {
    if (const int state = IndexOfKey(layer.states, name); state >= 0) transition.fromStates |= 1u << state;
  }
}

AnimationClip* AnimatorController::ClipNamed(const std::string& name) const {
  if (name.empty()) return nullptr;
  // An override wins over the asset of that name; an override that is null falls back to the
  // asset.
  AnimationClip* replacement = _overrides.GetOr(name);
  return replacement ? replacement : Assets::Find<AnimationClip>(name);
}

AnimatorController::Motion AnimatorController::MotionOf(const std::string& clip, const Layer& layer,
                                                        float threshold) const {
  Motion motion{ClipNamed(clip), {}, threshold};
  if (!motion.clip) return motion;
  for (const AnimationClip::Track& track : motion.clip->Tracks()) {
    // Channels stay parallel to the clip's tracks, so a track that is masked out or has no bone
    // here still takes an entry, -1. Otherwise bone 3 gives channel 6 for position and 7 for
    // rotation.
    const int bone = layer.mask.empty() || Contains(layer.mask, track.bone) ? IndexOf(bones, track.bone) : -1;
    motion.channels.push_back(bone < 0 ? -1 : 2 * bone + track.isRotation);
  }
  return motion;
}

void AnimatorController::Validate(ContentCheck& check) const {
  check.Require(Count(bones) <= kMaxBones, "bones", "at most " + std::to_string(kMaxBones));
  for (const std::string& foot : feet) check.Require(Contains(bones, foot), "feet", "only names from `bones`");
  for (const Layer& layer : layers) Validate(layer, check);
}

void AnimatorController::Validate(const Layer& layer, ContentCheck& check) const {
  const auto require = [&](bool exists, const char* kind, const std::string& name) {
    // An empty name passes, since most references are optional. That is why a transition's `to`
    // needs its own check for emptiness below.
    check.Require(exists || name.empty(), "layers", std::string("a known ") + kind + " in place of \"" + name + "\"");
  };
  const auto requireParameter = [&](const Parameter& used) {
    require(parameters.Contains(used.name), "parameter", used.name);
  };
  const auto requireClip = [&](const std::string& name) {
    AnimationClip* clip = ClipNamed(name);
    require(clip, "clip", name);
    if (!clip) return;
    for (const AnimationClip::Track& track : clip->Tracks()) require(Contains(bones, track.bone), "bone", track.bone);
  };

  check.Require(!layer.states.empty() && Count(layer.states) <= kMaxStates, "layers", "1 to 32 states in each");
  for (const std::string& bone : layer.mask) require(Contains(bones, bone), "bone", bone);
  for (const auto& [name, state] : layer.states) {
    for (const Parameter& used : {state.blendBy, state.sidewaysBy, state.speedBy, state.mirrorBy, state.offsetBy}) {
      requireParameter(used);
    }
    for (const std::string& clip : {state.clip, state.overlay}) requireClip(clip);
    for (const auto& [threshold, clip] : state.blend) requireClip(clip);
  }
  for (const Transition& transition : layer.transitions) {
    check.Require(!transition.to.empty(), "layers", "a `to` in each transition");
    require(layer.states.Contains(transition.to), "state", transition.to);
    for (const std::string& name : transition.from) require(layer.states.Contains(name), "state", name);
    for (const Parameter& condition : transition.when) requireParameter(condition);
  }
}

}  // namespace Engine

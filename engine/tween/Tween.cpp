/*
 * Advances values over time: making a tween appends a shared state to a list that belongs to the
 * run, and one listener steps through that list in the Tweens phase. A step moves the elapsed time
 * and passes the eased progress to the tween's apply function. Handles refer to the states weakly,
 * so they may outlive them. Killing a tween only sets a flag, and the list is swept after the
 * stepping.
 */
#include "engine/tween/Tween.h"

#include <tweeny/easing.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

struct Tween::State {
  bool IsActive() const { return !isOver && (!targetWatch.IsSet() || targetWatch.IsAlive()); }

  void Advance() {
    const float step = inRealTime ? Time::UnscaledDelta() : Time::Delta();
    // Stopped time changes nothing, except that a tween of no duration still finishes.
    if (step <= 0 && duration > 0) return;
    // The way back runs the elapsed time down to 0, whatever the delay. During the delay nothing
    // has elapsed yet, so the tween ends at once.
    if (isBackwards) {
      elapsed = std::max(elapsed - step, 0.0f);
      isOver = elapsed == 0;
      return Show();
    }

    delay -= step;
    if (delay > 0) return;
    // The delay is now 0 or less, and its overshoot is time to play: a delay of 0.01 less a step
    // of 0.03 adds 0.02. Later the delay starts from 0, so this line adds each whole step.
    elapsed -= std::exchange(delay, 0.0f);
    const bool isComplete = loops >= 0 && elapsed >= duration * static_cast<float>(loops);
    Show();
    // A callback in Show may have killed the tween, which must then not complete.
    if (!isComplete || isOver) return;
    isOver = true;
    if (onComplete) onComplete();
  }

  // Rounding up and taking 1 off keeps the end of a pass in that pass, at t = 1 and not at 0 of
  // the next. With a duration of 2, an elapsed 2.5 makes 1.25 passes: pass 1 at t = 0.25, which
  // Yoyo turns into 0.75.
  void Show() {
    const float unlimited = duration > 0 ? elapsed / duration : static_cast<float>(std::max(loops, 1));
    const float passes = loops < 0 ? unlimited : std::min(unlimited, static_cast<float>(loops));
    const int pass = std::max(TruncateToInt(std::ceil(passes)) - 1, 0);
    const float t = passes - static_cast<float>(pass);
    apply(Eased(ease, loop == Loop::Yoyo && pass % 2 == 1 ? 1 - t : t));
    if (onUpdate) onUpdate();
  }

  // Run fills the first four fields by position, so their order matters. This pointer serves for
  // comparing and logging; whether the target still lives is the watch's to say.
  const Tracked* target;
  Watch targetWatch;
  float duration;
  std::function<void(float)> apply;
  Action onUpdate;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::Restart;
  int loops = 1;
  float delay = 0;
  float elapsed = 0;
  bool inRealTime = false;
  bool isBackwards = false;
  bool isOver = false;
};

namespace {

struct TweenRunner : Listener {
  TweenRunner() { Listen(Runtime::Current().On(Phase::Tweens), &TweenRunner::Step); }

  void Step() {
    // Callbacks may add tweens, which can move the list's storage: hence the index, and the count
    // taken beforehand, which leaves new tweens to the next step.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      Tween::State& tween = *tweens[i];
      try {
        if (tween.IsActive()) tween.Advance();
      } catch (const std::exception&) {
        tween.isOver = true;
        LogCurrentException(tween.target);
      }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
  }

  std::vector<std::shared_ptr<Tween::State>> tweens;
};

template <class Change>
Tween Edit(const std::weak_ptr<Tween::State>& weak, Change change) {
  if (const auto state = weak.lock()) change(*state);
  return Tween(weak);
}

template <class Easing>
float Run(float t) {
  return Easing::run(t, 0.0f, 1.0f);
}

template <class T>
Tween TweenTransform(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), T to,
                     float seconds) {
  return Tweens::To(&transform, std::bind_front(get, &transform), std::bind_front(set, &transform), to, seconds);
}

Tween LocalMoveAlong(Transform& transform, int axis, float to, float seconds) {
  const auto get = [&transform, axis] { return transform.LocalPosition()[axis]; };
  const auto set = [&transform, axis](float value) {
    // Reads the position afresh each time, so that tweens of other axes can run alongside.
    Vec3 position = transform.LocalPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
  };
  return Tweens::To(&transform, get, set, to, seconds);
}

}  // namespace

float Eased(Ease ease, float t) {
  using E = tweeny::easing;
  // In the order of the enumeration.
  static constexpr float (*kEases[])(float) = {
      Run<E::linearEasing>,          Run<E::sinusoidalInEasing>, Run<E::sinusoidalOutEasing>,
      Run<E::sinusoidalInOutEasing>, Run<E::quadraticInEasing>,  Run<E::quadraticOutEasing>,
      Run<E::quadraticInOutEasing>,  Run<E::cubicInEasing>,      Run<E::cubicOutEasing>,
      Run<E::cubicInOutEasing>,      Run<E::quarticInEasing>,    Run<E::quarticOutEasing>,
      Run<E::quinticInEasing>,       Run<E::quinticOutEasing>,   Run<E::circularInEasing>,
      Run<E::circularOutEasing>,     Run<E::backInEasing>,       Run<E::backOutEasing>,
      Run<E::backInOutEasing>,       Run<E::elasticOutEasing>,   Run<E::bounceOutEasing>};
  // Both ends are exact whatever the curve gives there, and progress outside 0..1 is clamped.
  return t > 0 && t < 1 ? kEases[static_cast<int>(ease)](t) : Clamp01(t);
}

Tween Tween::SetEase(Ease ease) const {
  return Edit(_state, [&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit(_state, [&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return Edit(_state, [&](State& state) {
    state.loops = count == 0 ? 1 : count;
    state.loop = loop;
  });
}

Tween Tween::InRealTime() const {
  return Edit(_state, [](State& state) { state.inRealTime = true; });
}

Tween Tween::OnUpdate(Action action) const {
  return Edit(_state, [&](State& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Edit(_state, [&](State& state) { state.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  Edit(_state, [](State& state) { state.isOver = true; });
}

void Tween::PlayBackwards() const {
  Edit(_state, [](State& state) { state.isBackwards = true; });
}

namespace Tweens {

Tween Run(const Tracked* target, float seconds, std::function<void(float)> apply) {
  return Tween(PerRun<TweenRunner>().tweens.emplace_back(
      std::make_shared<Tween::State>(target, Watch(target), std::max(seconds, 0.0f), std::move(apply))));
}

Tween Count(const Tracked* target, int from, int to, float seconds, std::function<void(int)> set) {
  // Subtracts in double, since the difference of two ints can overflow an int.
  return Run(target, seconds, [=](float t) { set(RoundToInt(from + (static_cast<double>(to) - from) * t)); });
}

Tween Scale(Transform& transform, Vec3 to, float seconds) {
  return TweenTransform(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Move(Transform& transform, Vec3 to, float seconds) {
  return TweenTransform(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMoveX(Transform& transform, float to, float seconds) { return LocalMoveAlong(transform, 0, to, seconds); }
Tween LocalMoveY(Transform& transform, float to, float seconds) { return LocalMoveAlong(transform, 1, to, seconds); }

Tween LocalSpin(Transform& transform, Vec3 degrees, float seconds) {
  // The start is taken now, not after the delay as in To. Scaling the angles, not blending two
  // rotations, makes 360 degrees a full turn: halfway it stands at 180.
  return Run(&transform, seconds, [&transform, degrees, from = transform.LocalRotation()](float t) {
    transform.SetLocalRotation(from * Euler(degrees * t));
  });
}

void KillAll(const Tracked* target) {
  for (const auto& tween : PerRun<TweenRunner>().tweens) {
    if (tween->target == target) tween->isOver = true;
  }
}

}  // namespace Tweens
}  // namespace Engine

#pragma once

#include <functional>
#include <memory>

#include "engine/core/SceneObject.h"

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InQuint,
  OutQuint,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InQuint, OutQuint, InCirc, OutCirc, InBack, OutBack, InOutBack, OutElastic, OutBounce);

/// Maps 0..1 to 0..1, overshooting for the back and elastic eases.
float Eased(Ease ease, float t);

enum class Loop { Restart, Yoyo };

/// Refers to a running tween, and sets it up by chaining. Tweens run on game time in the order they were made, go on
/// while their target is inactive, end when it is destroyed, and never replace each other.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

  /// OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// The number of passes in all; -1 for no end.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween InRealTime() const;
  /// Guard callbacks that use anything but the target with Bind().
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  /// Stops where it is, without completing.
  void Kill() const;
  /// Turns round and ends at its start, without completing.
  void PlayBackwards() const;

 private:
  std::weak_ptr<State> _state;
};

namespace Tweens {

/// Calls `apply` each frame with the eased progress.
Tween Run(const Tracked* target, float seconds, std::function<void(float)> apply);

/// From one float, vector, colour or rotation to another.
template <class T, class Setter>
Tween Between(const Tracked* target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
  return Run(target, seconds, [=](float t) { set(LerpUnclamped(from, to, t)); });
}

/// From whatever `get` answers when the delay is over.
template <class T, class Getter, class Setter>
Tween To(const Tracked* target, Getter get, Setter set, T to, float seconds) {
  return Run(target, seconds, [=, from = std::optional<T>()](float t) mutable {
    if (!from) from = get();
    set(LerpUnclamped(*from, to, t));
  });
}

/// Counts through whole numbers.
Tween Count(const Tracked* target, int from, int to, float seconds, std::function<void(int)> set);

Tween Scale(Transform& transform, Vec3 to, float seconds);
Tween Move(Transform& transform, Vec3 to, float seconds);
Tween LocalMoveX(Transform& transform, float to, float seconds);
Tween LocalMoveY(Transform& transform, float to, float seconds);
/// Turns by Euler angles, which may be a full circle or more.
Tween LocalSpin(Transform& transform, Vec3 degrees, float seconds);

void KillAll(const Tracked* target);

}  // namespace Tweens
}  // namespace Engine

#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::Humans {

/// Steers an animated body by a direction, with no navigation.
class HumanLocomotion : public Component {
 public:
  /// Turns and moves by one frame's worth. A direction shorter than 1 goes slower.
  void GoTowards(Vec3 direction);
  float Speed() const { return speed; }

 private:
  void Rotate(Vec3 direction);
  void Move(Vec3 direction);

  float accelerationSpeed = 0.2f;
  float turnTime = 0.2f;
  bool walking = true;
  float moveSpeed = 3;
  float speed = 0;
  float angleVel = 0;

  REFLECT(HumanLocomotion, Component, FIELDS(accelerationSpeed, turnTime, walking, moveSpeed))
};

}  // namespace Trevanik::Kestrum::Humans

/*
 * Turns a body toward a direction and moves it along its own forward axis, one frame at a time.
 * GoTowards() turns first, so the step follows the new heading.
 */
#include "game/combat/humans/HumanLocomotion.h"

#include "engine/animation/Animator.h"

namespace Trevanik::Kestrum::Humans {

void HumanLocomotion::GoTowards(Vec3 direction) {
  Rotate(direction);
  Move(direction);
}

/// One exact step of a critically damped spring.
void HumanLocomotion::Rotate(Vec3 direction) {
  // The floor keeps a turnTime of 0 from dividing by zero; the default 0.2 gives 10.
  const float stiffness = 2 / std::max(turnTime, 1e-4f);
  const float decay = std::exp(-stiffness * Time::Delta());
  const float error = DeltaAngle(Yaw(direction), Yaw(transform().Forward()));
  const float drift = (angleVel + stiffness * error) * Time::Delta();
  angleVel = (angleVel - stiffness * drift) * decay;
  transform().SetRotation(AngleAxis(Yaw(direction) + (error + drift) * decay, kUp));
}

void HumanLocomotion::Move(Vec3 direction) {
  const float wanted = std::min(glm::length(direction) * (walking ? 0.5f : 1), 1.0f);
  speed = Lerp(speed, wanted, Time::Delta() * accelerationSpeed);
  if (Animator* animator = GetComponent<Animator>()) animator->SetFloat("speed", speed);
  // Uses the unsmoothed speed, while the eased one only feeds the animator: walking with a
  // full-length direction gives 0.5 * 3 = 1.5 units a second.
  transform().SetPosition(transform().Position() + transform().Forward() * (wanted * moveSpeed * Time::Delta()));
}

}  // namespace Trevanik::Kestrum::Humans

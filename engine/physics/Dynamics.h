#pragma once

#include <array>
#include <memory>

#include "engine/physics/Collider.h"

namespace Engine {

bool ShapesTouch(const CollisionShape& a, const CollisionShape& b);

/// Simulates the bodies that are falling, in fixed steps between which their transforms are interpolated. Other
/// colliders join the simulation only when such a body comes near.
class Dynamics {
 public:
  Dynamics(Vec3 gravity, const std::array<LayerMask, 32>& partners);
  ~Dynamics();

  static constexpr float kStepSeconds = 1.0f / 60;

  void AddBody(Rigidbody& body);
  void RemoveBody(const Rigidbody& body);
  void RemoveObstacle(const Collider& collider);
  void Advance(float seconds, const std::vector<Collider*>& colliders);

  // These ignore a body that was not added.
  void ApplyImpulse(const Rigidbody& body, Vec3 impulse);
  void SetVelocity(const Rigidbody& body, Vec3 velocity);
  void SetAngularVelocity(const Rigidbody& body, Vec3 velocity);
  Vec3 Velocity(const Rigidbody& body) const;
  bool IsSleeping(const Rigidbody& body) const;

 private:
  struct Simulation;
  std::unique_ptr<Simulation> _simulation;
};

}  // namespace Engine

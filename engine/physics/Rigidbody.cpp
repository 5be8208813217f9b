/*
 * Forwards a body's calls to the Dynamics that the run's PhysicsWorld owns, so velocity and sleep
 * live there and not in the component. SetKinematic, OnEnable and OnDisable keep a body in that
 * simulation only while it is enabled and not kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

Dynamics& TheDynamics() { return PerRun<PhysicsWorld>().GetDynamics(); }

// A Force of 60 acts for a sixtieth of a second and gives 1; a VelocityChange of 3 on a mass of 2
// gives 6.
Vec3 ImpulseOf(Vec3 force, ForceMode mode, float mass) {
  if (mode == ForceMode::Force) return force * Dynamics::kStepSeconds;
  return mode == ForceMode::VelocityChange ? force * mass : force;
}

}  // namespace

void Rigidbody::SetKinematic(bool kinematic) {
  _isKinematic = kinematic;
  if (kinematic) {
    TheDynamics().RemoveBody(*this);
  } else if (IsActiveAndEnabled()) {
    TheDynamics().AddBody(*this);
  }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  TheDynamics().ApplyImpulse(*this, ImpulseOf(force, mode, mass));
}

void Rigidbody::SetVelocity(Vec3 velocity) { TheDynamics().SetVelocity(*this, velocity); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) { TheDynamics().SetAngularVelocity(*this, velocity); }

Vec3 Rigidbody::Velocity() const { return TheDynamics().Velocity(*this); }

bool Rigidbody::IsSleeping() const { return TheDynamics().IsSleeping(*this); }

void Rigidbody::OnEnable() {
  if (!_isKinematic) TheDynamics().AddBody(*this);
}

void Rigidbody::OnDisable() { TheDynamics().RemoveBody(*this); }

void CharacterJoint::Awake() {
  const Transform* parent = transform().Parent();
  // The search starts at the parent, so it cannot find this object's own Rigidbody.
  if (!connectedBody && parent) connectedBody = parent->GetComponentInParent<Rigidbody>();
  if (connectedBody) _restRotation = glm::conjugate(connectedBody->transform().Rotation()) * transform().Rotation();
}

}  // namespace Engine

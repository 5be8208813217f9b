#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {

enum class ForceMode {
  Force,           ///< Newtons, acting for one physics step.
  Impulse,         ///< Newton-seconds.
  VelocityChange,  ///< Metres a second, whatever the mass.
};

/// Makes the solid colliders on its object, and below it down to the next Rigidbody, fall and tumble as one. While it
/// is kinematic it only follows its transform and costs nothing. A falling body is not carried along by its parent;
/// setting its own transform puts it there.
class Rigidbody : public Component {
 public:
  bool IsKinematic() const { return _isKinematic; }
  /// A body that begins to fall starts from rest.
  void SetKinematic(bool kinematic);

  // A kinematic or inactive body ignores all of these.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void SetVelocity(Vec3 velocity);
  /// Radians a second.
  void SetAngularVelocity(Vec3 velocity);

  Vec3 Velocity() const;
  /// True once it has come to rest, and while it is kinematic.
  bool IsSleeping() const;

  float mass = 1;
  float drag = 0.05f;  ///< The share of its speed that it loses in a second.
  float angularDrag = 0.4f;
  float friction = 0.8f;
  bool useGravity = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isKinematic = false;

  REFLECT(Rigidbody, Component, FIELDS(_isKinematic, mass, drag, angularDrag, friction, useGravity),
          METHODS(SetKinematic))
};

/// Pins its object's Rigidbody, at the object's origin, to another while both fall: a ragdoll's shoulder or knee.
class CharacterJoint : public Component {
 public:
  /// This body's rotation relative to the connected one when it woke, which is where the limits are measured from.
  Quat RestRotation() const { return _restRotation; }

  Handle<Rigidbody> connectedBody;  ///< The nearest Rigidbody above, unless set.
  Vec3 minAngles{-30};              ///< Degrees about the object's own axes. Y is the twist: keep it within 80.
  Vec3 maxAngles{30};
  float stiffness = 0.25f;  ///< Friction in the joint, in newton-metres for each kilogram of this body.

 protected:
  void Awake() override;

 private:
  Quat _restRotation{1, 0, 0, 0};

  REFLECT(CharacterJoint, Component, FIELDS(connectedBody, minAngles, maxAngles, stiffness))
};

}  // namespace Engine

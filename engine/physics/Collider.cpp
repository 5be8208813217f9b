/*
 * Derives a collider's world shape from its transform and keeps it in the per-run physics world
 * while enabled. WorldShape reuses its result until the pose version changes or Resized is called;
 * the subclasses supply only a shape round the origin.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

const CollisionShape& Collider::WorldShape() const {
  const Transform& place = transform();
  if (_isShapeKnown && _poseVersion == place.PoseVersion()) return _shape;

  _shape = LocalShape(glm::abs(place.WorldScale()));
  _shape.center = place.TransformPoint(center);
  // The shape's own turn comes first, then the object's; a capsule along X needs both.
  _shape.rotation = place.Rotation() * _shape.rotation;
  _shape.reach = glm::length(_shape.halfSize) + _shape.radius;
  _poseVersion = place.PoseVersion();
  _isShapeKnown = true;
  return _shape;
}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { PerRun<PhysicsWorld>().Remove(*this); }

CollisionShape BoxCollider::LocalShape(Vec3 scale) const { return {.halfSize = glm::abs(size) * scale * 0.5f}; }

CollisionShape SphereCollider::LocalShape(Vec3 scale) const {
  // A sphere is a capsule with no core length.
  return {.kind = CollisionShape::Kind::Capsule, .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

CollisionShape CapsuleCollider::LocalShape(Vec3 scale) const {
  constexpr float kHalfRoot = 0.70710678f;
  // Turns the Y axis onto the X, Y or Z line; the sign does not matter to a capsule.
  constexpr Quat kFromY[] = {{kHalfRoot, 0, 0, kHalfRoot}, {1, 0, 0, 0}, {kHalfRoot, kHalfRoot, 0, 0}};
  const int axis = static_cast<int>(direction);
  const float scaledRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // Half the core without the caps: height 2 and radius 0.5 give 0.5. A height below the diameter
  // gives a sphere.
  return {.kind = CollisionShape::Kind::Capsule,
          .rotation = kFromY[axis],
          .halfSize = {0, std::max(height * scale[axis] * 0.5f - scaledRadius, 0.0f), 0},
          .radius = scaledRadius};
}

}  // namespace Engine

#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/Shape.h"

namespace Engine {

class Rigidbody;

/// A volume that follows its transform. Rays and overlaps find it, and unless it is a trigger, falling bodies hit it.
class Collider : public Component {
 public:
  /// Where the volume is now.
  const CollisionShape& WorldShape() const;
  /// The nearest Rigidbody on this object or above it, or null.
  Rigidbody* AttachedRigidbody() const;
  /// Call after changing the centre or a size at run time.
  void Resized() { _isShapeKnown = false; }

  Vec3 center{0};
  bool isTrigger = false;  ///< Read when the collider is enabled.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The volume round the origin, at that scale.
  virtual CollisionShape LocalShape(Vec3 scale) const = 0;

  mutable CollisionShape _shape;
  mutable uint32_t _poseVersion = 0;
  mutable bool _isShapeKnown = false;

  REFLECT(Collider, Component, FIELDS(center, isTrigger))
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

 private:
  CollisionShape LocalShape(Vec3 scale) const override;
  REFLECT(BoxCollider, Collider, FIELDS(size))
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  CollisionShape LocalShape(Vec3 scale) const override;
  REFLECT(SphereCollider, Collider, FIELDS(radius))
};

enum class CapsuleDirection { X, Y, Z };
ENUM_NAMES(CapsuleDirection, X, Y, Z);

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
  CapsuleDirection direction = CapsuleDirection::Y;

 private:
  CollisionShape LocalShape(Vec3 scale) const override;
  REFLECT(CapsuleCollider, Collider, FIELDS(radius, height, direction))
};

/// For a component on the object of a trigger: told, in the physics phase, of each collider whose layer meets the
/// trigger's. A collider that is disabled while inside leaves without a call.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// What a reparented object keeps.
enum class Keep { World, Local };

/// A scene object's place in space and in the hierarchy. Every object has exactly one.
class Transform final : public Component {
 public:
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, _localRotation); }
  void SetLocalRotation(Quat rotation) { SetLocalPose(_localPosition, rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalPose(Vec3 position, Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(World().matrix[3]); }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the local scales down to here.
  Vec3 WorldScale() const { return World().scale; }
  const Mat4& LocalToWorld() const { return World().matrix; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  /// Changes whenever the world pose may have: lets a follower skip work for what stands still.
  uint32_t PoseVersion() const { return World().version; }

  Transform* Parent() const { return _parent; }
  /// Destroying or reparenting a child changes this list at once: loop over a copy to do either.
  const std::vector<Transform*>& Children() const { return _children; }
  /// Moves the object, as last child, into its new parent's scene; with no parent it stays in its own.
  void SetParent(Transform* parent, Keep keep = Keep::World);
  /// Puts the object on its new parent's origin, turned as the parent is; its local scale stays.
  void SetParentAtOrigin(Transform* parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsWithin(const Transform& ancestor) const;
  /// The shallowest descendant of that name; "Arm/Hand" looks for each name below the one before.
  Transform* Find(std::string_view path) const;
  void DestroyChildren();

 private:
  friend class Lifecycle;
  friend class Scene;
  friend class SceneObject;
  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    uint32_t version = 0;
  };

  const WorldPose& World() const {
    if (_isStale) Refresh();
    return _world;
  }
  void Refresh() const;
  void Invalidate();
  std::vector<Transform*>& Siblings() const;
  void Detach();

  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  mutable WorldPose _world;
  mutable bool _isStale = true;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;

  REFLECT(Transform, Component, PROPERTIES(LocalPosition, LocalEuler, LocalScale, Position, EulerAngles, WorldScale))
};

}  // namespace Engine

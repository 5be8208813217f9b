/*
 * Keeps a tree of poses in which a node stores local values and works out its world pose only when
 * it is read. Setters store the local value and mark the node and its subtree stale; the next read
 * refreshes stale parents first, then the node. World setters convert to the parent's space and
 * then take the same path. SetParent and SetSiblingIndex move the node between or within the lists
 * that Siblings() picks: a parent's children or the scene's roots.
 */
#include "engine/core/Transform.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Lists.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

/// A part whose divisor is zero keeps its value.
Vec3 Divided(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) {
    if (divisor[axis] != 0) value[axis] /= divisor[axis];
  }
  return value;
}

}  // namespace

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
  if (position == _localPosition && rotation == _localRotation) return;
  _localPosition = position;
  _localRotation = rotation;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  // The conjugate undoes a rotation only at unit length, so the product is normalized before it is
  // stored.
  SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  // Undoes position, rotation and scale in that order, after the parents': for an unrotated root
  // at (1, 0, 0) with scale 2, world (5, 0, 0) gives (2, 0, 0).
  return Divided(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::Refresh() const {
  _world.matrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
  _world.rotation = _localRotation;
  _world.scale = _localScale;
  if (_parent) {
    // World() brings the parent up to date first, so that no fresh transform lies below a stale
    // one; Invalidate relies on that when it stops early.
    const WorldPose& above = _parent->World();
    _world.matrix = above.matrix * _world.matrix;
    _world.rotation = above.rotation * _localRotation;
    _world.scale *= above.scale;
  }
  ++_world.version;
  _isStale = false;
}

void Transform::Invalidate() {
  // Everything below a stale transform is stale already.
  if (std::exchange(_isStale, true)) return;
  for (Transform* child : _children) child->Invalidate();
}

std::vector<Transform*>& Transform::Siblings() const { return _parent ? _parent->_children : object().scene()._roots; }

void Transform::Detach() { std::erase(Siblings(), this); }

void Transform::SetParentAtOrigin(Transform* parent) {
  SetParent(parent, Keep::Local);
  SetLocalPose(Vec3(0), kNoRotation);
}

void Transform::SetParent(Transform* parent, Keep keep) {
  if (parent == _parent || IsDestroyed()) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error("cannot place " + object().Path() + " inside itself");
  if (parent && parent->IsDestroyed()) throw std::logic_error("cannot place " + object().Path() + " in a dead object");

  // Read before the parent changes, as World() would otherwise follow the new one. Detach must
  // also precede the assignment, because Siblings() looks at _parent.
  const WorldPose before = World();
  Detach();
  _parent = parent;
  if (parent) parent->object().scene().Adopt(object());
  Siblings().push_back(this);
  Invalidate();
  if (keep == Keep::World) {
    SetPose(Vec3(before.matrix[3]), before.rotation);
    // A world scale of 6 under a parent of scale 2 becomes a local 3.
    SetLocalScale(parent ? Divided(before.scale, parent->WorldScale()) : before.scale);
  }
  PerRun<Lifecycle>().Refresh(object());
}

int Transform::SiblingIndex() const { return IndexOf(Siblings(), this); }

void Transform::SetSiblingIndex(int index) {
  if (IsDestroyed()) return;
  Detach();
  // The node has left the list by now, so among three siblings an index of 9 is clamped to 2, the
  // last place.
  Siblings().insert(Siblings().begin() + std::clamp(index, 0, Count(Siblings())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(Count(Siblings())); }

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Searches level by level and follows only the first match: if the first "Arm" has no "Hand" below
// it, the result is null even when another "Arm" has one.
Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<Transform*> queue = _children;
  for (size_t i = 0; i < queue.size(); ++i) {
    Transform* candidate = queue[i];
    if (candidate->object().name == name)
      return slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1));
    queue.insert(queue.end(), candidate->_children.begin(), candidate->_children.end());
  }
  return nullptr;
}

void Transform::DestroyChildren() {
  for (Transform* child : std::vector(_children)) Destroy(&child->object());
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace Engine {

class Scene;

/// A set of the layers named in the project's settings. In content: a list of names, or `all`.
struct LayerMask {
  uint32_t bits = ~0u;

  bool Has(int layer) const { return (bits >> layer) & 1; }
};

/// A named node of a scene that owns components.
class SceneObject final : public Object {
 public:
  /// An active, empty object; with no parent it joins the active scene.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);

  Transform& transform() const { return _transform; }
  Scene& scene() const { return *_scene; }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  /// Wakes and enables, or disables, the whole subtree before it returns.
  void SetActive(bool active);

  /// On an active object the component wakes before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  /// Without the Transform.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // T may be a base class or an interface. Disabled components count; the order is the authored one, depth first.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found, false, true);
    return found;
  }
  /// This object included.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* match = GetComponent<T>()) return match;
    for (const Transform* child : _transform.Children()) {
      if (!includeInactive && !child->object().IsActiveSelf()) continue;
      if (T* match = child->object().GetComponentInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    Collect(found, true, includeInactive);
    return found;
  }
  /// This object included.
  template <class T>
  T* GetComponentInParent() const {
    if (T* match = GetComponent<T>()) return match;
    return _transform.Parent() ? _transform.Parent()->object().GetComponentInParent<T>() : nullptr;
  }

  /// Calls the argumentless method of that name on each component that lists it in METHODS; false when none does.
  bool Call(std::string_view method);

  std::string name;
  std::string tag;
  int layer = 0;

 private:
  friend class Lifecycle;
  friend class Scene;
  friend class Transform;
  SceneObject();

  template <class T>
  void Collect(std::vector<T*>& found, bool deep, bool includeInactive) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    if (!deep) return;
    for (const Transform* child : _transform.Children()) {
      if (includeInactive || child->object().IsActiveSelf()) child->object().Collect(found, true, includeInactive);
    }
  }

  mutable Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  Scene* _scene = nullptr;
  size_t _indexInScene = 0;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isBeingDestroyed = false;

  REFLECT(SceneObject, Object, METHODS(SetActive), PROPERTIES(IsActiveSelf, IsActiveInHierarchy))
};

/// Disables the object and all below it at once, and frees them at the end of the frame. Null is ignored.
void Destroy(SceneObject* object);
/// The same after some game time.
void Destroy(SceneObject* object, float delay);
void Destroy(Component* component, float delay);

inline Transform& Component::transform() const { return _sceneObject->transform(); }

template <class T>
T* Component::GetComponent() const {
  return _sceneObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _sceneObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
  return _sceneObject->GetComponentInParent<T>();
}

}  // namespace Engine

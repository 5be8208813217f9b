#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {

/// The list as content gave it or, when it gave none, every T on the owner's active children, in authored order.
template <class T>
std::vector<Handle<T>> ListedOrChildren(const std::vector<Handle<T>>& listed, const Component& owner) {
  if (!listed.empty()) return listed;
  std::vector<Handle<T>> found;
  for (const Transform* child : owner.transform().Children()) {
    if (!child->object().IsActiveSelf()) continue;
    for (T* component : child->object().GetComponents<T>()) found.push_back(component);
  }
  return found;
}

}  // namespace Engine

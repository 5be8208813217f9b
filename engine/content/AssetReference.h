#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace Engine {

class Reader;
struct Node;

namespace Detail {

/// Stands for a C++ type where only an Object is at hand.
struct TypeProbe {
  template <class T>
  static TypeProbe Of() {
    return {&typeid(T), [](Object* object) -> void* { return dynamic_cast<T*>(object); }};
  }

  const std::type_info* type;
  void* (*cast)(Object*);
};

void* FindAsset(std::string_view name, TypeProbe probe);
std::vector<void*> FindAssets(TypeProbe probe);
[[noreturn]] void ThrowMissingComponent(const SceneObject& object, const std::type_info& type);

}  // namespace Detail

namespace Assets {

/// The asset of that type and name, or null.
template <class T>
T* Find(std::string_view name) {
  return static_cast<T*>(Detail::FindAsset(name, Detail::TypeProbe::Of<T>()));
}

/// In the order of their files and lines.
template <class T>
std::vector<T*> All() {
  std::vector<T*> all;
  for (void* asset : Detail::FindAssets(Detail::TypeProbe::Of<T>())) all.push_back(static_cast<T*>(asset));
  return all;
}

}  // namespace Assets

/// Names a template, a scene or an asset without loading it; may be empty. A template's or scene's address is its path
/// in the content folder without the ending, an asset's is its name.
struct AssetReference {
  bool IsSet() const { return !address.empty(); }
  auto operator<=>(const AssetReference&) const = default;

  /// Builds the template, keeping its authored local placement, and wakes it before returning unless the parent is
  /// inactive. With no parent it joins the active scene. Throws ContentError.
  SceneObject& Instantiate(Transform* parent = nullptr) const;
  /// The same at a world pose, which it has before it wakes.
  SceneObject& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;
  /// The same on the next frame.
  Task<Handle<SceneObject>> InstantiateAsync(Handle<Transform> parent = nullptr) const;

  /// The component of the new object's root; throws when it has none.
  template <class T>
  T& Instantiate(Transform* parent = nullptr) const {
    SceneObject& object = Instantiate(parent);
    T* component = object.GetComponent<T>();
    if (!component) Detail::ThrowMissingComponent(object, typeid(T));
    return *component;
  }

  /// The asset, or null.
  template <class T>
  T* Load() const {
    return Assets::Find<T>(address);
  }

  void Read(const Node& node, Reader& reader);

  std::string address;
};

}  // namespace Engine

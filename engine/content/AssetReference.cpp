#include "engine/content/AssetReference.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

Task<Handle<SceneObject>> InstantiateNextFrame(AssetReference reference, Handle<Transform> parent) {
  co_await NextFrame();
  co_return &reference.Instantiate(parent);
}

}  // namespace

void* Detail::FindAsset(std::string_view name, TypeProbe probe) {
  for (Asset* asset : PerRun<ContentLibrary>().AssetsNamed(name)) {
    if (void* match = probe.cast(asset)) return match;
  }
  return nullptr;
}

std::vector<void*> Detail::FindAssets(TypeProbe probe) {
  std::vector<void*> matches;
  for (Asset* asset : PerRun<ContentLibrary>().AllAssets()) {
    if (void* match = probe.cast(asset)) matches.push_back(match);
  }
  return matches;
}

void Detail::ThrowMissingComponent(const SceneObject& object, const std::type_info& type) {
  throw ContentError(object.Path() + ": expected a " + ShortName(type) + " on the template's root");
}

SceneObject& AssetReference::Instantiate(Transform* parent) const {
  SceneObject& object = PerRun<ContentLibrary>().BuildTemplate(address, parent);
  PerRun<Lifecycle>().Refresh(object);
  return object;
}

SceneObject& AssetReference::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
  SceneObject& object = PerRun<ContentLibrary>().BuildTemplate(address, parent);
  object.transform().SetPose(position, rotation);
  PerRun<Lifecycle>().Refresh(object);
  return object;
}

Task<Handle<SceneObject>> AssetReference::InstantiateAsync(Handle<Transform> parent) const {
  return InstantiateNextFrame(*this, parent);
}

void AssetReference::Read(const Node& node, Reader& reader) {
  constexpr std::string_view kExpected = "the address of a template, a scene or an asset";
  address = node.IsWord("none") ? "" : reader.Scalar(node, kExpected);
  if (!IsSet()) return;
  if (!reader.library.Has(address)) reader.Fail(node, kExpected, address);
  reader.library.NoteReference(address);
}

}  // namespace Engine

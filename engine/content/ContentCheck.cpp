/*
 * Turns the faults that objects find in themselves into lines of text, each led by the location of
 * the node at fault. Validate sets the current node and place, then calls the object, whose calls
 * to Require and RequireUnique look fields up in that node, so neither works before a Validate.
 * The lines go to the caller's list.
 */
#include "engine/content/ContentCheck.h"

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine {

void ContentCheck::Validate(const Object& object, const Node& node, std::string where) {
  _node = &node;
  _where = std::move(where);
  try {
    object.Validate(*this);
  } catch (const std::exception& error) {
    _errors.push_back(fmt::format("{}: {}: {}", node.Location(), _where, error.what()));
  }
}

void ContentCheck::Require(bool holds, std::string_view field, std::string_view expected) {
  if (!holds)
    _errors.push_back(fmt::format("{}: {}: {}: expected {}", NodeOf(field).Location(), _where, field, expected));
}

void ContentCheck::RequireUnique(std::string_view kind, std::string_view field, const std::string& value) {
  // One template placed in a scene and in a test of it is still one use.
  const std::string location = NodeOf(field).Location();
  // try_emplace leaves an earlier entry alone, so `first` is where the value was first seen.
  const std::string& first = _firstUses.try_emplace({std::string(kind), value}, location).first->second;
  Require(first == location, field, fmt::format("a {} of its own; \"{}\" is also at {}", kind, value, first));
}

void ContentCheck::InspectTemplate(const AssetReference& reference,
                                   const std::function<void(const SceneObject& root)>& inspect) {
  if (!reference.IsSet()) return;
  ContentLibrary& library = PerRun<ContentLibrary>();
  Lifecycle& lifecycle = PerRun<Lifecycle>();
  Scene& scratch = lifecycle.AddScene("check of " + reference.address);
  SceneObject& holder = scratch.AddDormant("Holder", nullptr);
  const SceneObject* root = nullptr;
  try {
    root = &library.BuildTemplate(reference.address, &holder.transform());
  } catch (const ContentError&) {
  }
  // Needed after a throw from `inspect` too, or the scratch scene would stay loaded.
  const auto unload = [&] {
    lifecycle.Unload(scratch);
    lifecycle.FreeRetired();
  };
  try {
    if (root) inspect(*root);
  } catch (...) {
    unload();
    throw;
  }
  unload();
}

const Node& ContentCheck::NodeOf(std::string_view field) const {
  // `_actions` is tried as written, then as `actions`; for a field left out, the whole node gives
  // the location.
  const Node* entry = _node->Find(field);
  if (!entry && field.starts_with('_')) entry = _node->Find(field.substr(1));
  return entry ? *entry : *_node;
}

}  // namespace Engine

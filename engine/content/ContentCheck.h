#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"

namespace Engine {

class Object;
class SceneObject;
struct AssetReference;

/// Collects what Object::Validate finds wrong.
class ContentCheck {
 public:
  explicit ContentCheck(std::vector<std::string>& errors) : _errors(errors) {}

  /// Asks an object, read from `node`, to check itself.
  void Validate(const Object& object, const Node& node, std::string where);

  /// `check.Require(!_actions.empty(), "_actions", "at least one action");`
  void Require(bool holds, std::string_view field, std::string_view expected);
  /// No two objects in all the content may give the same `value` for one `kind` ("GUID", "save id").
  void RequireUnique(std::string_view kind, std::string_view field, const std::string& value);
  /// Hands `inspect` the root of the template, built asleep in a scene of its own that is unloaded afterwards, so that
  /// an asset can check what it instantiates. A template that cannot be built is skipped: its faults are its own.
  void InspectTemplate(const AssetReference& reference, const std::function<void(const SceneObject& root)>& inspect);

 private:
  const Node& NodeOf(std::string_view field) const;

  std::vector<std::string>& _errors;
  const Node* _node = nullptr;
  std::string _where;
  std::map<std::pair<std::string, std::string>, std::string> _firstUses;
};

}  // namespace Engine

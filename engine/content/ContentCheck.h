#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"

namespace Engine {

class Object;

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

 private:
  const Node& NodeOf(std::string_view field) const;

  std::vector<std::string>& _errors;
  const Node* _node = nullptr;
  std::string _where;
  std::map<std::pair<std::string, std::string>, std::string> _firstUses;
};

}  // namespace Engine

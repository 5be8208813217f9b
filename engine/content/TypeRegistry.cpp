/*
 * Keeps the registered types, finds them by C++ type or by name, and lists an object's members
 * through `Visit`. Names need not be unique, so a search by name may give several types, while a
 * C++ type is registered once.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/core/Runtime.h"

namespace Engine {

TypeInfo& TypeRegistry::Insert(const std::type_info& type, std::string_view name) {
  if (_byType.contains(type)) throw std::logic_error(DottedName(type) + " is registered twice");
  // Both indexes keep this entry's address, so entries must not move once added.
  TypeInfo& info = _types.emplace_back(name.empty() ? ShortName(type) : std::string(name), DottedName(type));
  _byType.emplace(type, &info);
  _byName.emplace(info.name, &info);
  return info;
}

namespace {

/// A name fits a dotted name that it spells out whole, or from one of its dots on: `Graphic` and `Engine.Graphic` fit
/// `Engine.Graphic`, `phic` and `gine.Graphic` do not.
bool Fits(std::string_view dotted, std::string_view name) {
  // Equality is tested first, so a name that passes `ends_with` is shorter than `dotted` and the
  // index stays in range.
  return dotted == name || (dotted.ends_with(name) && dotted[dotted.size() - name.size() - 1] == '.');
}

}  // namespace

std::vector<const TypeInfo*> TypeRegistry::Find(std::string_view name) const {
  // Without a dot, `rfind` gives npos and adding 1 wraps to 0, so `last` is the whole name.
  const std::string_view last = name.substr(name.rfind('.') + 1);
  std::vector<const TypeInfo*> found;
  for (auto [same, end] = _byName.equal_range(last); same != end; ++same) {
    if (last == name || Fits(same->second->dottedName, name)) found.push_back(same->second);
  }
  return found;
}

bool TypeRegistry::IsA(const TypeInfo& type, std::string_view name) {
  if (type.name == name || Fits(type.dottedName, name)) return true;
  return std::ranges::any_of(type.bases, [name](std::string_view base) { return Fits(base, name); });
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
  const auto found = _byType.find(type);
  return found == _byType.end() ? nullptr : found->second;
}

void TypeRegistry::Visit(Object& object, Members& members) const {
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    Reflector::Visit(*sceneObject, members);
  } else if (auto* transform = dynamic_cast<Transform*>(&object)) {
    Reflector::Visit(*transform, members);
  } else if (const TypeInfo* type = Find(typeid(object))) {
    // The lookup goes by exact type; an unregistered one adds no members and raises no fault.
    type->visit(object, members);
  }
  if (!members.wantsProperties || !members.wantedMethod.empty()) return;
  for (const AddedProperty& added : _addedProperties) {
    if (added.type != typeid(object)) continue;
    // The getter refers to both the registry's entry and the object, so it must not outlive
    // either.
    members.properties.push_back({.name = added.name, .get = [&added, &object] { return added.get(object); }});
  }
}

Members MembersOf(Object& object) {
  Members members;
  Runtime::Current().types.Visit(object, members);
  return members;
}

}  // namespace Engine

#pragma once

#include "tests/driver/Driver.h"

namespace Driving {

/// What a script names to read or write: an asset, a component, an object, its transform, or a run's one instance of a
/// type that is no object, such as a publisher's module.
///
/// "Type" is the first asset or component of that type or of a type below it, an active one if there is; "Name@Type"
/// is the one asset or component of such a type whose name or path the name fits, or the Nth for "Name#N@Type", and
/// refuses several; "Path@SceneObject" and "Path@Transform" are an object and its transform, picked the same way.
struct Subject {
  static Subject Named(std::string_view text);

  /// Its fields and, when asked for, its properties.
  Members Reflect(bool withProperties) const;
  std::string Describe() const;

  Object* object = nullptr;
  const TypeInfo* singleton = nullptr;
};

/// What a path reads: a value, and the names of its enumeration when it is a member that holds one.
struct Reading {
  Value value;
  std::string_view (*enumerators)() = nullptr;
};

/// "Subject.member" or "Subject.member.key.index": a field or property, and the part of its value that the keys name.
Reading ReadPath(std::string_view path);
/// "Subject.field" as content could set it.
Field FindField(std::string_view path);
/// The event property "Subject.event".
Property FindEvent(std::string_view path);

/// The part of a value that the keys, separated by dots, name: a map's entry, a list's index, or `r`, `g`, `b` or `a`
/// of a colour. A key in double quotes may hold dots, and is always a map's.
Value Lookup(const Value& value, std::string_view keys);

/// Reads each of a command's arguments from `first` on in content's own value forms.
class ArgumentReader {
 public:
  ArgumentReader(const Command& command, size_t first);

  /// Throws ContentError, saying what form was expected, for a fault.
  Reader& reader() { return _reader; }
  std::span<const Node> nodes() const { return _nodes; }
  /// The fault as the command's own: the driver says where the line stands.
  CommandError Fault(const ContentError& error) const;
  /// The one argument, read as a name of an enumeration that has these names, as a field of it reads one.
  std::string Enumerator(std::string_view names);

 private:
  std::vector<std::string> _errors;
  std::vector<Node> _nodes;
  Reader _reader;
};

}  // namespace Driving

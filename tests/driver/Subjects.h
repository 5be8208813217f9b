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

/// What a path reads: a value, and how a value that it is compared with reads.
struct Reading {
  Value value;
  /// How the member's type reads a value written for it, and the keys below the member that the path names; null for
  /// a value with no type but its own, which is read as YAML.
  decltype(Codec::written) written = nullptr;
  std::vector<std::string> keys;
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
/// The refusal of a key that a map does not hold, naming those that it does.
CommandError NoSuchKey(std::string_view key, const std::vector<std::string_view>& keys);
/// Keys split at the dots outside double quotes, each with whether it was quoted: `player."A.B"` is "player" and "A.B".
std::vector<std::pair<std::string, bool>> SplitKeys(std::string_view keys);

/// Reads each of a command's arguments from `first` on in content's own value forms.
class ArgumentReader {
 public:
  /// Or, when `isOneValue`, the rest of the line as one value, as Command::Rest reads it.
  ArgumentReader(const Command& command, size_t first, bool isOneValue = false);

  /// Throws ContentError, saying what form was expected, for a fault.
  Reader& reader() { return _reader; }
  std::span<const Node> nodes() const { return _nodes; }
  /// The fault as the command's own: the driver says where the line stands.
  CommandError Fault(const ContentError& error) const;
  /// The first argument as the type that `reading` read reads it, to compare with what that read; refuses what that
  /// type's reader refuses.
  Value Written(const Reading& reading);

 private:
  std::vector<std::string> _errors;
  std::vector<Node> _nodes;
  Reader _reader;
};

}  // namespace Driving

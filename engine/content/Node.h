#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One or more faults in content, a line each: "file:line: object: field: what was expected".
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A piece of parsed YAML that remembers where it was written.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  /// True for that word without quotes: `none` is a keyword, "none" a text.
  bool IsWord(std::string_view word) const { return IsScalar() && !isQuoted && text == word; }

  /// A map's entry, or null.
  const Node* Find(std::string_view entryKey) const;
  /// "levels/docks.scene.yaml:12".
  std::string Location() const;

  Kind kind = Kind::Null;
  bool isQuoted = false;
  int line = 0;
  std::string key;             ///< Set on a map's entries.
  std::string tag;             ///< `!Model` gives "Model".
  std::string text;            ///< Of a scalar.
  std::vector<Node> children;  ///< A list's items or a map's entries, as written.
  std::shared_ptr<const std::string> file;
};

/// Throws ContentError for malformed YAML and for a key written twice.
Node ParseYaml(std::string_view text, std::string fileName);

}  // namespace Engine

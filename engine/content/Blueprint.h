#pragma once

#include <span>
#include <unordered_map>

#include "engine/content/ContentSource.h"
#include "engine/core/SceneObject.h"

namespace Engine {

/// A scene or template with every `use`, parameter and override worked out: a flat list of objects, parents first.
struct Blueprint {
  using FileId = const std::string*;

  struct Entry {
    std::string name;
    int parent = -1;
    int depth = 0;
    int subtreeEnd = 0;            ///< One past the index of its last descendant.
    std::vector<FileId> namedIn;   ///< The files that place it or add to it by name.
    std::vector<FileId> rootOf;    ///< The templates whose root it is.
    std::vector<Node> properties;  ///< Position, layer and the like.
    std::vector<Node> components;  ///< Keyed by type name.
  };

  /// Throws ContentError for an unknown address, or a file there that cannot be parsed. Any other fault, such as an
  /// unknown template or parameter or a cycle of templates, is noted in `faults`, and the rest worked out.
  static Blueprint Expand(ContentSource& source, ContentSource::Kind kind, std::string_view address);

  /// The object that a reference written in `file` means when seen from object `from`; -1 for none, -2 for several.
  int Resolve(std::string_view path, int from, FileId file) const;
  std::string PathOf(int index) const;

  std::vector<Entry> entries;
  /// A line each: "file:line: object: what was expected". What a fault spoils is left out of the entries.
  std::vector<std::string> faults;

 private:
  int ResolveName(std::string_view name, int from, FileId file) const;
  int ShallowestWithin(std::string_view name, int ancestor, FileId onlyFile) const;

  std::unordered_map<std::string, std::vector<int>> _byName;
};

/// One object of a blueprint that is being built, with the objects that its references can reach.
class ObjectScope {
 public:
  const Blueprint& blueprint;
  std::span<SceneObject* const> objects;
  int index;
};

/// Replaces the entries of map `base` with those of `changes`, and adds the new ones.
void MergeFields(Node& base, const Node& changes);

}  // namespace Engine

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Node.h"

namespace Engine {

/// The content's files, each parsed when it is first needed. It holds no game state, so runs can share it.
class ContentSource {
 public:
  enum class Kind { Assets, Scene, Template };

  /// Adds every YAML file below a folder. A file replaces an earlier one of the same path.
  void AddFolder(const std::filesystem::path& folder);
  void AddText(const std::string& path, std::string text);

  /// In alphabetical order.
  std::vector<std::string> Addresses(Kind kind) const;
  bool Has(Kind kind, std::string_view address) const { return FilesOf(kind).contains(address); }
  /// Null when there is no such file; throws ContentError for one that cannot be parsed.
  const Node* Find(Kind kind, std::string_view address);
  /// The text of a file that Find could not parse, or that was handed in; null when there is no such file.
  const std::string* TextOf(Kind kind, std::string_view address) const;

 private:
  struct File {
    std::string name;
    std::filesystem::path location;  ///< Empty for a text that was handed in.
    std::string text;                ///< Of a file of the folder, only while it cannot be parsed.
    std::optional<Node> root;
  };
  using Files = std::map<std::string, File, std::less<>>;

  void Add(File file);
  const Files& FilesOf(Kind kind) const { return _files[static_cast<int>(kind)]; }

  Files _files[3];
};

}  // namespace Engine

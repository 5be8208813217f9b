/*
 * Keeps content files by kind and address, and parses each one when Find first asks for it.
 * AddFolder and AddText both go through Add, which takes the kind from the ending of the name. The
 * parsed root is cached, and pointers to it hold until a file of the same kind and address
 * replaces it.
 */
#include "engine/content/ContentSource.h"

#include <fstream>
#include <sstream>

namespace Engine {

void ContentSource::AddFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::recursive_directory_iterator entries(folder, error);
  if (error) throw ContentError("cannot read the content folder " + folder.string() + ": " + error.message());
  for (const auto& entry : entries) {
    // The relative path with forward slashes gives the same address on every platform.
    if (entry.is_regular_file()) Add({entry.path().lexically_relative(folder).generic_string(), entry.path()});
  }
}

void ContentSource::AddText(const std::string& path, std::string text) { Add({path, {}, std::move(text)}); }

void ContentSource::Add(File file) {
  // `.yaml` must stay last, as it fits the other two as well: `hall.scene.yaml` becomes the scene
  // `hall`. Files with other endings are ignored.
  constexpr std::pair<std::string_view, Kind> kEndings[] = {
      {".scene.yaml", Kind::Scene}, {".template.yaml", Kind::Template}, {".yaml", Kind::Assets}};
  for (const auto& [ending, kind] : kEndings) {
    if (!file.name.ends_with(ending)) continue;
    std::string address = file.name.substr(0, file.name.size() - ending.size());
    _files[static_cast<int>(kind)].insert_or_assign(std::move(address), std::move(file));
    return;
  }
}

std::vector<std::string> ContentSource::Addresses(Kind kind) const {
  std::vector<std::string> addresses;
  for (const auto& [address, file] : FilesOf(kind)) addresses.push_back(address);
  return addresses;
}

const Node* ContentSource::Find(Kind kind, std::string_view address) {
  Files& files = _files[static_cast<int>(kind)];
  const auto found = files.find(address);
  if (found == files.end()) return nullptr;

  File& file = found->second;
  if (file.root) return &*file.root;
  // Text left by a failed parse is used again without reading the file.
  if (!file.location.empty() && file.text.empty()) {
    std::ifstream stream(file.location, std::ios::binary);
    if (!stream) throw ContentError(file.name + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    file.text = std::move(text).str();
  }
  file.root.emplace(ParseYaml(file.text, file.name));
  // Not reached when parsing throws, which leaves the text for TextOf.
  if (!file.location.empty()) std::string().swap(file.text);
  return &*file.root;
}

const std::string* ContentSource::TextOf(Kind kind, std::string_view address) const {
  const auto found = FilesOf(kind).find(address);
  return found == FilesOf(kind).end() ? nullptr : &found->second.text;
}

}  // namespace Engine

#pragma once

#include <set>

#include "engine/content/Blueprint.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

class ProjectSettings;

/// A run's assets, and the builder of its scenes and templates.
class ContentLibrary {
 public:
  struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> unusedTypes;
  };

  ContentLibrary();
  ~ContentLibrary();

  /// Makes and reads every asset. Throws ContentError with all their faults, unless it keeps them for CheckAll; it
  /// throws even then without project settings, which every other asset needs.
  void Open(const TypeRegistry& types, ContentSource& source, bool keepsFaults = false);
  /// Builds every scene and template without waking anything, and validates them and the assets. Reports every fault
  /// that it finds, with those that Open kept.
  Report CheckAll();

  const ProjectSettings& Settings() const { return *_settings; }
  const TypeRegistry& Types() const { return *_types; }
  /// Whether there is a scene, template or asset at that address.
  bool Has(std::string_view address) const;
  /// Notes that something instantiates this template as it stands, so that the check builds it too.
  void NoteReference(const std::string& address) { _referenced.insert(address); }

  std::vector<Asset*> AssetsNamed(std::string_view name) const;
  std::vector<Asset*> AllAssets() const;
  /// The asset that a field spells out in place; made once, however often the field is read.
  Asset& InlineAsset(const Node& node, const std::type_info& fieldType, Reader& reader);
  /// The channel of that kind that nobody can hear.
  Asset& UnwiredChannel(const std::type_info& kind, const Node& node, Reader& reader);
  /// For a fault that a name fits nothing: when an asset file that could not be read seems to hold that name, the
  /// fault follows from that file, and is reported with the others that do as one line.
  void NoteIfLost(std::string_view name, const std::string& fault);

  // These leave the objects dormant, and throw ContentError.
  void BuildScene(std::string_view address, Scene& scene);
  SceneObject& BuildTemplate(std::string_view address, Transform* parent);

 private:
  struct LoadedAsset {
    std::unique_ptr<Asset> asset;
    const TypeInfo* type;
    const Node* node;
    /// Some of its fields could not be read. Those faults are named; the check does not validate what follows.
    bool isFaulty = false;
  };
  using Errors = std::vector<std::string>;

  const TypeInfo& TypeNamed(std::string_view name, bool component, const Node& node, std::string_view where);
  void DeclareAssets(const std::string& address, Errors& errors);
  Asset& AddAsset(const TypeInfo& type, std::string name, const Node& node);
  void ReadAsset(size_t index, Errors& errors);
  const Node& WithInheritedFields(const Node& node, const TypeInfo& type, int depth);
  void AnnounceLoaded(Errors& errors);
  void NoteLostNames(const std::string& address);
  void FoldFollowingFaults(Errors& errors) const;

  const Blueprint& BlueprintOf(ContentSource::Kind kind, std::string_view address);
  std::vector<SceneObject*> Build(const Blueprint& blueprint, Scene& scene, Transform* parent, Errors& errors,
                                  ContentCheck* check = nullptr);
  SceneObject& BuildObject(const Blueprint& blueprint, int index, Scene& scene, Transform* parent, Errors& errors);

  const TypeRegistry* _types = nullptr;
  ContentSource* _source = nullptr;
  const ProjectSettings* _settings = nullptr;
  std::vector<LoadedAsset> _assets;
  size_t _announcedCount = 0;
  std::multimap<std::string, size_t, std::less<>> _assetsByName;
  std::unordered_map<const Node*, Asset*> _inlineAssets;
  std::unordered_map<const TypeInfo*, std::unique_ptr<Channel>> _unwiredChannels;
  std::deque<Node> _mergedNodes;
  std::map<std::pair<ContentSource::Kind, std::string>, Blueprint> _blueprints;
  std::set<const TypeInfo*> _usedTypes;
  std::set<std::string> _referenced;
  Errors _openFaults;  ///< Of the assets, kept for CheckAll.
  /// The names that each asset file which could not be read seems to hold, and the file.
  std::map<std::string, std::string, std::less<>> _lostNames;
  /// Each fault that follows from such a file, and the file.
  std::map<std::string, std::string> _followingFaults;
};

}  // namespace Engine

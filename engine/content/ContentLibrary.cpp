/*
 * Makes a run's assets from parsed nodes, and builds scenes and templates from blueprints. Both
 * work in two passes: first the assets or components are created, then a Reader fills their
 * fields, so a reference finds its target whatever the order. Open comes first, since it sets the
 * types, source and settings that the rest use. Faults are gathered as text so that one run can
 * report many, and assets are announced as loaded only while the current list of faults is empty.
 * CheckAll sends its scratch scenes through the same Build, then drops repeated faults and folds
 * those that follow from an unreadable file.
 */
#include "engine/content/ContentLibrary.h"

#include <fmt/format.h>

#include "engine/content/ContentCheck.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Lists.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

using Kind = ContentSource::Kind;

// Ends the step at its first ContentError but lets the caller go on to the next one. Other
// exceptions pass through.
template <class Step>
void Collecting(std::vector<std::string>& errors, Step step) {
  try {
    step();
  } catch (const ContentError& error) {
    errors.push_back(error.what());
  }
}

/// Whether an entry written `key: value` ends on its line: its value, after a tag, is plain, or a bracket or quote that
/// closes there.
bool EndsOnItsLine(std::string_view value) {
  // `!Sound {volume: 1}` leaves `{volume: 1}`, which ends here. A bare `!Sound` leaves nothing, so
  // its fields are expected below.
  if (value.starts_with('!')) value = Trimmed(value.substr(std::min(value.find(' '), value.size())));
  if (value.empty() || std::string_view("#|>&*!").find(value[0]) != value.npos) return false;
  const size_t opener = std::string_view("{[\"'").find(value[0]);
  // The size test keeps a lone quote from counting as its own closing one.
  return opener == value.npos || (value.size() > 1 && value.back() == "}]\"'"[opener]);
}

/// The names of the assets in a text that cannot be parsed, as far as they can be made out: the keys that begin lines,
/// and those indented by mistake, which are most likely what keeps the text from being parsed. A key is indented by
/// mistake when it cannot be a field of the entry above: that entry ends on its own line, or its fields stand further
/// in.
std::vector<std::string_view> LikelyAssetNames(std::string_view text) {
  std::vector<std::string_view> keys;
  bool aboveEndsOnItsLine = false;
  size_t fieldIndent = 0;  // Of the entry above; 0 until its first field.
  for (const std::string_view line : Split(text, '\n')) {
    const std::string_view written = Trimmed(line);
    if (written.empty() || written[0] == '#') continue;
    const size_t indent = line.find(written[0]);
    // After `door:`, a line indented by 4 sets fieldIndent to 4, and later lines at 4 or more are
    // fields too. One at 2 falls through and is tried as a name.
    if (indent > 0 && !aboveEndsOnItsLine && (fieldIndent == 0 || indent >= fieldIndent)) {
      if (fieldIndent == 0) fieldIndent = indent;
      continue;
    }
    const size_t colon = written.find(':');
    const std::string_view key = Trimmed(written.substr(0, colon));
    // Without a colon, npos + 1 wraps to 0, which is a valid index because `written` is not empty;
    // the test for npos below then rejects the line.
    const bool endsKey = colon + 1 >= written.size() || written[colon + 1] == ' ';
    if (colon == written.npos || key.empty() || key.find_first_of(" \t") != key.npos ||
        std::string_view("-[]{}\"'").find(written[0]) != written.npos || (indent > 0 && !endsKey)) {
      // An unindented line that is no key starts afresh, so indented lines after it count as its
      // fields and not as names.
      if (indent == 0) {
        aboveEndsOnItsLine = false;
        fieldIndent = 0;
      }
      continue;
    }
    keys.push_back(key);
    aboveEndsOnItsLine = EndsOnItsLine(Trimmed(written.substr(colon + 1)));
    fieldIndent = 0;
  }
  return keys;
}

void ThrowAny(const std::vector<std::string>& errors) {
  if (!errors.empty()) throw ContentError(fmt::format("{}", fmt::join(errors, "\n")));
}

/// The lower-case keys of an object.
struct ObjectProperties {
  struct Layer {
    // A type of its own lets the field be read through Reader::Layer instead of as a plain number.
    void Read(const Node& node, Reader& reader) { index = reader.Layer(node); }
    int index = 0;
  };

  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  bool active = true;
  Layer layer;
  std::string tag;

  RECORD(FIELDS(position, rotation, scale, active, layer, tag))
};

}  // namespace

ContentLibrary::ContentLibrary() = default;
ContentLibrary::~ContentLibrary() = default;

void ContentLibrary::Open(const TypeRegistry& types, ContentSource& source, bool keepsFaults) {
  _types = &types;
  _source = &source;

  // Every asset exists before any is read, so that they can refer to each other in circles.
  Errors errors;
  for (const std::string& address : source.Addresses(Kind::Assets)) {
    Collecting(errors, [&] { DeclareAssets(address, errors); });
  }
  // Reading can append inline assets, which InlineAsset reads itself, so the loop below stops at
  // the declared ones.
  const size_t count = _assets.size();
  const auto settings = _assetsByName.find("project");
  if (settings != _assetsByName.end())
    _settings = dynamic_cast<ProjectSettings*>(_assets[settings->second].asset.get());
  if (!_settings) {
    errors.push_back("project.yaml: expected a ProjectSettings named \"project\"");
    ThrowAny(errors);
  }

  // The others use its layers and colours.
  const size_t settingsIndex = settings->second;
  ReadAsset(settingsIndex, errors);
  for (size_t i = 0; i < count; ++i) {
    if (i != settingsIndex) ReadAsset(i, errors);
  }
  AnnounceLoaded(errors);
  // Kept unfolded: CheckAll folds them together with its own, and folding matches the exact text
  // of each fault.
  if (keepsFaults) return void(_openFaults = std::move(errors));
  FoldFollowingFaults(errors);
  ThrowAny(errors);
}

// A short name can fit several types, so only those that can be created and are of the wanted sort
// stay in the running. Exactly one must remain; it is then marked as used for the report of unused
// types.
const TypeInfo& ContentLibrary::TypeNamed(std::string_view name, bool component, const Node& node,
                                          std::string_view where) {
  std::vector<const TypeInfo*> found = _types->Find(name);
  std::erase_if(found, [&](const TypeInfo* type) { return !type->create || type->isComponent != component; });
  if (found.size() == 1) return **_usedTypes.insert(found[0]).first;

  const std::string problem =
      found.empty() ? fmt::format("there is no {} type \"{}\"", component ? "component" : "asset", name)
                    : fmt::format("\"{}\" could be {} or {}", name, found[0]->dottedName, found[1]->dottedName);
  throw ContentError(fmt::format("{}: {}: {}", node.Location(), where, problem));
}

void ContentLibrary::DeclareAssets(const std::string& address, Errors& errors) {
  const Node* found = nullptr;
  try {
    found = _source->Find(Kind::Assets, address);
  } catch (const ContentError&) {
    // Must happen while the source still holds the text of the file that failed to parse.
    NoteLostNames(address);
    throw;
  }
  const Node& file = *found;
  if (!file.IsMap() && !file.IsNull()) throw ContentError(file.Location() + ": expected a map of assets by name");
  for (const Node& node : file.children) {
    Collecting(errors, [&] {
      const TypeInfo& type = TypeNamed(node.tag, false, node, node.key);
      // Assets may share a name if their types differ, so only one of the same type is refused.
      for (auto [same, end] = _assetsByName.equal_range(node.key); same != end; ++same) {
        if (_assets[same->second].type != &type) continue;
        throw ContentError(fmt::format("{}: {}: this {} is already at {}", node.Location(), node.key, type.name,
                                       _assets[same->second].node->Location()));
      }
      // The size before AddAsset is the index that the new asset will get, so these two lines
      // cannot change places.
      _assetsByName.emplace(node.key, _assets.size());
      AddAsset(type, node.key, node);
    });
  }
}

// The asset lives on the heap, so a reference to it outlasts the growth of `_assets`; one to its
// LoadedAsset does not. Only a pointer to the node is kept, so the node must outlive the library's
// use of it.
Asset& ContentLibrary::AddAsset(const TypeInfo& type, std::string name, const Node& node) {
  Asset& asset = *_assets.emplace_back(std::unique_ptr<Asset>(static_cast<Asset*>(type.create())), &type, &node).asset;
  asset._assetName = std::move(name);
  return asset;
}

// Goes through the index each time, because reading a field may add inline assets and move the
// elements of `_assets`.
void ContentLibrary::ReadAsset(size_t index, Errors& errors) {
  const size_t earlierErrors = errors.size();
  Collecting(errors, [&] {
    Asset& asset = *_assets[index].asset;
    const TypeInfo& type = *_assets[index].type;
    // A channel written as a plain value has no fields to read.
    if (dynamic_cast<Channel*>(&asset) && _assets[index].node->IsScalar()) return;

    const Node& fields = WithInheritedFields(*_assets[index].node, type, 0);
    Members members;
    type.visit(asset, members);
    Reader(*this, errors, asset.Name()).ReadFields(members, fields);
  });
  // Counts both what the Reader added to the list and what Collecting caught.
  _assets[index].isFaulty = errors.size() > earlierErrors;
}

// Returns the node itself when it has no `like`; otherwise a merged copy that the library keeps.
// The base is resolved first, so a chain is merged from its far end towards this node.
const Node& ContentLibrary::WithInheritedFields(const Node& node, const TypeInfo& type, int depth) {
  constexpr int kLongestChain = 16;
  const Node* like = node.Find("like");
  if (!like) return node;

  const Node* base = nullptr;
  for (auto [same, end] = _assetsByName.equal_range(like->text); same != end; ++same) {
    // Takes the first asset of that name, unless one of the same type turns up.
    if (!base || _assets[same->second].type == &type) base = _assets[same->second].node;
  }
  // The depth limit also ends circles: if `a` is like `b` and `b` like `a`, depths 0 to 16 are
  // followed and depth 17 throws.
  if (!base || depth > kLongestChain) {
    const std::string fault =
        fmt::format("{}: {}: like: expected the name of another asset", like->Location(), node.key);
    if (!base) NoteIfLost(like->text, fault);
    throw ContentError(fault);
  }
  Node merged = WithInheritedFields(*base, type, depth + 1);
  MergeFields(merged, node);
  // `like` has done its work, and would otherwise be read as a field of the asset.
  std::erase_if(merged.children, [](const Node& field) { return field.key == "like"; });
  // A deque does not move its elements when it grows at the end. That matters because `_assets`
  // and `_inlineAssets` hold addresses of nodes, which may lie inside these copies.
  return _mergedNodes.emplace_back(std::move(merged));
}

// The count lasts between calls, so a later Build announces just the inline assets added since. It
// moves on before OnLoaded is called, so an asset that throws is not called again. With faults
// already in the list nothing is announced, and the assets wait for a later call.
void ContentLibrary::AnnounceLoaded(Errors& errors) {
  while (errors.empty() && _announcedCount < _assets.size()) {
    const size_t index = _announcedCount++;
    try {
      _assets[index].asset->OnLoaded();
    } catch (const std::exception& error) {
      errors.push_back(
          fmt::format("{}: {}: {}", _assets[index].node->Location(), _assets[index].asset->Name(), error.what()));
    }
  }
}

void ContentLibrary::NoteLostNames(const std::string& address) {
  const std::string* text = _source->TextOf(Kind::Assets, address);
  if (!text) return;
  // When two files seem to hold the same name, the first one noted keeps it.
  for (const std::string_view name : LikelyAssetNames(*text))
    _lostNames.try_emplace(std::string(name), address + ".yaml");
}

// The text is the key that FoldFollowingFaults looks up, so `fault` must be exactly what ends up
// in the list of errors.
void ContentLibrary::NoteIfLost(std::string_view name, const std::string& fault) {
  if (const auto lost = _lostNames.find(name); lost != _lostNames.end()) _followingFaults.emplace(fault, lost->second);
}

void ContentLibrary::FoldFollowingFaults(Errors& errors) const {
  struct Folded {
    int count = 0;
    std::string first;
  };
  std::map<std::string, Folded> byFile;
  // Three faults that follow from one file leave the list and come back as a single line with the
  // count 3 and the first of them as the example.
  std::erase_if(errors, [&](const std::string& error) {
    const auto following = _followingFaults.find(error);
    if (following == _followingFaults.end()) return false;
    Folded& folded = byFile[following->second];
    if (folded.count++ == 0) folded.first = error;
    return true;
  });
  for (const auto& [file, folded] : byFile) {
    errors.push_back(
        fmt::format("{}: {} {} from this file, which could not be read: content names what it holds, as "
                    "at {}",
                    file, folded.count, folded.count == 1 ? "fault follows" : "faults follow", folded.first));
  }
}

Asset& ContentLibrary::InlineAsset(const Node& node, const std::type_info& fieldType, Reader& reader) {
  if (const auto made = _inlineAssets.find(&node); made != _inlineAssets.end()) return *made->second;

  // Without a tag, the declared type of the field decides. The lines below rely on Fail not
  // returning.
  const TypeInfo* type = node.tag.empty() ? _types->Find(fieldType) : &TypeNamed(node.tag, false, node, node.key);
  if (!type) reader.Fail(node, "a tag that names the asset's type");
  _usedTypes.insert(type);
  Asset& asset = AddAsset(*type, node.Location(), node);
  const size_t index = _assets.size() - 1;
  // Entered before the fields are read, so that even after a failed read the same node gives this
  // asset and not a second one.
  _inlineAssets[&node] = &asset;
  Members members;
  type->visit(asset, members);
  const size_t earlierFaults = reader.FaultCount();
  _assets[index].isFaulty = true;  // Unless the read gets to the end.
  reader.ReadFields(members, WithInheritedFields(node, *type, 0));
  _assets[index].isFaulty = reader.FaultCount() > earlierFaults;
  return asset;
}

// One channel per kind is made on first request and then shared. It is held outside `_assets`, so
// it is neither announced, listed nor validated.
Asset& ContentLibrary::UnwiredChannel(const std::type_info& kind, const Node& node, Reader& reader) {
  const TypeInfo* type = _types->Find(kind);
  if (!type) reader.Fail(node, "a channel, but the kind " + ShortName(kind) + " is not registered");
  std::unique_ptr<Channel>& channel = _unwiredChannels[type];
  if (!channel) {
    channel.reset(static_cast<Channel*>(type->create()));
    channel->_assetName = "none";
    channel->isWired = false;
    channel->Subscribers().Seal();
  }
  return *channel;
}

bool ContentLibrary::Has(std::string_view address) const {
  return _source->Has(Kind::Template, address) || _source->Has(Kind::Scene, address) || _assetsByName.contains(address);
}

std::vector<Asset*> ContentLibrary::AssetsNamed(std::string_view name) const {
  std::vector<Asset*> found;
  for (auto [same, end] = _assetsByName.equal_range(name); same != end; ++same) {
    found.push_back(_assets[same->second].asset.get());
  }
  return found;
}

std::vector<Asset*> ContentLibrary::AllAssets() const {
  std::vector<Asset*> all;
  for (const LoadedAsset& loaded : _assets) all.push_back(loaded.asset.get());
  return all;
}

// Expands each blueprint once. References stay good because a map does not move its entries, and
// Build keeps pointers into them. If Expand throws, nothing is stored and the next call tries
// again.
const Blueprint& ContentLibrary::BlueprintOf(Kind kind, std::string_view address) {
  std::pair key(kind, std::string(address));
  if (const auto known = _blueprints.find(key); known != _blueprints.end()) return known->second;
  return _blueprints.emplace(std::move(key), Blueprint::Expand(*_source, kind, address)).first->second;
}

void ContentLibrary::BuildScene(std::string_view address, Scene& scene) {
  Errors errors;
  Build(BlueprintOf(Kind::Scene, address), scene, nullptr, errors);
  ThrowAny(errors);
}

SceneObject& ContentLibrary::BuildTemplate(std::string_view address, Transform* parent) {
  Errors errors;
  Scene& scene = parent ? parent->object().scene() : Scenes::Active();
  // The first entry is the root, since Build returns objects in the order of the entries.
  SceneObject& root = *Build(BlueprintOf(Kind::Template, address), scene, parent, errors).front();
  // Must precede the throw, so that a faulty template leaves no object behind under the parent.
  if (!errors.empty()) Destroy(&root);
  ThrowAny(errors);
  return root;
}

SceneObject& ContentLibrary::BuildObject(const Blueprint& blueprint, int index, Scene& scene, Transform* parent,
                                         Errors& errors) {
  const Blueprint::Entry& entry = blueprint.entries[index];
  ObjectProperties properties;
  // A child starts on its parent's layer and its own `layer` replaces that: below a root on layer
  // 3, a child that names none gets 3. The root starts at 0, even when placed under another
  // object.
  if (blueprint.entries[index].parent >= 0) properties.layer.index = parent->object().layer;
  if (!entry.properties.empty()) {
    Reader(*this, errors, blueprint.PathOf(index)).ReadEntries(MembersOfRecord(properties), entry.properties);
  }

  SceneObject& object = scene.AddDormant(entry.name, parent, properties.active);
  object.layer = properties.layer.index;
  object.tag = std::move(properties.tag);
  object.transform().SetLocalPose(properties.position, properties.rotation);
  object.transform().SetLocalScale(properties.scale);
  return object;
}

std::vector<SceneObject*> ContentLibrary::Build(const Blueprint& blueprint, Scene& scene, Transform* parent,
                                                Errors& errors, ContentCheck* check) {
  struct Unread {
    Component* component;
    const TypeInfo* type;
    const Node* fields;
    int owner;
    std::string where;
  };
  // Taken before the blueprint's own faults are added, so that they too prevent validation below.
  const size_t earlierErrors = errors.size();
  errors.insert(errors.end(), blueprint.faults.begin(), blueprint.faults.end());

  // Every component exists before any is read, so that references can point either way.
  std::vector<SceneObject*> objects;
  std::vector<Unread> components;
  for (int i = 0; i < Count(blueprint.entries); ++i) {
    const Blueprint::Entry& entry = blueprint.entries[i];
    // Works only because a parent's entry comes before those of its children.
    Transform* above = entry.parent < 0 ? parent : &objects[entry.parent]->transform();
    objects.push_back(&BuildObject(blueprint, i, scene, above, errors));
    for (const Node& fields : entry.components) {
      Collecting(errors, [&] {
        const std::string path = blueprint.PathOf(i);
        // The part from `#` on only tells apart components of one type: `Door#2` names the type
        // `Door`.
        const TypeInfo& type =
            TypeNamed(std::string_view(fields.key).substr(0, fields.key.find('#')), true, fields, path);
        std::unique_ptr<Component> made(static_cast<Component*>(type.create()));
        components.push_back(
            {&objects[i]->AddComponent(std::move(made)), &type, &fields, i, path + " (" + type.name + ")"});
      });
    }
  }

  for (const Unread& unread : components) {
    Members members;
    unread.type->visit(*unread.component, members);
    const ObjectScope scope{blueprint, objects, unread.owner};
    // Each component has its own Collecting, so a failed one does not keep the others from being
    // read.
    Collecting(errors, [&] { Reader(*this, errors, unread.where, &scope).ReadFields(members, *unread.fields); });
  }
  AnnounceLoaded(errors);

  // Validating half-read components would report consequences of faults that are already listed.
  if (check && errors.size() == earlierErrors) {
    for (const Unread& built : components) check->Validate(*built.component, *built.fields, built.where);
  }
  return objects;
}

ContentLibrary::Report ContentLibrary::CheckAll() {
  Report report{.errors = _openFaults};
  ContentCheck check(report.errors);
  Lifecycle& lifecycle = PerRun<Lifecycle>();
  const auto build = [&](Kind kind, const std::string& address) {
    Scene& scratch = lifecycle.AddScene(address);
    // A list for each build, because AnnounceLoaded does nothing when it is handed earlier faults.
    Errors errors;
    Collecting(errors, [&] { Build(BlueprintOf(kind, address), scratch, nullptr, errors, &check); });
    report.errors.insert(report.errors.end(), errors.begin(), errors.end());
    lifecycle.Unload(scratch);
    lifecycle.FreeRetired();
  };

  for (const std::string& address : _source->Addresses(Kind::Scene)) build(Kind::Scene, address);

  // A template that is only ever placed has been checked in its places, where its parameters and neighbours are known.
  for (std::set<std::string> built; built.size() < _referenced.size();) {
    for (const std::string& address : std::set(_referenced)) {
      if (built.insert(address).second && _source->Has(Kind::Template, address)) build(Kind::Template, address);
    }
  }
  for (const std::string& address : _source->Addresses(Kind::Template)) {
    // Parses templates that nothing places, just to bring out their faults.
    Collecting(report.errors, [&] { _source->Find(Kind::Template, address); });
  }
  for (const LoadedAsset& loaded : _assets) {
    if (!loaded.isFaulty) check.Validate(*loaded.asset, *loaded.node, loaded.asset->Name());
  }

  // A fault in a template shows wherever the template is placed: once is enough.
  std::set<std::string> seen;
  // Compares the location and the last part, leaving out the path between: `F: Hall: m` and `F:
  // Yard: m` both give `F m`, and the first is kept. Folding comes afterwards, so its counts leave
  // out repeats.
  std::erase_if(report.errors, [&](const std::string& error) {
    return !seen.insert(error.substr(0, error.find(": ")) + error.substr(error.rfind(": ") + 1)).second;
  });
  FoldFollowingFaults(report.errors);
  // Has to follow the builds, since component types are marked as used there.
  for (const TypeInfo& type : _types->All()) {
    if (type.create && !_usedTypes.contains(&type)) report.unusedTypes.push_back(type.dottedName);
  }
  return report;
}

}  // namespace Engine

/*
 * Hands parsed nodes to the codecs of the fields they name, and resolves names written in content
 * to assets, channels, objects and bound calls. `ReadFields` and `ReadEntries` match nodes with
 * the fields that `Members` collected and pass them to `ReadField`. A fault within a field is
 * thrown as a ContentError; `ReadField` catches it and adds it to the error list that the Reader
 * was given, so the next field is still read. A caller that must stop on faults calls
 * `ThrowFaults` afterwards. Lookups that take a probe return the pointer that its cast gave, and
 * fail when nothing fits.
 */
#include "engine/content/Reader.h"

#include <fmt/format.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

std::string Shown(const Node& node) {
  if (node.IsScalar()) return '"' + node.text + '"';
  return node.IsNull() ? "nothing" : node.IsList() ? "a list" : "a map";
}

/// "Leaf@Hinge" names an object and a type of component on it.
struct Target {
  // Both parts are views, so `text` must outlive the Target. "Leaf@Hinge#2" gives the path "Leaf"
  // and the type "Hinge#2", whose number `Candidates` splits off.
  explicit Target(std::string_view text) : path(text.substr(0, text.find('@'))) {
    if (path.size() < text.size()) type = text.substr(path.size() + 1);
  }

  /// The object itself, then its components.
  std::vector<Object*> Candidates(SceneObject& object, const TypeRegistry& types) const {
    std::vector<Object*> candidates;
    if (type.empty()) candidates = {&object, &object.transform()};
    const size_t hash = type.find('#');
    for (const auto& component : object.Components()) {
      const TypeInfo* info = types.Find(typeid(*component));
      if (type.empty() || (info && info->name == type.substr(0, hash))) candidates.push_back(component.get());
    }
    if (hash == type.npos) return candidates;
    // Numbers count from 1: "#2" picks index 1. With "#0" or no readable number the index wraps
    // round to a huge one, which leaves no candidates.
    const size_t index = ParseInt(type.substr(hash + 1)).value_or(0) - 1;
    return index < candidates.size() ? std::vector{candidates[index]} : std::vector<Object*>();
  }

  std::string_view path;
  std::string_view type;
};

}  // namespace

const Field* Members::Find(std::string_view key) const {
  // An exact name wins wherever it stands, so a loose fit is only remembered until the loop ends.
  const Field* loose = nullptr;
  for (const Field& field : fields) {
    if (field.name == key) return &field;
    if (field.IsCalled(key)) loose = &field;
  }
  return loose;
}

const Engine::Property* Members::FindProperty(std::string_view key) const {
  for (const Engine::Property& property : properties) {
    if (property.name == key || (property.name.starts_with('_') && property.name.substr(1) == key)) return &property;
  }
  return nullptr;
}

// Pairs names with fields by position: "hp, this->speed" names the first field `hp` and the second
// `speed`. The names stay views into that text, which must outlive the fields.
void Members::AddFields(std::string_view names, std::span<const Field> unnamed) {
  for (Field field : unnamed) {
    const size_t comma = std::min(names.find(','), names.size());
    field.name = Trimmed(names.substr(0, comma));
    if (field.name.starts_with("this->")) field.name.remove_prefix(6);
    names.remove_prefix(std::min(comma + 1, names.size()));
    fields.push_back(field);
  }
}

bool Members::Wants(std::string_view name, bool takesArgument) const {
  return name == wantedMethod && takesArgument == (argument != nullptr);
}

Reader::Reader(ContentLibrary& contentLibrary, std::vector<std::string>& errors, std::string where,
               const ObjectScope* scope)
    : library(contentLibrary), _errors(errors), _where(std::move(where)), _scope(scope) {}

void Reader::ReadFields(const Members& members, const Node& node) {
  // A list goes by position, so it may be shorter than the fields but not longer. Thrown outside
  // `ReadField`, this ends the whole read; for a record within a field it ends only that field.
  if (node.IsScalar() || (node.IsList() && node.children.size() > members.fields.size())) {
    Fail(node, "a map of fields");
  }

  std::vector<const Node*> given(members.fields.size());
  for (size_t i = 0; i < node.children.size(); ++i) {
    const Node& entry = node.children[i];
    const Field* field = node.IsList() ? &members.fields[i] : members.Find(entry.key);
    // The key fits no field, so this call does nothing but report it.
    if (!field) ReadEntries(members, {&entry, 1});
    // A null entry counts as left out, so the field goes through `unset` below like one that was
    // not mentioned. The subtraction turns the pointer into the field's index.
    if (field && !entry.IsNull()) given[field - members.fields.data()] = &entry;
  }
  for (size_t i = 0; i < given.size(); ++i) ReadField(members.fields[i], given[i], node);
}

// Unlike `ReadFields`, this never runs `unset`, and it passes a null entry on to the codec's
// `read`.
void Reader::ReadEntries(const Members& members, std::span<const Node> entries) {
  for (const Node& entry : entries) {
    if (const Field* field = members.Find(entry.key)) {
      ReadField(*field, &entry, entry);
      continue;
    }
    _errors.push_back(UnknownField(members, entry));
  }
}

// The reference points into `members.fields`, so it lasts no longer than `members` does.
const Field& Reader::FieldNamed(const Members& members, const Node& entry) const {
  const Field* field = members.Find(entry.key);
  if (!field) Throw(UnknownField(members, entry), {});
  return *field;
}

std::string Reader::UnknownField(const Members& members, const Node& entry) const {
  std::vector<std::string_view> known;
  // `starts_with` counts as 1 or 0 here, so `_speed` is listed as `speed`.
  for (const Field& field : members.fields) known.push_back(field.name.substr(field.name.starts_with('_')));
  return Message(entry, fmt::format("unknown field \"{}\"; expected one of {}", entry.key, fmt::join(known, ", ")));
}

void Reader::ReadField(const Field& field, const Node* node, const Node& owner) {
  if (!node && !field.codec->unset) return;
  // Reading a record comes back here for its own fields, so the path grows to "door.speed" and is
  // cut back to "door" afterwards. The cut follows the catch, as a faulty field must not leave its
  // name in later messages.
  const size_t outerLength = _fieldPath.size();
  _fieldPath.append(outerLength ? "." : "").append(field.name);
  try {
    if (node) {
      field.codec->read(field.address, *node, *this);
    } else {
      field.codec->unset(field.address, field.name, owner, *this);
    }
  } catch (const ContentError& error) {
    _errors.push_back(error.what());
  }
  _fieldPath.resize(outerLength);
}

std::string Reader::Message(const Node& node, std::string_view problem) const {
  return fmt::format("{}: {}: {}{}{}", node.Location(), _where, _fieldPath, _fieldPath.empty() ? "" : ": ", problem);
}

void Reader::Fail(const Node& node, std::string_view expected, std::string_view missing) const {
  Throw(Message(node, fmt::format("expected {}, found {}", expected, Shown(node))), missing);
}

void Reader::Throw(std::string message, std::string_view missing) const {
  if (!missing.empty()) library.NoteIfLost(missing, message);
  throw ContentError(std::move(message));
}

void Reader::ThrowFaults() const {
  if (!_errors.empty()) throw ContentError(fmt::format("{}", fmt::join(_errors, "\n")));
}

const std::string& Reader::Scalar(const Node& node, std::string_view expected) const {
  if (!node.IsScalar()) Fail(node, expected);
  return node.text;
}

// Null gives no items, not a list of one null. The span points into `node`, which must outlive it.
std::span<const Node> Reader::Items(const Node& node) const {
  if (node.IsNull()) return {};
  return node.IsList() ? std::span(node.children) : std::span(&node, 1);
}

// The result is the position in `names`: "Shut" in "Open, Shut" gives 1. The order of the names
// therefore decides what the caller gets.
size_t Reader::Choice(const Node& node, std::string_view names) const {
  const std::vector<std::string_view> choices = Split(names, ',');
  for (size_t i = 0; i < choices.size(); ++i) {
    if (node.IsScalar() && Trimmed(choices[i]) == node.text) return i;
  }
  Fail(node, fmt::format("one of {}", names));
}

int Reader::Layer(const Node& node) const {
  const int layer = library.Settings().LayerNamed(node.text);
  if (layer < 0) Fail(node, fmt::format("one of the layers {}", fmt::join(library.Settings().layers, ", ")));
  return layer;
}

void* Reader::FindAsset(const Node& node, Detail::TypeProbe probe) {
  // A scalar names existing assets; a list or map is itself the asset, written in place. Assets
  // may share a name as long as only one of them casts to the wanted type.
  const std::vector<Asset*> candidates =
      node.IsScalar() ? library.AssetsNamed(node.text) : std::vector{&library.InlineAsset(node, *probe.type, *this)};
  void* found = nullptr;
  for (Asset* candidate : candidates) {
    void* match = probe.cast(candidate);
    if (match && found) Fail(node, "a name that only one " + ShortName(*probe.type) + " has");
    if (match) found = match;
  }
  if (!found) Fail(node, "the name of a " + ShortName(*probe.type), node.IsScalar() ? node.text : "");
  return found;
}

void* Reader::FindChannel(const Node* node, std::string_view fieldName, const Node& owner, Detail::TypeProbe probe) {
  if (node && node->IsWord("none")) return probe.cast(&library.UnwiredChannel(*probe.type, *node, *this));
  if (node) {
    Scalar(*node, "the name of a channel");
    return FindAsset(*node, probe);
  }

  // A field left out is wired by its own name: `_doorOpened` looks for `doorOpened`. The first
  // channel that fits is taken, and a fault is placed at the owner, as the field has no node.
  const std::string_view ownName = fieldName.substr(fieldName.starts_with('_'));
  for (Asset* candidate : library.AssetsNamed(ownName)) {
    if (void* match = probe.cast(candidate)) return match;
  }
  Throw(Message(owner, fmt::format("there is no {} \"{}\"; expected the name of one, or none", ShortName(*probe.type),
                                   ownName)),
        ownName);
}

SceneObject* Reader::FindObject(const Node& node, std::string_view path) const {
  if (!_scope && searchesLoadedScenes) {
    SceneObject* found = nullptr;
    for (SceneObject* object : Scenes::AllObjects()) {
      // The leading slashes make the match begin at a whole name: "Leaf" fits "Door/Leaf" but not
      // "Door/BigLeaf".
      if (!("/" + object->Path()).ends_with("/" + std::string(path))) continue;
      if (found) Fail(node, "a name or path that only one loaded object has");
      found = object;
    }
    return found;
  }
  // -2 stands for several matches, which is a fault; any other negative index means none, and the
  // caller gets null and decides. Without a scope nothing is found here.
  const int index = _scope ? _scope->blueprint.Resolve(path, _scope->index, node.file.get()) : -1;
  if (index == -2) Fail(node, "a name or path that only one nearby object has");
  return index < 0 ? nullptr : _scope->objects[index];
}

void* Reader::FindInScene(const Node& node, Detail::TypeProbe probe) const {
  const Target target(Scalar(node, "the name of an object"));
  SceneObject* object = FindObject(node, target.path);
  if (!object) {
    // An interface may be implemented by an asset.
    for (Asset* candidate : library.AssetsNamed(node.text)) {
      if (void* match = probe.cast(candidate)) return match;
    }
    Fail(node, "the name of an object", node.text);
  }

  // All candidates are tried even after a match, since a second one makes the name ambiguous.
  void* found = nullptr;
  for (Object* candidate : target.Candidates(*object, library.Types())) {
    void* match = probe.cast(candidate);
    if (match && found)
      Fail(node, fmt::format("{}@Type, as it has several of {}", target.path, ShortName(*probe.type)));
    if (match) found = match;
  }
  if (!found) Fail(node, "an object with a " + ShortName(*probe.type));
  return found;
}

Action Reader::BindCall(const Node& node) {
  constexpr std::string_view kExpected = "Target.Method or Target.Method(argument)";
  const std::string_view text = Scalar(node, kExpected);
  const size_t open = text.find('(');
  // The search runs back from the bracket, so a dot in the argument is not taken: "Door.Open(2.5)"
  // splits into "Door", "Open" and "2.5".
  const size_t dot = text.rfind('.', open);
  if (dot == text.npos || (open != text.npos && !text.ends_with(')'))) Fail(node, kExpected);

  Node argument{.kind = Node::Kind::Scalar, .line = node.line, .file = node.file};
  if (open != text.npos) argument.text = text.substr(open + 1, text.size() - open - 2);
  const std::string_view method = text.substr(dot + 1, open - dot - 1);
  if (method.empty()) Fail(node, kExpected);

  const Target target(text.substr(0, dot));
  std::vector<Object*> candidates;
  if (SceneObject* object = FindObject(node, target.path)) candidates = target.Candidates(*object, library.Types());
  // Assets compete with the object's parts under the same name; the method decides between them.
  for (Asset* asset : library.AssetsNamed(target.path)) candidates.push_back(asset);
  if (candidates.empty()) Fail(node, "a call on an object or asset that exists", target.path);

  Action call;
  for (Object* candidate : candidates) {
    // With `wantedMethod` set, the visit binds a method and collects no fields. Empty brackets
    // count as no argument, so "Door.Open()" binds only a method that takes none.
    Members members{.wantedMethod = method, .argument = argument.text.empty() ? nullptr : &argument, .reader = this};
    library.Types().Visit(*candidate, members);
    if (members.bound && call) Fail(node, fmt::format("{}@Type, as several components have that method", target.path));
    if (members.bound) call = Bind(candidate, std::move(members.bound));
  }
  if (!call) Fail(node, "a method that the target lists, with its argument");
  return call;
}

}  // namespace Engine

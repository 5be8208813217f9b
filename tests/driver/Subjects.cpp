/*
 * Finds the objects and members that a command's text names, reads values out of them, and parses
 * a command's arguments as content's YAML. SplitPath has Subject::Named pick the subject, Reflect
 * gathers its members, and ReadPath, FindField or FindEvent takes one of them by name. ReadPath
 * passes the keys that are left to Lookup and keeps them in the Reading, from which
 * ArgumentReader::Written reads an expected value in the member's own form. A name that fits
 * nothing ends in a CommandError.
 */
#include "tests/driver/Subjects.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Words.h"

namespace Driving {
namespace {

/// What the arguments are parsed as, each on a line of its own.
constexpr const char* kFile = "argument";

/// The one object of the loaded scenes that a name, or "NAME#N", picks.
SceneObject& ObjectNamed(std::string_view wanted) {
  const std::vector<SceneObject*> objects = NumberedObjects();
  std::vector<std::string> paths;
  for (const SceneObject* object : objects) paths.push_back(object->Path());
  // `paths` runs parallel to `objects`, so the index picked in one holds for the other.
  return *objects[PickOne(paths, wanted, "object")];
}

/// The subject before a dot and the member after it, trying the dots from the left: type names may hold dots too.
std::pair<Subject, std::string_view> SplitPath(std::string_view path) {
  const size_t at = path.find('@');
  std::optional<CommandError> firstError;
  for (size_t dot = path.find('.', at == path.npos ? 0 : at); dot != path.npos; dot = path.find('.', dot + 1)) {
    try {
      return {Subject::Named(path.substr(0, dot)), path.substr(dot + 1)};
    } catch (const CommandError& error) {
      // The error of the shortest subject is kept, as the later tries take members and keys into
      // the type's name and would complain of those.
      if (!firstError) firstError = error;
    }
  }
  if (firstError) throw *firstError;
  throw CommandError(fmt::format("expected Subject.member, found {}", path));
}

/// A part, 0 to 1, of a colour as the driver shows one, "#rrggbbaa": its byte over 255.
std::optional<float> ColourPart(const Value& value, std::string_view key) {
  const std::string* text = value.If<std::string>();
  if (!text || !text->starts_with('#') || key.size() != 1) return std::nullopt;
  const std::optional<Color> colour = Color::Parse(*text);
  if (!colour) return std::nullopt;
  switch (key[0]) {
    case 'r':
      return colour->r;
    case 'g':
      return colour->g;
    case 'b':
      return colour->b;
    case 'a':
      return colour->a;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::vector<std::pair<std::string, bool>> SplitKeys(std::string_view keys) {
  std::vector<std::pair<std::string, bool>> split;
  size_t next = 0;  // Where the piece after the last one starts, when no key between them is empty.
  for (const Piece& piece : SplitOutside(keys, ".")) {
    if (!piece.isBalanced) throw CommandError(fmt::format("a quote is not closed in {}", keys));
    // A piece that starts later than expected means an empty key was passed over. Leaving the loop
    // keeps `next` short of the end, which the check below the loop refuses.
    if (piece.start != next) break;
    next = piece.start + piece.text.size() + 1;
    const char quote = piece.text.front();
    const bool isQuoted = quote == '"' || quote == '\'';
    // Catches a lone quote, and a key such as "A"B, which opens with a quote but does not end with
    // it.
    if (isQuoted && (piece.text.size() < 2 || !piece.text.ends_with(quote))) {
      throw CommandError(fmt::format("{} goes on after its closing quote", piece.text));
    }
    split.emplace_back(isQuoted ? piece.text.substr(1, piece.text.size() - 2) : piece.text, isQuoted);
  }
  if (keys.empty()) throw CommandError("a key is missing after the dot");
  // Each key adds its length and one dot, so "a.b" ends at 4, one past its size of 3. "a." stops
  // at 2 where 3 is due, and "a..b" at 2 where 5 is.
  if (next != keys.size() + 1)
    throw CommandError(fmt::format("{} has an empty key: its keys are apart by one dot", keys));
  return split;
}

Subject Subject::Named(std::string_view text) {
  const size_t at = text.find('@');
  // Without an `@`, `at` is npos and adding one wraps to 0, so the whole text is the type's name.
  const std::string_view typeName = text.substr(at + 1);
  const TypeRegistry& types = Runtime::Current().types;
  const auto isA = [&](const Object& object) {
    const TypeInfo* type = types.Find(typeid(object));
    return type && TypeRegistry::IsA(*type, typeName);
  };

  // The first match wins here and several are not refused: a type with an instance to visit comes
  // first, then assets, then components.
  if (at == text.npos) {
    for (const TypeInfo* type : types.Find(typeName)) {
      if (type->visitInstance) return {.singleton = type};
    }
    for (Asset* asset : Assets::All<Asset>()) {
      if (isA(*asset)) return {asset};
    }
    // Active components are gone through before the inactive ones are let in, so an inactive one
    // is picked only when no active one fits.
    for (const bool includeInactive : {false, true}) {
      for (Component* component : FindAll<Component>(includeInactive)) {
        if (isA(*component)) return {component};
      }
    }
    throw CommandError(fmt::format("there is no {}", text));
  }

  const std::string_view name = text.substr(0, at);
  if (typeName == "SceneObject") return {&ObjectNamed(name)};
  if (typeName == "Transform") return {&ObjectNamed(name).transform()};
  // Assets by their names, then components by their objects' paths.
  std::vector<Object*> candidates;
  std::vector<std::string> paths;
  for (Asset* asset : Assets::All<Asset>()) {
    if (!isA(*asset)) continue;
    candidates.push_back(asset);
    paths.push_back(asset->Name());
  }
  std::vector<Component*> components = FindAll<Component>(true);
  std::erase_if(components, [&](const Component* component) { return !isA(*component); });
  // The order decides which component a "Name#N" means, so it is made to follow the screen rather
  // than the order of the search.
  OrderAsOnScreen(components, [](const Component& component) { return &component.object(); });
  for (Component* component : components) {
    candidates.push_back(component);
    paths.push_back(component->object().Path());
  }
  return {candidates[PickOne(paths, name, typeName)]};
}

// One of `singleton` and `object` must be set: with no singleton, `object` is dereferenced
// unchecked.
Members Subject::Reflect(bool withProperties) const {
  Members members{.wantsProperties = withProperties};
  if (singleton) {
    singleton->visitInstance(members);
  } else {
    Runtime::Current().types.Visit(*object, members);
  }
  return members;
}

std::string Subject::Describe() const { return singleton ? singleton->name : object->Describe(); }

// Builds the error without throwing it; the caller throws.
CommandError NoSuchKey(std::string_view key, const std::vector<std::string_view>& keys) {
  if (keys.empty()) return CommandError(fmt::format("there is no key {}: the map is empty", key));
  return CommandError(fmt::format("there is no key {}; there are {}", key, fmt::join(keys, ", ")));
}

// Walks down one key at a time with `part` at the value reached so far. For a colour "#ff8000ff"
// the key `g` gives 128 / 255, about 0.502, which no value holds, so `colourPart` keeps it until
// the result is copied out.
Value Lookup(const Value& value, std::string_view keys) {
  Value colourPart;
  const Value* part = &value;
  for (const auto& [key, isQuoted] : SplitKeys(keys)) {
    // Only an unquoted number on a list is an index; on a map, `3` is looked up as the key "3".
    const std::optional<int64_t> index = part->If<Value::List>() && !isQuoted ? ParseInt(key) : std::nullopt;
    if (index && (*index < 0 || *index >= std::ssize(part->AsList()))) {
      throw CommandError(fmt::format("{} is past the end of a list of {}", key, part->AsList().size()));
    }
    if (const std::optional<float> channel = ColourPart(*part, key)) {
      part = &(colourPart = *channel);
      continue;
    }
    if (index) {
      part = &part->AsList()[*index];
      continue;
    }
    const Value::Map* map = part->If<Value::Map>();
    if (!map) throw CommandError(fmt::format("there is nothing inside to call {}", key));
    // A misspelt key would read as null, and so pass a check that it is null or that it is not something else.
    const Value* entry = map->Find(key);
    if (!entry) {
      std::vector<std::string_view> held;
      for (const auto& each : *map) held.push_back(each.first);
      throw NoSuchKey(key, held);
    }
    part = entry;
  }
  return *part;
}

Reading ReadPath(std::string_view path) {
  const auto [subject, rest] = SplitPath(path);
  const size_t dot = rest.find('.');
  const std::string_view name = rest.substr(0, dot);
  const Members members = subject.Reflect(true);

  Reading read;
  // A field goes before a property of the same name, and a property without a getter counts as not
  // found.
  if (const Field* field = members.Find(name)) {
    read = {field->Get(Enumerations::ByName), field->codec->written};
  } else if (const Property* property = members.FindProperty(name); property && property->get) {
    read = {property->get(), property->written};
  } else {
    std::vector<std::string_view> known;
    for (const Field& field : members.fields) known.push_back(field.name);
    for (const Property& each : members.properties) known.push_back(each.name);
    throw CommandError(
        fmt::format("{} has no field or property {}; it has {}", subject.Describe(), name, fmt::join(known, ", ")));
  }
  if (dot == rest.npos) return read;
  // Lookup comes first, so keys that lead nowhere are refused before they are recorded. The
  // recorded keys have lost their quotes.
  read.value = Lookup(read.value, rest.substr(dot + 1));
  for (auto& [key, isQuoted] : SplitKeys(rest.substr(dot + 1))) read.keys.push_back(std::move(key));
  return read;
}

Field FindField(std::string_view path) {
  const auto [subject, name] = SplitPath(path);
  const Members members = subject.Reflect(false);
  // The name is all that follows the subject's dot, so a path that goes on into keys finds no
  // field.
  const Field* field = members.Find(name);
  if (!field) throw CommandError(fmt::format("{} has no field {} that content sets", subject.Describe(), name));
  // Returned as a copy, since `members` ends with this call.
  return *field;
}

Property FindEvent(std::string_view path) {
  const auto [subject, name] = SplitPath(path);
  const Members members = subject.Reflect(true);
  const Property* property = members.FindProperty(name);
  // A property is an event only if it can be observed.
  if (!property || !property->observe) throw CommandError(fmt::format("{} has no event {}", subject.Describe(), name));
  return *property;
}

CommandError ArgumentReader::Fault(const ContentError& error) const {
  // Takes off the "argument:1: " that the parser puts before a fault, as that position means
  // nothing to the script's reader.
  return CommandError(ReplaceAll(error.what(), fmt::format("{}:1: ", kFile), ""));
}

// Needs at least one argument and a `reading.written` that is not null; a missing argument throws
// std::out_of_range, which is not turned into a CommandError here.
Value ArgumentReader::Written(const Reading& reading) {
  try {
    Value written = reading.written(_nodes.at(0), reading.keys, reading.value, _reader);
    // Faults that the reader has gathered without throwing surface here, before the value can be
    // returned as good.
    _reader.ThrowFaults();
    return written;
  } catch (const ContentError& error) {
    throw Fault(error);
  }
}

// The reader is given `_errors`, which must therefore stay declared before `_reader`. With no
// argument at `first`, `nodes()` stays empty and nothing is thrown.
ArgumentReader::ArgumentReader(const Command& command, size_t first, bool isOneValue)
    : _reader(PerRun<ContentLibrary>(), _errors, command.name) {
  _reader.searchesLoadedScenes = true;
  if (first >= command.words.size()) return;
  const std::string_view text = std::string_view(command.line).substr(command.starts[first]);
  if (isOneValue) {
    _nodes.push_back(ParseYaml(text, kFile));
    return;
  }
  // Blanks inside brackets or quotes do not split, so `[1, 2] "a b"` makes two nodes.
  for (const Piece& piece : SplitOutside(text, " \t\r", "[]{}")) {
    if (!piece.isBalanced) throw CommandError(fmt::format("unbalanced brackets or quotes in {}", text));
    _nodes.push_back(ParseYaml(piece.text, kFile));
  }
}

}  // namespace Driving

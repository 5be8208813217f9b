/*
 * Turns parsed content into typed values, typed values into plain Value trees and those back
 * again, for the types and shapes that need no template. Each leaf type has a ReadLeaf, SaveLeaf
 * and LoadLeaf, and what Save gives is the form that Load takes. Narrow numbers read through the
 * wide ones and add a range check, and vectors, rotations and rectangles are built from those.
 * Reading reports trouble through Reader::Fail, and the code after it counts on not being reached;
 * loading throws ValueError. The Written functions recurse through codec pointers, handing down
 * the remaining keys and the matching part of the held value.
 */
#include <fmt/core.h>

#include <limits>

#include "engine/content/ContentLibrary.h"
#include "engine/content/Reader.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Text.h"

namespace Engine::Detail {
namespace {

template <class Vector>
void ReadVector(Vector& field, const Node& node, Reader& reader) {
  // One number stands for all components: 2 read into a Vec3 gives (2, 2, 2).
  if (node.IsScalar()) {
    field = Vector(reader.Read<float>(node));
    return;
  }
  // The length must match exactly, since the loop below indexes the children by component.
  if (!node.IsList() || std::ssize(node.children) != Vector::length()) {
    reader.Fail(node, fmt::format("a list of {} numbers", Vector::length()));
  }
  for (int i = 0; i < Vector::length(); ++i) reader.Read(field[i], node.children[i]);
}

template <class Vector>
Value SaveVector(const Vector& field) {
  Value::List parts;
  for (int i = 0; i < Vector::length(); ++i) parts.emplace_back(field[i]);
  return parts;
}

template <class Vector>
void LoadVector(Vector& field, const Value& value) {
  // Checked before the first write, so a list of the wrong length leaves the field as it was.
  if (std::ssize(value.AsList()) != Vector::length()) ThrowUnloadable(typeid(Vector));
  for (int i = 0; i < Vector::length(); ++i) field[i] = value.AsList()[i].AsFloat();
}

// The last two numbers are the far corner, not a size: [1, 1, 4, 2] runs from (1, 1) to (4, 2).
Rect RectOf(Vec4 corners) { return {{corners.x, corners.y}, {corners.z, corners.w}}; }

}  // namespace

// Choice gives the position of the word in the list, so "true" has to stay second.
void ReadLeaf(bool& field, const Node& node, Reader& reader) { field = reader.Choice(node, "false, true") == 1; }
Value SaveLeaf(const bool& field) { return field; }
void LoadLeaf(bool& field, const Value& value) { field = value.AsBool(); }

// Parses at full width first, so 3000000000 is recognised as a whole number and then refused for
// its size instead of wrapping.
void ReadLeaf(int32_t& field, const Node& node, Reader& reader) {
  const int64_t wide = reader.Read<int64_t>(node);
  if (!std::in_range<int32_t>(wide)) reader.Fail(node, "a smaller whole number");
  field = static_cast<int32_t>(wide);
}
Value SaveLeaf(const int32_t& field) { return field; }
void LoadLeaf(int32_t& field, const Value& value) { field = value.AsInt(); }

void ReadLeaf(int64_t& field, const Node& node, Reader& reader) {
  const std::optional<int64_t> number = ParseInt(node.text);
  if (!number) reader.Fail(node, "a whole number");
  field = *number;
}
Value SaveLeaf(const int64_t& field) { return field; }
void LoadLeaf(int64_t& field, const Value& value) { field = value.AsInt64(); }

void ReadLeaf(float& field, const Node& node, Reader& reader) {
  const double wide = reader.Read<double>(node);
  // 1e39 is a finite double but above the largest float, about 3.4e38, so it is refused before the
  // cast.
  if (std::abs(wide) > std::numeric_limits<float>::max()) reader.Fail(node, "a smaller number");
  field = static_cast<float>(wide);
}
Value SaveLeaf(const float& field) { return field; }
void LoadLeaf(float& field, const Value& value) { field = value.AsFloat(); }

void ReadLeaf(double& field, const Node& node, Reader& reader) {
  const std::optional<double> number = ParseDouble(node.text);
  // Infinity and NaN stop here, which keeps them out of float and vector fields too, as those read
  // through double.
  if (!number || !std::isfinite(*number)) reader.Fail(node, "a number");
  field = *number;
}
Value SaveLeaf(const double& field) { return field; }
void LoadLeaf(double& field, const Value& value) { field = value.AsDouble(); }

void ReadLeaf(std::string& field, const Node& node, Reader& reader) { field = reader.Scalar(node, "a text"); }
Value SaveLeaf(const std::string& field) { return field; }
void LoadLeaf(std::string& field, const Value& value) { field = value.AsString(); }

void ReadLeaf(Vec2& field, const Node& node, Reader& reader) { ReadVector(field, node, reader); }
Value SaveLeaf(const Vec2& field) { return SaveVector(field); }
void LoadLeaf(Vec2& field, const Value& value) { LoadVector(field, value); }

void ReadLeaf(Vec3& field, const Node& node, Reader& reader) { ReadVector(field, node, reader); }
Value SaveLeaf(const Vec3& field) { return SaveVector(field); }
void LoadLeaf(Vec3& field, const Value& value) { LoadVector(field, value); }

void ReadLeaf(Vec4& field, const Node& node, Reader& reader) { ReadVector(field, node, reader); }
Value SaveLeaf(const Vec4& field) { return SaveVector(field); }
void LoadLeaf(Vec4& field, const Value& value) { LoadVector(field, value); }

// Content and saved data hold Euler angles, not the four parts of the quaternion. ToEuler can give
// other angles than were written, for the same rotation.
void ReadLeaf(Quat& field, const Node& node, Reader& reader) { field = Euler(reader.Read<Vec3>(node)); }
Value SaveLeaf(const Quat& field) { return SaveVector(ToEuler(field)); }
void LoadLeaf(Quat& field, const Value& value) { field = Euler(FromValue<Vec3>(value)); }

void ReadLeaf(Rect& field, const Node& node, Reader& reader) { field = RectOf(reader.Read<Vec4>(node)); }
Value SaveLeaf(const Rect& field) { return SaveVector(Vec4(field.min, field.max)); }
void LoadLeaf(Rect& field, const Value& value) { field = RectOf(FromValue<Vec4>(value)); }

// Takes a colour with an optional opacity after a slash. The palette is searched first, so a name
// there wins over what Color::Parse would make of the same text. The opacity scales the colour's
// own alpha: alpha 0.8 written with /0.5 ends at 0.4.
void ReadLeaf(Color& field, const Node& node, Reader& reader) {
  constexpr std::string_view kExpected = "a colour: \"#rrggbb\" in quotes or a name from the palette";
  const std::vector<std::string_view> parts = Split(reader.Scalar(node, kExpected), '/');
  const Color* named = reader.library.Settings().palette.Find(parts[0]);
  const std::optional<Color> color = named ? *named : Color::Parse(parts[0]);
  const std::optional<double> opacity = parts.size() > 1 ? ParseDouble(parts[1]) : 1.0;
  // The range is tested in the negative so that a NaN opacity, for which both comparisons are
  // false, fails as well.
  if (!color || !opacity || !(*opacity >= 0 && *opacity <= 1)) reader.Fail(node, kExpected);
  field = color->WithAlpha(color->a * static_cast<float>(*opacity));
}
Value SaveLeaf(const Color& field) {
  // Clamping keeps each part to two hex digits: 0.2 becomes 51, written 33, and 1.5 becomes 255,
  // written ff. Whatever lies outside 0 to 1 is lost on saving.
  const auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(field.r), byte(field.g), byte(field.b), byte(field.a));
}
void LoadLeaf(Color& field, const Value& value) {
  const std::optional<Color> color = Color::Parse(value.AsString());
  if (!color) ThrowUnloadable(typeid(Color));
  field = *color;
}

// A default mask stands for "all". Otherwise the bits are cleared and then set one by one: layers
// 2 and 5 give 4 + 32 = 36. Layer has to give 0 to 31 for the shift to be defined.
void ReadLeaf(LayerMask& field, const Node& node, Reader& reader) {
  field = {};
  if (node.IsWord("all")) return;
  field.bits = 0;
  for (const Node& item : reader.Items(node)) field.bits |= 1u << reader.Layer(item);
}
// Widened because the top bit does not fit an int32_t: a full mask is 4294967295.
Value SaveLeaf(const LayerMask& field) { return int64_t{field.bits}; }
void LoadLeaf(LayerMask& field, const Value& value) { field.bits = static_cast<uint32_t>(value.AsInt64()); }

void ReadLeaf(DateTime&, const Node& node, Reader& reader) { reader.Fail(node, "no value: dates are not authored"); }
Value SaveLeaf(const DateTime& field) { return field; }
void LoadLeaf(DateTime& field, const Value& value) { field = value.AsDate(); }

// Whole seconds: 90 is a minute and a half.
void ReadLeaf(TimeSpan& field, const Node& node, Reader& reader) {
  field = TimeSpan::FromSeconds(reader.Read<int32_t>(node));
}
Value SaveLeaf(const TimeSpan& field) { return field; }
void LoadLeaf(TimeSpan& field, const Value& value) { field = value.AsSpan(); }

void ReadLeaf(Value& field, const Node& node, Reader&) { field = ValueOf(node); }
Value SaveLeaf(const Value& field) { return field; }
void LoadLeaf(Value& field, const Value& value) { field = value; }

// A null pointer fails the cast and then the test below, and so ends as an empty Value.
Value SaveObject(const Object* object) {
  if (const auto* asset = dynamic_cast<const Asset*>(object)) return asset->Name();
  return object ? Value(object->Describe()) : Value();
}

Value SaveMembers(const Members& members, Enumerations enumerations) {
  Value::Map entries;
  for (const Field& field : members.fields) entries[std::string(field.name)] = field.Get(enumerations);
  return entries;
}

// Keys that match no field are passed over, and fields that the map lacks keep what they held
// before.
void LoadMembers(const Members& members, const Value& value) {
  for (const auto& [key, entry] : value.AsMap()) {
    if (const Field* field = members.Find(key)) field->Set(entry);
  }
}

// Value maps are keyed by text, so a whole number of either width is written in decimal: 7 becomes
// "7". A key that is neither number nor text gives an empty text.
std::string KeyText(const Value& key) {
  if (key.If<int32_t>() || key.If<int64_t>()) return std::to_string(key.AsInt64());
  return key.If<std::string>() ? key.AsString() : std::string();
}

// Undoes KeyText. With isNumber set, "7" becomes 7, while a text that is no number, such as an
// enumerator saved by name, stays a text.
Value KeyValue(const std::string& text, bool isNumber) {
  const std::optional<int64_t> number = isNumber ? ParseInt(text) : std::nullopt;
  return number ? Value(*number) : Value(text);
}

// Lets a key be read by its own type's codec as if it were a value. The line and file are kept so
// that a fault points at the entry.
Node KeyNode(const Node& entry) {
  return {.kind = Node::Kind::Scalar, .line = entry.line, .text = entry.key, .file = entry.file};
}

Value WrittenAsItIs(const Node& value, std::span<const std::string>, const Value&, Reader&) { return ValueOf(value); }

// With keys left, the first picks a field and that field's codec gets the rest. Without, the
// written fields are laid over the held ones: held {a: 1, b: 2} and written {b: 5} give {a: 1, b:
// 5}.
Value WrittenMembers(const Members& members, const Node& value, std::span<const std::string> keys, const Value& held,
                     Reader& reader) {
  if (!keys.empty()) {
    const Field* field = members.Find(keys[0]);
    return field ? field->codec->written(value, keys.subspan(1), held, reader) : ValueOf(value);
  }
  // A list gives fields by position. It may be shorter than the record but not longer, as its
  // index is used on the fields below.
  if (!(value.IsMap() || value.IsList()) || (value.IsList() && value.children.size() > members.fields.size())) {
    reader.Fail(value, "a map of fields");
  }
  const Value::Map* heldFields = held.If<Value::Map>();
  Value::Map fields = heldFields ? *heldFields : Value::Map{};
  for (size_t i = 0; i < value.children.size(); ++i) {
    const Node& entry = value.children[i];
    const Field& field = value.IsList() ? members.fields[i] : reader.FieldNamed(members, entry);
    // Left as it is, as reading leaves it.
    if (entry.IsNull()) continue;
    const std::string name(field.name);
    const Value* heldField = heldFields ? heldFields->Find(name) : nullptr;
    fields[name] = field.codec->written(entry, {}, heldField ? *heldField : Value(), reader);
  }
  return fields;
}

// The first key picks an element and is dropped, since the elements share one form. A whole list
// is not merged with the held one: the result has one item for each that is written.
Value WrittenItems(WrittenForm item, std::optional<size_t> count, const Node& value, std::span<const std::string> keys,
                   const Value& held, Reader& reader) {
  if (!keys.empty()) return item(value, keys.subspan(1), held, reader);
  if (count && (!value.IsList() || value.children.size() != *count))
    reader.Fail(value, fmt::format("a list of {}", *count));
  const Value::List* heldItems = held.If<Value::List>();
  Value::List items;
  for (const Node& each : reader.Items(value)) {
    // The size so far is the index of the item about to be added. With two items held and three
    // written, the third gets an empty Value.
    const bool isHeld = heldItems && items.size() < heldItems->size();
    items.push_back(item(each, {}, isHeld ? (*heldItems)[items.size()] : Value(), reader));
  }
  return items;
}

// An entry with no value is left out, as reading leaves it out, but its key is still read.
Value WrittenEntries(WrittenForm key, WrittenForm item, const Node& value, std::span<const std::string> keys,
                     const Value& held, Reader& reader) {
  if (!keys.empty()) return item(value, keys.subspan(1), held, reader);
  if (!value.IsMap()) reader.Fail(value, "a map");
  const Value::Map* heldEntries = held.If<Value::Map>();
  // Starts empty, unlike a record: held entries that are not written do not appear in the result.
  Value::Map entries;
  for (const Node& entry : value.children) {
    // The key is brought to the text that saving would give it, so that it can be looked up among
    // the held entries.
    const std::string name = KeyText(key(KeyNode(entry), {}, Value(), reader));
    if (entry.IsNull()) continue;
    const Value* heldEntry = heldEntries ? heldEntries->Find(name) : nullptr;
    entries[name] = item(entry, {}, heldEntry ? *heldEntry : Value(), reader);
  }
  return entries;
}

void ThrowUnloadable(const std::type_info& type) { throw ValueError("not a value for a " + ShortName(type)); }
void ThrowBadEnumerator(const std::type_info& type) { throw ValueError("no such " + ShortName(type)); }

}  // namespace Engine::Detail

namespace Engine {

// Works out a type from the spelling alone, as no field says which is meant: 12 gives an int32_t,
// 3000000000 an int64_t, 1.5 a double and yes a text.
Value ValueOf(const Node& node) {
  if (node.IsList()) {
    Value::List items;
    for (const Node& item : node.children) items.push_back(ValueOf(item));
    return items;
  }
  if (node.IsMap()) {
    Value::Map entries;
    for (const Node& entry : node.children) entries[entry.key] = ValueOf(entry);
    return entries;
  }
  if (node.IsNull()) return {};
  // Quotes settle it before the spelling is looked at, so a quoted "12" or "true" stays a text.
  if (node.isQuoted) return node.text;
  // YAML's other spellings of `~`.
  if (node.text == "null" || node.text == "Null" || node.text == "NULL") return {};
  if (node.text == "true" || node.text == "false") return node.text == "true";
  if (const auto whole = ParseInt(node.text)) {
    return std::in_range<int32_t>(*whole) ? Value(static_cast<int32_t>(*whole)) : Value(*whole);
  }
  // Whole numbers have been taken above, so 12 does not turn into a double.
  if (const auto number = ParseDouble(node.text)) return *number;
  return node.text;
}

}  // namespace Engine

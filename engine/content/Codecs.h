/*
 * Picks, at compile time, the rules for a field's type and hides the type behind a table of plain
 * functions over void*. CodecOf<T> wraps the matching FieldCodec, and the codecs of containers
 * call CodecOf for what they hold, so nested types work by recursion. Read goes from content to
 * field, Save from field to Value, Load back again, and Written from content to the Value to
 * compare with a saved one. Members::Method and Members::Property build on the same rules to bind
 * a call with its argument and to expose values and events.
 */
#pragma once

#include "engine/content/Reader.h"

// How each kind of field is read, saved and loaded. Included through Reader.h.
namespace Engine {

namespace Detail {

// The field is taken by non-const reference, so there are no conversions: a short or an unsigned
// does not count as a leaf. The overloads must be declared ahead of the Leaf concept, because
// argument-dependent lookup searches Engine for Node and Reader but not Detail.
#define DECLARE_LEAF_CODEC(Type)                                \
  void ReadLeaf(Type& field, const Node& node, Reader& reader); \
  Value SaveLeaf(const Type& field);                            \
  void LoadLeaf(Type& field, const Value& value)
DECLARE_LEAF_CODEC(bool);
DECLARE_LEAF_CODEC(int32_t);
DECLARE_LEAF_CODEC(int64_t);
DECLARE_LEAF_CODEC(float);
DECLARE_LEAF_CODEC(double);
DECLARE_LEAF_CODEC(std::string);
DECLARE_LEAF_CODEC(Vec2);
DECLARE_LEAF_CODEC(Vec3);
DECLARE_LEAF_CODEC(Vec4);
DECLARE_LEAF_CODEC(Quat);
DECLARE_LEAF_CODEC(Color);
DECLARE_LEAF_CODEC(Rect);
DECLARE_LEAF_CODEC(LayerMask);
DECLARE_LEAF_CODEC(DateTime);
DECLARE_LEAF_CODEC(TimeSpan);
DECLARE_LEAF_CODEC(Value);
#undef DECLARE_LEAF_CODEC

Value SaveObject(const Object* object);
Value SaveMembers(const Members& members, Enumerations enumerations);
void LoadMembers(const Members& members, const Value& value);
std::string KeyText(const Value& key);
Value KeyValue(const std::string& text, bool isNumber);
Node KeyNode(const Node& entry);
// Marked as not returning, so callers can go on to use the value that they have just checked.
[[noreturn]] void ThrowUnloadable(const std::type_info& type);
[[noreturn]] void ThrowBadEnumerator(const std::type_info& type);

// What a value written as content writes it stands for, as Codec::written gives it.
using WrittenForm = decltype(Codec::written);
// Ignores the keys and the held value; it takes them to fit WrittenForm.
Value WrittenAsItIs(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader);
Value WrittenMembers(const Members& members, const Node& value, std::span<const std::string> keys, const Value& held,
                     Reader& reader);
/// `count` is the length of a list that has one.
Value WrittenItems(WrittenForm item, std::optional<size_t> count, const Node& value, std::span<const std::string> keys,
                   const Value& held, Reader& reader);
Value WrittenEntries(WrittenForm key, WrittenForm item, const Node& value, std::span<const std::string> keys,
                     const Value& held, Reader& reader);

template <class T>
concept Leaf = requires(T& field, const Node& node, Reader& reader) {
  ReadLeaf(field, node, reader);
};

// Tested ahead of the other kinds when reading, so a record or leaf that also has a Read method is
// read by that method.
template <class T>
concept SelfReading = requires(T& field, const Node& node, Reader& reader) {
  field.Read(node, reader);
};

// An enumeration without an EnumTable is told apart here, so that Shown can pass it over instead
// of failing to compile.
template <class T>
inline constexpr bool kIsNamedEnumeration = std::is_enum_v<T>&& requires(T value) {
  EnumTable(value);
};

/// Leaves, enumerations, records and types that read themselves.
template <class T>
struct FieldCodec {
  // The order of the branches decides for a type that fits several. The last one turns an
  // unsupported type into a readable compile error.
  static void Read(T& field, const Node& node, Reader& reader) {
    if constexpr (SelfReading<T>) {
      field.Read(node, reader);
    } else if constexpr (std::is_enum_v<T>) {
      const auto [names, values] = EnumTable(field);
      // Names and values run in parallel, so the position that Choice finds picks the enumerator,
      // whatever its number is.
      field = values[reader.Choice(node, names)];
    } else if constexpr (Reflected<T>) {
      reader.ReadFields(MembersOfRecord(field), node);
    } else {
      static_assert(Leaf<T>, "this type cannot be a field: give it RECORD(...) or a Read method");
      ReadLeaf(field, node, reader);
    }
  }

  // A type that reads itself but is neither a record nor a leaf has no saved form and gives an
  // empty Value.
  static Value Save(const T& field, Enumerations enumerations) {
    if constexpr (std::is_same_v<T, AssetReference>) {
      return field.address;
    } else if constexpr (std::is_enum_v<T>) {
      const std::string_view name = enumerations == Enumerations::ByName ? NameOf(field) : std::string_view();
      // A value without a name in the table is saved as its number, even when names were asked
      // for.
      return name.empty() ? Value(static_cast<int32_t>(field)) : Value(std::string(name));
    } else if constexpr (Reflected<T>) {
      return SaveMembers(MembersOfRecord(field), enumerations);
    } else if constexpr (Leaf<T>) {
      return SaveLeaf(field);
    } else {
      return {};
    }
  }

  // Takes back either form that Save gives an enumerator: a text is matched against the names,
  // anything else against the numbers. Only values in the table are accepted, so a number outside
  // it throws.
  static void Load(T& field, const Value& value) {
    if constexpr (std::is_same_v<T, AssetReference>) {
      field.address = value.AsString();
    } else if constexpr (std::is_enum_v<T>) {
      for (const T candidate : EnumTable(field).second) {
        const auto* name = value.If<std::string>();
        if (name ? NameOf(candidate) == *name : static_cast<int>(candidate) == value.AsInt()) {
          field = candidate;
          return;
        }
      }
      ThrowBadEnumerator(typeid(T));
    } else if constexpr (Reflected<T>) {
      LoadMembers(MembersOfRecord(field), value);
    } else if constexpr (Leaf<T>) {
      LoadLeaf(field, value);
    } else {
      ThrowUnloadable(typeid(T));
    }
  }

  // A record field by field; any other type as it reads, and the parts that keys name, such as a colour's, as plain
  // numbers. A date is not authored: it is a text written as a date.
  static Value Written(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader) {
    if constexpr (Reflected<T> && !SelfReading<T>) {
      // Made just to list the fields and their codecs; its default values do not reach the result.
      const T record{};
      return WrittenMembers(MembersOfRecord(record), value, keys, held, reader);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return WrittenAsItIs(value, keys, held, reader);
    } else if constexpr (!(std::is_enum_v<T> || Reflected<T> || Leaf<T> || std::is_same_v<T, AssetReference>)) {
      // Save gives it no form, and so nothing that a value could be found equal or unequal to.
      reader.Fail(value, "no value: a " + ShortName(typeid(T)) + " shows none to compare with");
    } else {
      // Keys here point inside a single value, whose parts have no codec of their own.
      if (!keys.empty()) return WrittenAsItIs(value, keys, held, reader);
      // Reading and then saving brings every spelling to one form: 2 written for a Vec3 becomes
      // (2, 2, 2) and then the list [2, 2, 2], equal to what the field itself saves as.
      T field{};
      Read(field, value, reader);
      return Save(field, Enumerations::ByName);
    }
  }
};

// A plain pointer does not own its asset and is not told when it goes, which is why other objects
// need a Handle.
template <class T>
struct FieldCodec<T*> {
  using Target = std::remove_const_t<T>;
  static_assert(std::is_base_of_v<Asset, T>, "only assets are held by plain pointer: use Handle<T>");

  static void Read(T*& field, const Node& node, Reader& reader) {
    // The probe tells the search which type is wanted. The static_cast below does no check of its
    // own and relies on the object found being of that type.
    const TypeProbe probe = TypeProbe::Of<Target>();
    field = static_cast<T*>(std::is_base_of_v<Channel, T> ? reader.FindChannel(&node, {}, node, probe)
                                                          : reader.FindAsset(node, probe));
  }
  // Stands in for Read when content gives the field no value. A channel is then looked up by the
  // field's name, while any other asset is required. The void* must point to a T*, as it does for
  // the other codec functions.
  static void Unset(void* field, std::string_view name, const Node& owner, Reader& reader) {
    if constexpr (std::is_base_of_v<Channel, T>) {
      *static_cast<T**>(field) = static_cast<T*>(reader.FindChannel(nullptr, name, owner, TypeProbe::Of<Target>()));
    } else {
      // There is no node for a value that was not written, so the fault is placed at the owner's
      // line.
      reader.Fail(Node{.line = owner.line, .file = owner.file}, "the name of a " + ShortName(typeid(T)));
    }
  }
  static Value Save(T* field, Enumerations) { return SaveObject(field); }
  static void Load(T*& field, const Value& value) {
    T* asset = Assets::Find<Target>(value.AsString());
    // Tested before the assignment, so an unknown name leaves the field pointing where it did.
    if (!asset) ThrowUnloadable(typeid(T));
    field = asset;
  }
  /// An asset by its name, which is what it shows as; none as null.
  static Value Written(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader) {
    if (!keys.empty() || value.IsNull() || value.IsWord("none")) return WrittenAsItIs(value, keys, held, reader);
    T* field = nullptr;
    // The asset is looked up, not just its text copied, so a wrong name fails here and the result
    // is the name that Save gives.
    Read(field, value, reader);
    return Save(field, Enumerations::ByName);
  }
};

// T may be an asset or something in the scene, and its base class decides where a name is searched
// for.
template <class T>
struct FieldCodec<Handle<T>> {
  static void Read(Handle<T>& field, const Node& node, Reader& reader) {
    const TypeProbe probe = TypeProbe::Of<std::remove_const_t<T>>();
    if (node.IsWord("none")) {
      field = nullptr;
    } else {
      field = static_cast<T*>(std::is_base_of_v<Asset, T> ? reader.FindAsset(node, probe)
                                                          : reader.FindInScene(node, probe));
    }
  }
  // T need not derive from Object, as with an interface, so the cast looks at the object itself.
  // An empty handle, or an object that is no Object, is saved as null.
  static Value Save(const Handle<T>& field, Enumerations) {
    return SaveObject(dynamic_cast<const Object*>(field.Get()));
  }
  // Only null can be loaded. The description that Save writes for an object is for showing and is
  // not turned back into a reference.
  static void Load(Handle<T>& field, const Value& value) {
    if (!value.IsNone()) ThrowUnloadable(typeid(T));
    field = nullptr;
  }
  // Nothing is looked up in the scene: the reference stays as the content spells it.
  static constexpr WrittenForm Written = WrittenAsItIs;
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& field, const Node& node, Reader& reader) {
    // Cleared first, so "none" leaves it empty and any other value is read into a fresh T, not
    // over the old one.
    field.reset();
    if (!node.IsWord("none")) reader.Read(field.emplace(), node);
  }
  static Value Save(const std::optional<T>& field, Enumerations enumerations) {
    return field ? ToValue(*field, enumerations) : Value();
  }
  static void Load(std::optional<T>& field, const Value& value) {
    field.reset();
    if (!value.IsNone()) CodecOf<T>().load(&field.emplace(), value);
  }
  // Both null and "none" become null, the form in which Save gives an empty optional. Keys point
  // inside the value, so they go on to the codec of T.
  static Value Written(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader) {
    if (keys.empty() && (value.IsNull() || value.IsWord("none"))) return {};
    return CodecOf<T>().written(value, keys, held, reader);
  }
};

template <class List>
Value SaveList(const List& list, Enumerations enumerations) {
  Value::List items;
  // The element type is spelled out because a std::vector<bool> yields proxy objects; the
  // conversion gives ToValue a real bool.
  for (const typename List::value_type& item : list) items.push_back(ToValue(item, enumerations));
  return items;
}

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& field, const Node& node, Reader& reader) {
    const std::span<const Node> items = reader.Items(node);
    // The elements of a std::vector<bool> have no address, so they cannot be read in place.
    if constexpr (std::is_same_v<T, bool>) {
      field.clear();
      for (const Node& item : items) field.push_back(reader.Read<bool>(item));
    } else {
      // Built anew rather than resized, so that an item's omitted fields get their defaults and
      // not what the old item at that index held.
      field = std::vector<T>(items.size());
      for (size_t i = 0; i < items.size(); ++i) reader.Read(field[i], items[i]);
    }
  }
  static Value Save(const std::vector<T>& field, Enumerations enumerations) { return SaveList(field, enumerations); }
  static Value Written(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader) {
    return WrittenItems(CodecOf<T>().written, std::nullopt, value, keys, held, reader);
  }
  static void Load(std::vector<T>& field, const Value& value) {
    const Value::List& items = value.AsList();
    // Loaded on the side and moved in at the end: if an item throws, the field keeps its old list.
    std::vector<T> loaded(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        loaded[i] = items[i].AsBool();
      } else {
        CodecOf<T>().load(&loaded[i], items[i]);
      }
    }
    field = std::move(loaded);
  }
};

// The length is part of the type, so a list of any other length is refused. Items are read and
// loaded in place, so a record among them keeps the fields that are not written.
template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(std::array<T, N>& field, const Node& node, Reader& reader) {
    if (!node.IsList() || node.children.size() != N) reader.Fail(node, "a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) reader.Read(field[i], node.children[i]);
  }
  static Value Save(const std::array<T, N>& field, Enumerations enumerations) { return SaveList(field, enumerations); }
  static void Load(std::array<T, N>& field, const Value& value) {
    if (value.AsList().size() != N) ThrowUnloadable(typeid(field));
    for (size_t i = 0; i < N; ++i) CodecOf<T>().load(&field[i], value.AsList()[i]);
  }
  static Value Written(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader) {
    return WrittenItems(CodecOf<T>().written, N, value, keys, held, reader);
  }
};

/// A view of a list that another owns, such as a summary's: shown as a list, and neither authored nor loaded.
template <class T>
struct FieldCodec<std::span<T>> {
  static void Read(std::span<T>&, const Node& node, Reader& reader) {
    reader.Fail(node, "no value: a view of another's list is not authored");
  }
  static Value Save(const std::span<T>& field, Enumerations enumerations) { return SaveList(field, enumerations); }
  static void Load(std::span<T>& field, const Value&) { ThrowUnloadable(typeid(field)); }
  static Value Written(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader) {
    // A view is often of const items; the const is dropped because Written has to read into an
    // item of its own.
    return WrittenItems(CodecOf<std::remove_const_t<T>>().written, std::nullopt, value, keys, held, reader);
  }
};

template <class Key, class T>
struct FieldCodec<OrderedMap<Key, T>> {
  static void Read(OrderedMap<Key, T>& field, const Node& node, Reader& reader) {
    if (!node.IsMap()) reader.Fail(node, "a map");
    field.clear();
    for (const Node& entry : node.children) {
      // The key is read by its own codec, so it can be an enumerator or a number. An entry without
      // a value is skipped before its key is read, and a map that names a key twice reads both
      // values into one item.
      if (!entry.IsNull()) reader.Read(field[reader.Read<Key>(KeyNode(entry))], entry);
    }
  }
  static Value Save(const OrderedMap<Key, T>& field, Enumerations enumerations) {
    Value::Map entries;
    // Keys become text. An enumerator appears under its name or as its number, such as "2",
    // depending on enumerations.
    for (const auto& [key, item] : field) entries[KeyText(ToValue(key, enumerations))] = ToValue(item, enumerations);
    return entries;
  }
  static void Load(OrderedMap<Key, T>& field, const Value& value) {
    OrderedMap<Key, T> loaded;
    for (const auto& [key, item] : value.AsMap()) {
      // A key type that may have been saved as a number is turned back into one where the text
      // allows: "2" becomes 2 and is matched by number, while a name stays a text and is matched
      // by name. A std::string key of "2" stays a text.
      const Value keyValue = KeyValue(key, std::is_integral_v<Key> || std::is_enum_v<Key>);
      CodecOf<T>().load(&loaded[FromValue<Key>(keyValue)], item);
    }
    // Replaces the old entries in one step, after all have loaded.
    field = std::move(loaded);
  }
  static Value Written(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader) {
    return WrittenEntries(CodecOf<Key>().written, CodecOf<T>().written, value, keys, held, reader);
  }
};

/// Whether CodecOf<T> exists.
template <class T>
struct IsStorable : std::bool_constant<Leaf<T> || SelfReading<T> || std::is_enum_v<T> || Reflected<T>> {};
// Asked before CodecOf is, because the codec of a pointer to anything but an asset does not
// compile.
template <class T>
struct IsStorable<T*> : std::is_base_of<Asset, T> {};
template <class T>
struct IsStorable<Handle<T>> : std::true_type {};
// A container can be stored when what it holds can; this and the ones below recurse until they
// reach a plain type.
template <class T>
struct IsStorable<std::optional<T>> : IsStorable<T> {};
template <class T>
struct IsStorable<std::vector<T>> : IsStorable<T> {};
template <class T, size_t N>
struct IsStorable<std::array<T, N>> : IsStorable<T> {};
template <class T>
struct IsStorable<std::span<T>> : IsStorable<T> {};
// Just the item type is asked about, but the key needs a codec as well, since the map's codec uses
// it.
template <class Key, class T>
struct IsStorable<OrderedMap<Key, T>> : IsStorable<T> {};

/// How an argument is held once it has been read: an object by Handle, a view as a string.
template <class Argument>
using Stored = std::conditional_t<
    std::is_pointer_v<std::decay_t<Argument>>, Handle<std::remove_pointer_t<std::decay_t<Argument>>>,
    std::conditional_t<std::is_same_v<std::decay_t<Argument>, std::string_view>, std::string, std::decay_t<Argument>>>;

// Gives the argument in the form a method takes: the pointer inside a handle, otherwise the stored
// value itself.
template <class T>
decltype(auto) Passed(T& stored) {
  if constexpr (requires { stored.Get(); }) {
    return stored.Get();
  } else {
    // The parentheses make decltype(auto) give a reference; without them the value would be
    // copied.
    return (stored);
  }
}

// Polymorphic, because Shown uses dynamic_cast to find the Object behind the pointer.
template <class T>
inline constexpr bool kIsObjectPointer =
    std::is_pointer_v<T>&& std::is_polymorphic_v<std::remove_cv_t<std::remove_pointer_t<T>>>;
/// Whether Shown gives T a form, rather than null.
template <class T>
inline constexpr bool kHasShownForm = kIsNamedEnumeration<T> || kIsObjectPointer<T> || IsStorable<T>::value;

/// A value as tests see it: enumerators by name, assets by name, other objects by path, records field by field. Null
/// for what has no form, such as a callback.
template <class T>
Value Shown(const T& value) {
  // Pointers are handled ahead of storable types, so that an object in the scene, which has no
  // codec as a plain pointer, still shows as its description.
  if constexpr (kIsNamedEnumeration<T>) {
    return std::string(NameOf(value));
  } else if constexpr (kIsObjectPointer<T>) {
    return SaveObject(dynamic_cast<const Object*>(value));
  } else if constexpr (IsStorable<T>::value) {
    return ToValue(value, Enumerations::ByName);
  } else {
    return {};
  }
}

/// The codec's Written of T, or null for a type that has no codec.
template <class T>
WrittenForm WrittenFormOf() {
  // This can be null for a type that Shown does give a form, such as a plain pointer to an object
  // in the scene.
  if constexpr (IsStorable<T>::value) {
    return CodecOf<T>().written;
  } else {
    return nullptr;
  }
}

template <class T>
constexpr decltype(Codec::unset) UnsetHandler() {
  // Only plain pointers have a rule for being left out; for other types the entry in the codec is
  // null.
  if constexpr (std::is_pointer_v<T>) {
    return &FieldCodec<T>::Unset;
  } else {
    return nullptr;
  }
}

}  // namespace Detail

// One constant table for each type, living as long as the program, so a pointer to it can be kept.
// The void* handed to its functions must point to exactly a T, as nothing checks it.
template <class T>
const Codec& CodecOf() {
  using Rules = Detail::FieldCodec<T>;
  // The initialisers follow the order of Codec's members: read, unset, save, load, written. The
  // lambdas capture nothing, which lets them become plain function pointers.
  static constexpr Codec kCodec{
      [](void* field, const Node& node, Reader& reader) { Rules::Read(*static_cast<T*>(field), node, reader); },
      Detail::UnsetHandler<T>(),
      [](const void* field, Enumerations enumerations) {
        return Rules::Save(*static_cast<const T*>(field), enumerations);
      },
      [](void* field, const Value& value) { Rules::Load(*static_cast<T*>(field), value); },
      [](const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader) {
        return Rules::Written(value, keys, held, reader);
      },
  };
  return kCodec;
}

// Binds a method by name to the argument that content gives it, and does nothing unless this name
// is wanted with an argument.
template <class Self, class Class, class Result, class Argument>
void Members::Method(std::string_view name, Self* self, Result (Class::*method)(Argument)) {
  if (!Wants(name, true)) return;
  // The argument is read now and kept in the closure, so a bad one fails while binding and not at
  // the call. For CardSelected(2), 2 is parsed once and passed on each call. A string_view
  // parameter is kept as a std::string, which holds the text for later calls. The closure keeps
  // self as a bare pointer, so the object must outlive it.
  bound = [self, method, value = reader->Read<Detail::Stored<Argument>>(*argument)] { (self->*method)(value); };
}

// Accepts a member function, a data member or a callable that needs no object. Nothing is listed
// while a method is being looked for.
template <class Self, class Getter>
void Members::Property(std::string_view name, Self* self, Getter getter) {
  if (!wantsProperties || !wantedMethod.empty()) return;
  // This reference lasts only until the list grows again, so the property is filled in before
  // anything else is added.
  Engine::Property& property = properties.emplace_back(Engine::Property{.name = name});
  if constexpr (std::is_member_function_pointer_v<Getter>) {
    // The getter runs whenever the property is asked for, so the value is current. The object has
    // to be alive then, as it is held by a bare pointer.
    property.get = [self, getter] { return Detail::Shown((self->*getter)()); };
    // References and const are stripped, so a getter that returns const std::string& uses the
    // codec of std::string.
    property.written = Detail::WrittenFormOf<std::decay_t<decltype((self->*getter)())>>();
  } else if constexpr (std::is_member_object_pointer_v<Getter>) {
    auto& member = self->*getter;
    // A member with a Raise method counts as an event: it has no value to get, so it is observed
    // instead.
    if constexpr (requires { &std::remove_reference_t<decltype(member)>::Raise; }) {
      // Capturing the reference refers to the member itself, not to the local name, so it stays
      // good while the object lives.
      property.observe = [&member](Tracked& owner, PayloadSink sink) {
        // Each raise hands the sink a list of the shown arguments, an empty one if the event
        // carries none. The subscription is made in the name of the owner passed in.
        member.Add(&owner,
                   [sink = std::move(sink)](const auto&... args) { sink(Value::List{Detail::Shown(args)...}); });
      };
    } else {
      property.get = [&member] { return Detail::Shown(member); };
      property.written = Detail::WrittenFormOf<std::decay_t<decltype(member)>>();
    }
  } else {
    property.get = [getter] { return Detail::Shown(getter()); };
    property.written = Detail::WrittenFormOf<std::decay_t<decltype(getter())>>();
  }
}

}  // namespace Engine

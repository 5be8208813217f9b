#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/Node.h"
#include "engine/core/Channel.h"
#include "engine/core/Value.h"

// Turns content into fields, and fields into Values and back. A field may be a bool, int, int64_t, float, double,
// string, Vec2/3/4, Quat (Euler degrees), Color, LayerMask, an enumeration with ENUM_NAMES, a record, a pointer to an
// asset, a Handle, a vector, array, optional or OrderedMap of these, or any type with `Read(const Node&, Reader&)`.
namespace Engine {

class ContentLibrary;
class ObjectScope;
class Reader;

/// How a field written as a Value gives an enumeration: by number, or by name, so that what is kept keeps its meaning
/// when the enumeration's names are reordered. A value with no name of its own keeps its number either way, and
/// loading takes both forms.
enum class Enumerations { ByNumber, ByName };

/// How fields of one C++ type are handled.
struct Codec {
  void (*read)(void* field, const Node& node, Reader& reader);
  /// For a field that content did not mention; null when it just keeps its default.
  void (*unset)(void* field, std::string_view name, const Node& owner, Reader& reader);
  Value (*save)(const void* field, Enumerations enumerations);
  void (*load)(void* field, const Value& value);
  /// What `value`, written as content writes a value of this type, stands for, as `save` gives it with enumerators by
  /// name, so that it compares with what a field holds: read as reading reads it, failing through the reader where
  /// reading would, with nothing set and no object looked up, whose name stays as it is written. With `keys`, a value
  /// of the part of this type that they name (a record's field, a map's key or a list's index each). A record written
  /// in part is `held`, the value that it is to compare with, with the fields that it names as written, as `set` leaves
  /// a field; an item of a list or a map is matched with the item of `held` at its place.
  Value (*written)(const Node& value, std::span<const std::string> keys, const Value& held, Reader& reader);
};

/// One reflected field of one instance.
struct Field {
  /// Content may leave out a leading underscore.
  bool IsCalled(std::string_view key) const { return name == key || (name[0] == '_' && name.substr(1) == key); }
  Value Get(Enumerations enumerations = Enumerations::ByNumber) const { return codec->save(address, enumerations); }
  /// Throws ValueError for the wrong shape or range.
  void Set(const Value& value) const { codec->load(address, value); }

  std::string_view name;
  void* address;
  const Codec* codec;
};

using PayloadSink = std::function<void(const Value::List&)>;

/// Something that only code sets, which tests read beside the fields: a value, or an event to listen to.
struct Property {
  std::string_view name;
  std::function<Value()> get;  ///< Null for an event.
  /// As the codec's of the type that `get` gives; null for a type with no codec.
  decltype(Codec::written) written = nullptr;
  /// For an event: hands the sink each raise's arguments for as long as the owner lives.
  std::function<void(Tracked& owner, PayloadSink sink)> observe;
};

template <class T>
const Codec& CodecOf();

/// The visitor of REFLECT lists: collects an instance's fields, and binds one of its methods when asked to.
class Members {
 public:
  template <class... Types>
  void Fields(std::string_view names, Types&... members) {
    if (!wantedMethod.empty()) return;
    const Field unnamed[] = {Field{{}, &members, &CodecOf<Types>()}...};
    AddFields(names, unnamed);
  }

  template <class Self, class Function>
  requires std::is_invocable_v<Function, Self*>
  void Method(std::string_view name, Self* self, Function method) {
    if (Wants(name, false)) bound = [self, method] { (self->*method)(); };
  }

  template <class Self, class Class, class Result, class Argument>
  void Method(std::string_view name, Self* self, Result (Class::*method)(Argument));

  /// A method with no argument, a static function, a member or an event.
  template <class Self, class Getter>
  void Property(std::string_view name, Self* self, Getter getter);

  const Field* Find(std::string_view key) const;
  const Engine::Property* FindProperty(std::string_view key) const;

  std::vector<Field> fields;
  /// Collected only when `wantsProperties` is set, as loading has no use for them.
  std::vector<Engine::Property> properties;
  bool wantsProperties = false;

  /// When set, no fields are collected.
  std::string_view wantedMethod;
  const Node* argument = nullptr;
  Reader* reader = nullptr;
  Action bound;  ///< The wanted method with its argument, when the instance has it.

 private:
  void AddFields(std::string_view names, std::span<const Field> unnamed);
  bool Wants(std::string_view name, bool takesArgument) const;
};

template <class T>
concept Reflected = requires(T& value, Members& members) {
  Reflector::Visit(value, members);
};

template <Reflected T>
Members MembersOfRecord(const T& record) {
  Members members;
  Reflector::Visit(const_cast<T&>(record), members);
  return members;
}

/// Reads the fields of one asset or component, resolving the names that they mention.
class Reader {
 public:
  /// `where` names what is being read; faults are appended to `errors`.
  Reader(ContentLibrary& library, std::vector<std::string>& errors, std::string where,
         const ObjectScope* scope = nullptr);

  template <class T>
  void Read(T& field, const Node& node) {
    CodecOf<T>().read(&field, node, *this);
  }
  template <class T>
  T Read(const Node& node) {
    T value{};
    Read(value, node);
    return value;
  }

  /// Reads a map by field name, or a list in the fields' order. Each faulty field is reported; the rest are read.
  void ReadFields(const Members& members, const Node& node);

  /// Reads named entries and leaves the other fields alone.
  void ReadEntries(const Members& members, std::span<const Node> entries);
  /// The field that a map's entry names; throws ContentError, naming the fields there are, for none.
  const Field& FieldNamed(const Members& members, const Node& entry) const;

  /// Gives up on the present field: "expected <expected>, found <the node>". `missing` is the name that fits nothing,
  /// when that is the fault: it may follow from a file that could not be read.
  [[noreturn]] void Fail(const Node& node, std::string_view expected, std::string_view missing = {}) const;
  /// Throws a ContentError with every fault reported so far, a line each, if there is one.
  void ThrowFaults() const;
  size_t FaultCount() const { return _errors.size(); }

  const std::string& Scalar(const Node& node, std::string_view expected) const;
  /// A list's items; anything else counts as a list of one.
  std::span<const Node> Items(const Node& node) const;
  size_t Choice(const Node& node, std::string_view names) const;
  int Layer(const Node& node) const;
  void* FindAsset(const Node& node, Detail::TypeProbe probe);
  void* FindChannel(const Node* node, std::string_view fieldName, const Node& owner, Detail::TypeProbe probe);
  void* FindInScene(const Node& node, Detail::TypeProbe probe) const;
  /// Binds "Target.Method(argument)".
  Action BindCall(const Node& node);

  ContentLibrary& library;
  /// Without a scope, names of objects are looked up by path in the loaded scenes; for what tests write.
  bool searchesLoadedScenes = false;

 private:
  void ReadField(const Field& field, const Node* node, const Node& owner);

  std::string Message(const Node& node, std::string_view problem) const;
  std::string UnknownField(const Members& members, const Node& entry) const;
  [[noreturn]] void Throw(std::string message, std::string_view missing) const;
  SceneObject* FindObject(const Node& node, std::string_view path) const;

  std::vector<std::string>& _errors;
  std::string _where;
  std::string _fieldPath;
  const ObjectScope* _scope;
};

/// Content as plain data, each scalar typed by how it looks.
Value ValueOf(const Node& node);

/// A field or record as a Value. Records become maps, enumerations numbers or names as asked, map keys text, and
/// objects their names.
template <class T>
Value ToValue(const T& field, Enumerations enumerations = Enumerations::ByNumber) {
  return CodecOf<T>().save(&field, enumerations);
}

/// The reverse, for plain data. Entries that the map lacks keep their defaults; a wrong shape throws ValueError.
template <class T>
T FromValue(const Value& value) {
  T field{};
  CodecOf<T>().load(&field, value);
  return field;
}

}  // namespace Engine

#include "engine/content/Codecs.h"

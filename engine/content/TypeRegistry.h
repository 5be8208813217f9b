#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/content/Reader.h"

namespace Engine {

template <class T>
T& PerRun();

/// What is known of one component or asset type.
struct TypeInfo {
  std::string name;        ///< As content writes it.
  std::string dottedName;  ///< With its namespaces.
  /// The dotted names of the classes above it that REFLECT names, nearest first, whether registered or not.
  std::vector<std::string> bases;
  bool isComponent = false;
  Object* (*create)() = nullptr;
  void (*visit)(Object&, Members&) = nullptr;
  /// For a notification channel: calls the sink with each raise's payload for as long as the owner lives.
  void (*observe)(Object&, Tracked* owner, PayloadSink sink) = nullptr;
  /// For a channel whose arguments content can write: reads them, raises it, and gives a request's answer as a Value.
  /// Throws ContentError for a wrong argument.
  Value (*raise)(Object&, std::span<const Node> arguments, Reader& reader) = nullptr;
  /// For a type that is no Object, of which a run has one: visits that one.
  void (*visitInstance)(Members&) = nullptr;
};

/// The types that content can name. Each feature adds its own in one function: `types.Add<Door, DoorTypeSO>();`
class TypeRegistry {
 public:
  template <class... Types>
  void Add() {
    (AddAs<Types>({}), ...);
  }

  /// For a class template's instance, or one of two types with the same name.
  template <class T>
  void AddAs(std::string_view name) {
    TypeInfo& info = Insert(typeid(T), name);
    std::vector<const std::type_info*> bases;
    Reflector::AddBases<T>(bases);
    for (const std::type_info* base : bases) info.bases.push_back(DottedName(*base));
    info.isComponent = std::is_base_of_v<Component, T>;
    info.create = []() -> Object* { return new T(); };
    info.visit = [](Object& object, Members& members) {
      Reflector::Visit(static_cast<T&>(object), members);
      if constexpr (requires { typename T::Payload; }) VisitRaise(static_cast<T&>(object), members);
    };
    if constexpr (requires { typename T::Payload; }) {
      info.observe = [](Object& object, Tracked* owner, PayloadSink sink) {
        Observe(static_cast<T&>(object), owner, std::move(sink));
      };
    }
    if constexpr (std::is_base_of_v<Channel, T>) {
      if constexpr (requires(T & channel) { SetRaise(info, channel); }) {
        info.raise = [](Object& object, std::span<const Node> arguments, Reader& reader) {
          return Raise(static_cast<T&>(object), arguments, reader);
        };
      }
    }
  }

  /// For a plain object of which each run has one, PerRun<T>(), so that tests can read its properties.
  template <class T>
  void AddSingleton(std::string_view name = {}) {
    Insert(typeid(T), name).visitInstance = [](Members& members) { Reflector::Visit(PerRun<T>(), members); };
  }

  /// A property for tests to read of every object of type T that T's own list cannot hold, as working it out takes what
  /// lies above T's folder: `types.AddProperty<Transform>("ScreenPoint", ...)` in the camera's.
  template <class T, class Getter>
  void AddProperty(std::string_view name, Getter getter) {
    _addedProperties.push_back({typeid(T), std::string(name),
                                [getter](Object& object) { return Detail::Shown(getter(static_cast<T&>(object))); }});
  }

  /// By name, or by the dotted name or a tail of it that begins after a dot; several when the name is ambiguous.
  std::vector<const TypeInfo*> Find(std::string_view name) const;
  /// Whether a type is named so, as Find takes names, or one of its bases is, by the same rule.
  static bool IsA(const TypeInfo& type, std::string_view name);
  const TypeInfo* Find(const std::type_info& type) const;
  const std::deque<TypeInfo>& All() const { return _types; }

  /// Adds an object's members; nothing for a type that is not registered.
  void Visit(Object& object, Members& members) const;

 private:
  template <class T>
  static constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

  template <class... Args>
  static void VisitRaise(EventChannel<Args...>& channel, Members& members) {
    if constexpr (sizeof...(Args) <= 1 && (kIsPlain<std::decay_t<Args>> && ...)) {
      members.Method("RaiseEvent", &channel, &EventChannel<Args...>::RaiseEvent);
    }
  }

  template <class... Args>
  static void Observe(EventChannel<Args...>& channel, Tracked* owner, PayloadSink sink) {
    channel.onRaiseEvent.Add(owner, [sink](Args&... args) { sink(Value::List{Detail::Shown(args)...}); });
  }

  template <class... Args>
  static constexpr bool kCanRead = ((Detail::IsStorable<Detail::Stored<Args>>::value &&
                                     std::is_default_constructible_v<Detail::Stored<Args>>)&&...);

  // Only declared: they tell which channels content can raise.
  template <class... Args>
  requires kCanRead<Args...>
  static void SetRaise(TypeInfo&, EventChannel<Args...>&);
  template <class Result, class... Args>
  requires kCanRead<Args...>
  static void SetRaise(TypeInfo&, RequestChannel<Result, Args...>&);

  /// What an answer that may be missing holds.
  template <class T>
  struct Optional {
    using Type = T;
  };
  template <class T>
  struct Optional<std::optional<T>> {
    using Type = T;
  };

  template <class Result, class... Args, class Target>
  static Value RaiseWith(Target& channel, std::span<const Node> arguments, Reader& reader) {
    if (arguments.size() != sizeof...(Args)) {
      throw ContentError(channel.Name() + " takes " + std::to_string(sizeof...(Args)) + " arguments, not " +
                         std::to_string(arguments.size()));
    }
    std::tuple<Detail::Stored<Args>...> values;
    std::apply(
        [&](auto&... value) {
          [[maybe_unused]] size_t i = 0;
          (reader.Read(value, arguments[i++]), ...);
        },
        values);
    reader.ThrowFaults();
    return std::apply(
        [&](auto&... value) -> Value {
          if constexpr (std::is_void_v<Result>) {
            channel.RaiseEvent(Detail::Passed(value)...);
            return {};
          } else {
            return Detail::Shown(channel.RaiseEvent(Detail::Passed(value)...));
          }
        },
        values);
  }
  template <class... Args>
  static Value Raise(EventChannel<Args...>& channel, std::span<const Node> arguments, Reader& reader) {
    return RaiseWith<void, Args...>(channel, arguments, reader);
  }
  /// Refuses, before asking, a request whose answer would show as null whatever it held.
  template <class Result, class... Args>
  static Value Raise(RequestChannel<Result, Args...>& channel, std::span<const Node> arguments, Reader& reader) {
    if constexpr (!Detail::kHasShownForm<Result>) {
      throw ContentError("cannot show what " + channel.Name() + " answers: its type, " +
                         ShortName(typeid(typename Optional<Result>::Type)) + ", has no form to show it in");
    }
    return RaiseWith<Result, Args...>(channel, arguments, reader);
  }

  TypeInfo& Insert(const std::type_info& type, std::string_view name);

  struct AddedProperty {
    std::type_index type;
    std::string name;
    std::function<Value(Object&)> get;
  };

  std::deque<TypeInfo> _types;
  /// A deque, as the members that tests read keep views of the names.
  std::deque<AddedProperty> _addedProperties;
  std::unordered_map<std::type_index, const TypeInfo*> _byType;
  std::unordered_multimap<std::string_view, const TypeInfo*> _byName;
};

/// The reflected fields of a component or asset of the running program.
Members MembersOf(Object& object);

}  // namespace Engine

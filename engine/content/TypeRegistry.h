#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/content/Reader.h"

namespace Engine {

using PayloadSink = std::function<void(const Value::List&)>;

/// What is known of one component or asset type.
struct TypeInfo {
  std::string name;        ///< As content writes it.
  std::string dottedName;  ///< With its namespaces.
  bool isComponent = false;
  Object* (*create)() = nullptr;
  void (*visit)(Object&, Members&) = nullptr;
  /// For a notification channel: calls the sink with each raise's payload for as long as the owner lives.
  void (*observe)(Object&, Tracked* owner, PayloadSink sink) = nullptr;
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
  }

  /// By name, or by any tail of the dotted name; several when the name is ambiguous.
  std::vector<const TypeInfo*> Find(std::string_view name) const;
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

  template <class T>
  static Value Shown(const T& argument) {
    if constexpr (kIsPlain<T>) {
      return ToValue(argument);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(argument);
    } else if constexpr (std::is_convertible_v<const T&, const Object*>) {
      return Detail::SaveObject(argument);
    } else {
      return {};
    }
  }

  template <class... Args>
  static void Observe(EventChannel<Args...>& channel, Tracked* owner, PayloadSink sink) {
    channel.onRaiseEvent.Add(owner, [sink](Args&... args) { sink(Value::List{Shown(args)...}); });
  }

  TypeInfo& Insert(const std::type_info& type, std::string_view name);

  std::deque<TypeInfo> _types;
  std::unordered_map<std::type_index, const TypeInfo*> _byType;
  std::unordered_multimap<std::string_view, const TypeInfo*> _byName;
};

/// The reflected fields of a component or asset of the running program.
Members MembersOf(Object& object);

}  // namespace Engine

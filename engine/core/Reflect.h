#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// Reaches the member list that REFLECT declares, wherever in a class it stands.
struct Reflector {
  template <class T, class Visitor>
  static auto Visit(T& self, Visitor& visitor) -> decltype(self.VisitMembers(visitor)) {
    self.VisitMembers(visitor);
  }

  /// Adds the classes above T that REFLECT names, nearest first: the base that T's own list names, or the nearest
  /// class above it with a list when T has none, and so on up.
  template <class T>
  static void AddBases(std::vector<const std::type_info*>& bases) {
    if constexpr (requires { typename T::ReflectedClass; }) {
      using Listed = typename T::ReflectedClass;
      if constexpr (!std::is_same_v<Listed, T>) {
        bases.push_back(&typeid(Listed));
        AddBases<Listed>(bases);
      } else if constexpr (!std::is_void_v<typename T::ReflectedBase>) {
        bases.push_back(&typeid(typename T::ReflectedBase));
        AddBases<typename T::ReflectedBase>(bases);
      }
    }
  }
};

/// "Trevanik.Settings.GeneralSettings" for Trevanik::Settings::GeneralSettings.
std::string DottedName(const std::type_info& type);
/// "GeneralSettings" for the same.
std::string ShortName(const std::type_info& type);

/// The entry at `index` of a stringified macro argument list such as "Simple, Bounty"; empty past its end.
std::string_view NameAt(std::string_view names, size_t index);

/// The name of an enumerator listed by ENUM_NAMES; empty for any other value.
template <class Enum>
std::string_view NameOf(Enum value) {
  const auto [names, values] = EnumTable(value);
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == value) return NameAt(names, i);
  }
  return {};
}

}  // namespace Engine

/// Lists what content may set and call: `REFLECT(Door, Component, FIELDS(_speed, _onOpened), METHODS(Open))`, and what
/// only code sets but tests may read: `PROPERTIES(IsOpen, onOpened)`, each a method with no argument, a static
/// function, a member or an event. A class with nothing to list needs none. The list is compiled only where the type is
/// registered, so field types may be forward-declared here.
#define REFLECT(Class, Base, ...)                                                              \
  friend struct ::Engine::Reflector;                                                           \
  using ReflectedClass = Class;                                                                \
  using ReflectedBase = Base;                                                                  \
  template <class Visitor>                                                                     \
  void VisitMembers(Visitor& visitor) {                                                        \
    using Self [[maybe_unused]] = Class;                                                       \
    ::Engine::Reflector::Visit(static_cast<Base&>(*this), visitor) __VA_OPT__(, ) __VA_ARGS__; \
  }

/// REFLECT for a plain struct with no base: `RECORD(FIELDS(currency, price))`.
#define RECORD(...)                     \
  friend struct ::Engine::Reflector;    \
  template <class Visitor>              \
  void VisitMembers(Visitor& visitor) { \
    __VA_ARGS__;                        \
  }

/// REFLECT for a class whose bases list nothing.
#define REFLECT_ROOT(Class, ...)         \
  friend struct ::Engine::Reflector;     \
  using ReflectedClass = Class;          \
  using ReflectedBase = void;            \
  template <class Visitor>               \
  void VisitMembers(Visitor& visitor) {  \
    using Self [[maybe_unused]] = Class; \
    __VA_ARGS__;                         \
  }

#define FIELDS(...) visitor.Fields(#__VA_ARGS__, __VA_ARGS__)

/// Up to 16 methods, none overloaded, each taking nothing or one argument.
#define METHODS(...) REFLECT_RESCAN(REFLECT_EACH(Method, __VA_ARGS__))
/// Up to 16, none overloaded.
#define PROPERTIES(...) REFLECT_RESCAN(REFLECT_EACH(Property, __VA_ARGS__))
#define REFLECT_EACH(kind, name, ...) \
  visitor.kind(#name, this, &Self::name) __VA_OPT__(, REFLECT_MORE REFLECT_PARENS(kind, __VA_ARGS__))
#define REFLECT_MORE() REFLECT_EACH
#define REFLECT_PARENS ()
#define REFLECT_RESCAN(...) REFLECT_RESCAN4(REFLECT_RESCAN4(REFLECT_RESCAN4(REFLECT_RESCAN4(__VA_ARGS__))))
#define REFLECT_RESCAN4(...) REFLECT_RESCAN1(REFLECT_RESCAN1(REFLECT_RESCAN1(__VA_ARGS__)))
#define REFLECT_RESCAN1(...) __VA_ARGS__

/// Lets content name an enumeration's values: `ENUM_NAMES(LevelType, Simple, Bounty);` in the enumeration's namespace.
#define ENUM_NAMES(Enum, ...)                                                            \
  inline std::pair<std::string_view, std::span<const Enum>> EnumTable(Enum /*lookup*/) { \
    using enum Enum;                                                                     \
    static constexpr Enum kValues[] = {__VA_ARGS__};                                     \
    return {#__VA_ARGS__, kValues};                                                      \
  }                                                                                      \
  static_assert(true)

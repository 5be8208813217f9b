/*
 * Turns compiler type names and stringified macro lists into readable names.
 */
#include "engine/core/Reflect.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Text.h"

namespace Engine {

std::string DottedName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free; it is null on failure.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string ShortName(const std::type_info& type) {
  const std::string dotted = DottedName(type);
  // The search runs backwards from the first '<', so "A.Box<B.C>" gives "Box<B.C>".
  return dotted.substr(dotted.rfind('.', dotted.find('<')) + 1);
}

std::string_view NameAt(std::string_view names, size_t index) {
  const std::vector<std::string_view> all = Split(names, ',');
  return index < all.size() ? Trimmed(all[index]) : std::string_view();
}

}  // namespace Engine

#pragma once

#include "engine/core/Value.h"

namespace Engine {

/// What becomes of bytes after the end of the value.
enum class Trailing { Refused, Ignored };

/// CBOR that keeps the exact kind of every leaf. Throws ValueError, naming where it lies, for a value that FromBinary
/// would refuse: a date outside the years that it holds, a map of too many keys, containers nested too deep.
std::string ToBinary(const Value& value);
/// Throws ValueError for bytes that ToBinary did not make, whatever they are.
Value FromBinary(std::string_view bytes, Trailing trailing = Trailing::Refused);

}  // namespace Engine

#pragma once

#include "engine/core/Value.h"

namespace Engine {

/// What becomes of bytes after the end of the value.
enum class Trailing { Refused, Ignored };

/// CBOR that keeps the exact kind of every leaf.
std::string ToBinary(const Value& value);
/// Throws ValueError for bytes that ToBinary did not make, whatever they are.
Value FromBinary(std::string_view bytes, Trailing trailing = Trailing::Refused);

}  // namespace Engine

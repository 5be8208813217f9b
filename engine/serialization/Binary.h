#pragma once

#include "engine/core/Value.h"

namespace Engine {

/// CBOR that keeps the exact kind of every leaf.
std::string ToBinary(const Value& value);
/// Throws ValueError for bytes that ToBinary did not make, whatever they are.
Value FromBinary(std::string_view bytes);

}  // namespace Engine

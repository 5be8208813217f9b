#pragma once

#include "engine/core/Value.h"

namespace Engine {

/// Dates become text and spans seconds: JSON does not give them back as they were. Throws ValueError, naming where it
/// lies, for a value that FromJson would refuse: a map of too many keys, containers nested too deep.
std::string ToJson(const Value& value);
/// Keys keep their order. An integer is 32 bits wide where it fits, and any other number a double. Throws ValueError
/// for text that is malformed or nested unreasonably deep.
Value FromJson(std::string_view text);

}  // namespace Engine

#pragma once

#include "engine/core/Value.h"

namespace Engine {

std::string ToJson(const Value& value);

}  // namespace Engine

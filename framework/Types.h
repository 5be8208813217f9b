#pragma once

#include "framework/Framework.h"

namespace Trevanik {

/// Registers every component and asset type of the framework.
void RegisterTypes(TypeRegistry& types);

// Each of these is in the Types.cpp of its feature's folder.

}  // namespace Trevanik

#pragma once

#include "engine/Engine.h"

namespace OrvalleGames {
using namespace Engine;
}  // namespace OrvalleGames

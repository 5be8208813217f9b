#pragma once

#include "engine/Engine.h"

namespace OrvalleGames {

using namespace Engine;

// What every module stands on is visible to all of them.
namespace Backends {}
namespace KobbinModule {}
namespace Utilities {}
namespace Drimble {
namespace Managers {}
namespace Utilities {}
}  // namespace Drimble
using namespace OrvalleGames::Backends;
using namespace OrvalleGames::KobbinModule;
using namespace OrvalleGames::Utilities;
using namespace Drimble;
using namespace Drimble::Managers;
using namespace Drimble::Utilities;

}  // namespace OrvalleGames

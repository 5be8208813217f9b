#pragma once

#include "framework/Framework.h"

// The features that the rest of the game builds on are visible throughout Kestrum without qualification.
// clang-format off
namespace Trevanik::Kestrum {
namespace Combats {}  using namespace Combats;
namespace Commands {} using namespace Commands;
namespace Humans {}   using namespace Humans;
namespace Units {}    using namespace Units;
namespace Util {}     using namespace Util;
namespace Weapons {}  using namespace Weapons;
}  // namespace Trevanik::Kestrum
// clang-format on

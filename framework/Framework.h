#pragma once

#include "engine/Engine.h"

// The engine and the libraries that every feature speaks are visible throughout Trevanik without qualification.
// clang-format off
namespace Trevanik {
using namespace Engine;
namespace CommandSystem {}      using namespace CommandSystem;
namespace Currency {}           using namespace Currency;
namespace GFASystem {}          using namespace GFASystem;
namespace InventorySystem {}    using namespace InventorySystem;
namespace SaveSystem {}         using namespace SaveSystem;
namespace SceneLoadSystem {}    using namespace SceneLoadSystem;
namespace Source {}             using namespace Source;
namespace StatSystem {}         using namespace StatSystem;
namespace StateMachineSystem {} using namespace StateMachineSystem;
namespace Teams {}              using namespace Teams;
namespace TKUtility {}          using namespace TKUtility;
}  // namespace Trevanik
// clang-format on

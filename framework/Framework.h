#pragma once

#include "engine/Engine.h"
#include "framework/events/Channels.h"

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
namespace Settings {}           using namespace Settings;
namespace Source {}             using namespace Source;
namespace StatSystem {}         using namespace StatSystem;
namespace StateMachineSystem {} using namespace StateMachineSystem;
namespace Teams {}              using namespace Teams;
namespace TKUtility {}          using namespace TKUtility;
namespace TKUtility::Status {}               using namespace TKUtility::Status;
namespace TKUtility::UI {}                   using namespace TKUtility::UI;
namespace AudioVibrationSystem::Audio {}     using namespace AudioVibrationSystem::Audio;
namespace AudioVibrationSystem::Manager {}   using namespace AudioVibrationSystem::Manager;
namespace AudioVibrationSystem::Vibration {} using namespace AudioVibrationSystem::Vibration;
}  // namespace Trevanik
// clang-format on

/*
 * Adds the HUD's types to the type registry, in groups that roughly follow the widgets' headers.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/hud/AimPointUI.h"
#include "game/ui/hud/HealthHud.h"
#include "game/ui/hud/LevelCanvas.h"
#include "game/ui/hud/LevelCounters.h"
#include "game/ui/hud/LevelTexts.h"
#include "game/ui/hud/WeaponHud.h"
#include "game/ui/panels/FailPanel.h"
#include "game/ui/popups/Notices.h"
#include "game/ui/popups/UnitMarkers.h"

namespace Trevanik::Kestrum {

void RegisterHudTypes(TypeRegistry& types) {
  using namespace UI;
  types.Add<LevelCanvasController, LevelCanvasCameraController, InGamePanelController>();
  // FightControlsUIController is declared in WeaponHud.h, although the rest of that header's
  // components are added two lines further down.
  types.Add<AimPointUIController, AimPointReleaseCatcher, WeaponButtonUIController, FightControlsUIController>();
  types.Add<PlayerHealthUIController, PlayerHealthUIFeedbackManager, CameraBloodEffectController, AlertUIController>();
  types.Add<PlayerBulletUIController, ReloadingUIController, TapToReloadController, PlayerWeaponChangeUIController>();
  types.Add<LevelUnitIconController, UnitUIController, UnitUINode, LevelUnitIconControllerEventChannelSO,
            SpriteEventChannelSO, SpriteReturnEventChannelSO>();
  // Covers the concrete components of LevelTexts.h. Two of them, LevelReadyCalls and
  // ItemStackTracerUIController, derive from LevelTypeListener and InventoryItemStackTracer, which
  // are not added in this function.
  types.Add<LevelTextController, LevelReadyCalls, UnitIntroductionUIController, UnitIntroductionUIShower,
            UnitIntroductionUIHider, ItemStackTracerUIController>();
}

}  // namespace Trevanik::Kestrum

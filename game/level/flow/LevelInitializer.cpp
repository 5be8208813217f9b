/*
 * Sets up the player, announces the level over its channels, then waits before fading in and
 * telling the subclass that play begins. The routine's handle is shared with the load listeners,
 * which use it to cancel that wait.
 */
#include "game/level/flow/LevelInitializer.h"

#include "game/level/analytics/EventBusiness.h"

namespace Trevanik::Kestrum::Level {
namespace {
constexpr float kFadeInSeconds = 0.5f;
}

void LevelInitializer::OnEnable() {
  Listen(_onCurrentLevelTypeRequested, &LevelInitializer::GetLevelType);
  Listen(_canCinematicWorkOnLevel, [this] { return _cinematicCanWork; });
  Listen(_onLevelLoad, [this] { _announcement.Stop(); });
  Listen(_onMainMenuLoad, [this] { _announcement.Stop(); });
}

void LevelInitializer::Initialize(bool /*firstTime*/) {
  // The player is placed before the ready event goes out; a level may also have no player loader.
  if (_playerLoader) _playerLoader->SetupUnit();
  _announcement = StartRoutine(AnnounceLevel());
}

Routine LevelInitializer::AnnounceLevel() {
  _onLevelTypeUpdated->RaiseEvent(GetLevelType());
  _onLevelCanvasRefresh->RaiseEvent();
  _onSettingsCanvasRefresh->RaiseEvent();
  _onRefreshAlertSystem->RaiseEvent();
  _onLevelReady->RaiseEvent();
  co_await RealSeconds(kSecondsBeforePlay);
  _fadeChannel->FadeIn(kFadeInSeconds);
  OnPlayBegins();
}

void SimpleLevelInitializer::OnPlayBegins() {
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance()) events->levelEventBusiness->LevelStart();
}

}  // namespace Trevanik::Kestrum::Level

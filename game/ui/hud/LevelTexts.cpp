/*
 * Puts the level's number on screen, runs the calls that fit the level's type, and times a boss's
 * introduction. The introduction's text and duration arrive on an event channel and pass through
 * the shower, which shows the text and leaves the timed hiding to the hider.
 */
#include "game/ui/hud/LevelTexts.h"

namespace Trevanik::Kestrum::UI {

void LevelTextController::Open() {
  // Index 0 shows as "Level 1".
  SetText(SaturatingAdd(_onLevelIndexRequested->RaiseEvent(), 1));
  _levelTextGO->SetActive(true);
}

void LevelReadyCalls::OnEnable() {
  Listen(_onLevelTypeUpdated, &LevelTypeListener::SetLevelType);
  Listen(_onLevelReady, [this] { (_levelType == LevelType::Simple ? _simple : _bounty).Raise(); });
}

void UnitIntroductionUIHider::HideDirectly() {
  _hiding.Stop();
  _introductionUIGO->SetActive(false);
}

void UnitIntroductionUIHider::HideInTime(float totalTime) {
  // Drops the pending hide of an earlier introduction. Otherwise a new one shown 2 s into a 3 s
  // introduction would vanish after 1 s.
  _hiding.Stop();
  _hiding = After(Seconds(totalTime), this, &UnitIntroductionUIHider::HideDirectly);
}

void UnitIntroductionUIShower::ShowDirectly(const std::string& text, float totalTime) {
  _introductionText->text = text;
  _introductionUIGO->SetActive(true);
  _hider->HideInTime(totalTime);
}

void UnitIntroductionUIController::OnEnable() {
  Listen(_onUnitIntroductionUIShow,
         [this](const std::string& text, float totalTime) { _introductionUIShower->ShowDirectly(text, totalTime); });
}

}  // namespace Trevanik::Kestrum::UI

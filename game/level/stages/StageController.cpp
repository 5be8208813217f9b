/*
 * Keeps a level's place among its stages as one number, the count of completed ones, which is also
 * the index of the running or next stage. Stage events move that count, while event channels let
 * other code ask about the current stage, load its units or test whether certain deaths would end
 * the level. A counter component on the same object follows weapon switches and reports them to
 * analytics as a stage completes.
 */
#include "game/level/stages/StageController.h"

#include "engine/content/ContentCheck.h"
#include "game/level/analytics/EventBusiness.h"
#include "game/level/stages/LevelActions.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::GFAs::Stages {

void StageWeaponSwitchCounter::OnEnable() {
  Listen(_onPlayerWeaponChange, [this] { _counter.Add(1); });
}

void StageWeaponSwitchCounter::OnStageStart() {
  _stageStarted = true;
  _counter.Refresh();
}

void StageWeaponSwitchCounter::OnStageComplete(int stageNumber) {
  const auto* events = EventHelpers::EventBusinessHandler::Instance();
  // The exchange comes first, so the flag is cleared even without an analytics handler, and a
  // completion with no start before it reports nothing.
  if (!std::exchange(_stageStarted, false) || !events) return;
  const ItemTypeSO* weaponType = _onPlayerEquippedWeaponItemTypeRequested->RaiseEvent();
  events->stageEventBusiness->OnStageComplete(stageNumber, weaponType ? weaponType->eventName : "", _counter.Value());
}

void StageController::Awake() {
  _stageWeaponSwitchCounter = GetComponent<StageWeaponSwitchCounter>();
  if (_stages.empty()) {
    for (Stage* stage : object().GetComponentsInChildren<Stage>()) _stages.push_back(stage);
  }
  for (Stage* stage : _stages) {
    ListenForLife(stage->onStageStart, &StageController::OnStageStart);
    ListenForLife(stage->onStageComplete, &StageController::OnStageComplete);
  }
}

void StageController::OnEnable() {
  Listen(_onStageUnitLoad, &StageController::LoadStageUnits);
  Listen(_onCurrentStageRequested, &StageController::CurrentStage);
  Listen(_onCurrentStageIndexRequested, &StageController::CompletedStageCount);
  Listen(_onAliveUnitsOnStageRequested,
         [this] { return CurrentStage() ? CurrentStage()->AllAliveUnits() : UnitList(); });
  Listen(_onCurrentPhaseOfStageRequested, [this] { return CurrentStage() ? CurrentStage()->CurrentPhase() : nullptr; });
  Listen(_areThoseSourcesDeathWillCompleteTheStagesInLevelRequested, &StageController::WouldDeathsCompleteLevel);
}

Stage* StageController::CurrentStage() const {
  // With three stages, counts 0 to 2 are used as they are and 3 is clamped to 2, so the last stage
  // still answers after it is complete.
  return _stages.empty() ? nullptr : _stages[std::min(_completedStageCount, TotalStageCount() - 1)].Get();
}

UnitLoaderList StageController::GetAllUnitLoaders() const {
  UnitLoaderList all;
  for (const Stage* stage : _stages) {
    for (UnitLoader* loader : stage->GetAllUnitLoaders()) all.push_back(loader);
  }
  return all;
}

void StageController::LoadStageUnits() {
  // Not clamped like CurrentStage: once all stages are complete the count is past the end, and
  // nothing is loaded again.
  if (IsIndexOf(_stages, _completedStageCount)) _stages[_completedStageCount]->LoadAllUnits();
}

void StageController::OnStageStart(Stage* stage) {
  _onStageStart->RaiseEvent(stage);
  if (_stageWeaponSwitchCounter) _stageWeaponSwitchCounter->OnStageStart();
}

void StageController::OnStageComplete(Stage* /*stage*/) {
  // Raised before the report, so that the first stage is reported as number 1.
  ++_completedStageCount;
  if (_stageWeaponSwitchCounter) _stageWeaponSwitchCounter->OnStageComplete(_completedStageCount);
}

bool StageController::WouldDeathsCompleteLevel(const std::vector<ISource*>& sources) const {
  // With no stages, 0 is not 0 + 1, so the test stops before CurrentStage could give null.
  if (sources.empty() || !IsThisLastStage() || !CurrentStage()->IsInLastPhase()) return false;
  const UnitList alive = CurrentStage()->AllAliveUnits();
  return std::all_of(alive.begin(), alive.end(), [&](Unit* unit) { return Contains(sources, unit); });
}

void StageController::Validate(ContentCheck& check) const {
  if (!_stages.empty()) return;
  bool areUnitsLoaded = false;
  for (GameFlowAction* action : object().GetComponentsInChildren<GameFlowAction>()) {
    if (dynamic_cast<TriggerUnitLoadAndSetTarget*>(action)) areUnitsLoaded = true;
    if (!dynamic_cast<Stage*>(action)) continue;
    // Taking the flag back makes each loading step vouch for one stage: in the order load, stage,
    // stage, the second stage fails the check.
    check.Require(std::exchange(areUnitsLoaded, false), "_stages",
                  "a TriggerUnitLoadAndSetTarget before " + action->object().name + ", or it never ends");
  }
}

}  // namespace Trevanik::Kestrum::GFAs::Stages

/*
 * Ends a stage once two flags are set, in either order: one when its own units are dead, one when
 * its phases are complete. The handler that comes second calls the finisher, whose event leads to
 * CompleteAction. The stage's units may be loaded before StartAction, so their listener is in
 * place from Awake.
 */
#include "game/level/stages/Stage.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::Kestrum::GFAs::Stages {

void Stage::Awake() {
  onStageCreate.Raise(this);
  ListenForLife(_stagePhaseController->onAllPhasesComplete, &Stage::OnAllPhasesComplete);
  ListenForLife(_stageUnitLoader->onAllUnitsLoaded, &Stage::OnStageUnitsLoaded);
}

void Stage::StartAction() {
  if (_refreshAlertStatusOnStart) _onRefreshAlertSystem->RaiseEvent();
  GameFlowAction::StartAction();
  Listen(_stageFinisher->onStageFinishComplete, &Stage::CompleteAction);
  _stagePhaseController->StartFirstPhase();
  onStageStart.Raise(this);
}

void Stage::CompleteAction() {
  StopListening();
  onStageComplete.Raise(this);
  GameFlowAction::CompleteAction();
}

void Stage::OnStageUnitsLoaded() {
  // Zero here means that the group was empty, held only props or died while others were loading.
  // No further death would come, so the units count as killed at once.
  if (_stageUnitLoader->UnitCount() == 0) return OnAllUnitsKilled();
  Listen(_stageUnitLoader->onAllUnitsKilled, &Stage::OnAllUnitsKilled);
}

void Stage::OnAllUnitsKilled() {
  _allUnitsKilled = true;
  if (_allPhasesCompleted) _stageFinisher->FinishStage();
}

void Stage::OnAllPhasesComplete() {
  _allPhasesCompleted = true;
  if (_allUnitsKilled) _stageFinisher->FinishStage();
}

UnitList Stage::AllAliveUnits() const {
  // A copy, so that adding the phase's units leaves the loader's own list alone.
  UnitList units = _stageUnitLoader->GetUnits();
  if (const PhaseOfStage* phase = CurrentPhase()) {
    units.insert(units.end(), phase->GetUnits().begin(), phase->GetUnits().end());
  }
  return units;
}

UnitLoaderList Stage::GetAllUnitLoaders() const {
  UnitLoaderList all;
  for (const PhaseOfStage* phase : _stagePhaseController->PhasesOfStage()) {
    for (UnitLoader* loader : phase->GetAllUnitLoaders()) all.push_back(loader);
  }
  for (UnitLoader* loader : _stageUnitLoader->UnitLoaders()) all.push_back(loader);
  return all;
}

void Stage::Validate(ContentCheck& check) const {
  check.Require(_stageUnitLoader, "_stageUnitLoader", "the stage's unit group, even an empty one");
  check.Require(_stagePhaseController, "_stagePhaseController", "the stage's phases");
  check.Require(_stageFinisher, "_stageFinisher", "a StageFinisher");
}

}  // namespace Trevanik::Kestrum::GFAs::Stages

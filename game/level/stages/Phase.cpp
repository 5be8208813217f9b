/*
 * Takes a stage through its phases one at a time. StagePhaseController starts the phase at its
 * index; the phase moves the player, loads units, activates its conditions and counts those
 * fulfilled. The last one starts the finisher's wait, whose end raises onPhaseCompleted, and the
 * controller then steps to the next phase or reports that all are complete.
 */
#include "game/level/stages/Phase.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/Children.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/combat/player/PlayerUnit.h"

namespace Trevanik::Kestrum::GFAs::Stages {

using Conditions::ConditionABS;

void PhaseOfStageFinisher::StartFinishing() {
  _wait.Stop();
  _wait = After(Seconds(_timeToWait), this, &PhaseOfStageFinisher::EndOfStageFinisher);
}

void PhaseOfStageFinisher::EndOfStageFinisher() {
  // A direct call may come in the middle of the wait; stopping the timer keeps completion from
  // being raised twice.
  _wait.Stop();
  onPhaseOfStageFinishComplete.Raise();
}

void PhaseOfStage::Awake() {
  _phaseOfStageFinisher = GetComponent<PhaseOfStageFinisher>();
  ListenForLife(_phaseOfStageFinisher->onPhaseOfStageFinishComplete, [this] { onPhaseCompleted.Raise(this); });
}

void PhaseOfStage::StartPhase() {
  if (PlayerUnit* player = _onPlayerUnitRequested->RaiseEvent()) {
    player->playerStateMachine->MoveAndEnterNextFightArea(_playerFightArea);
  }
  // Loaded before the conditions are activated, because those read unit counts and loaded units.
  _phaseUnitLoader->LoadAllUnits();
  if (_conditions.empty()) TriggerPhaseFinish();
  // Walks a copy, so conditions registered or removed during Activate do not disturb the loop.
  for (ConditionABS* condition : std::vector(_conditions)) {
    // Subscribed first, as Activate may fulfil the condition on the spot.
    Listen(condition->onConditionFullfilled, &PhaseOfStage::OnConditionFullfilled);
    condition->Activate();
  }
  onPhaseStarted.Raise(this);
}

void PhaseOfStage::RegisterCondition(ConditionABS* condition) {
  if (AddUnique(_conditions, condition)) Listen(condition->onConditionFullfilled, &PhaseOfStage::OnConditionFullfilled);
}

void PhaseOfStage::UnregisterCondition(ConditionABS* condition) {
  RemoveFirst(_conditions, condition);
  Unlisten(condition->onConditionFullfilled, &PhaseOfStage::OnConditionFullfilled);
}

void PhaseOfStage::OnConditionFullfilled(ConditionABS* /*condition*/) {
  // With two conditions the first call compares 1 with 2 and waits; the second compares 2 with 2
  // and starts the finish.
  if (++_conditionIndex >= Count(_conditions)) TriggerPhaseFinish();
}

void PhaseOfStage::Validate(ContentCheck& check) const {
  check.Require(GetComponent<PhaseOfStageFinisher>(), "finisher", "a PhaseOfStageFinisher on the same object");
  check.Require(_phaseUnitLoader, "_phaseUnitLoader", "the phase's unit group, even an empty one");
  check.Require(_playerFightArea && _playerFightArea->cameraPoint && _playerFightArea->cameraLookAtPoint,
                "_playerFightArea", "a fight area with camera points");
}

std::vector<Handle<PhaseOfStage>> StagePhaseController::PhasesOfStage() const {
  return ListedOrChildren(_phasesOfStage, *this);
}

PhaseOfStage* StagePhaseController::CurrentPhase() const {
  const auto phases = PhasesOfStage();
  return IsIndexOf(phases, _phaseOfStageIndex) ? phases[_phaseOfStageIndex].Get() : nullptr;
}

void StagePhaseController::StartFirstPhase() {
  _phaseOfStageIndex = 0;
  StartCurrentPhase();
}

void StagePhaseController::StartCurrentPhase() {
  PhaseOfStage* phase = CurrentPhase();
  // Reached past the last phase, and also at once for a stage without phases.
  if (!phase) return OnCompleteAllPhases();
  Listen(phase->onPhaseCompleted, &StagePhaseController::OnPhaseCompleted);
  phase->StartPhase();
}

void StagePhaseController::OnPhaseCompleted(PhaseOfStage* phase) {
  // Dropped before moving on, so a finished phase that raises completion again cannot advance the
  // index.
  Unlisten(phase->onPhaseCompleted, &StagePhaseController::OnPhaseCompleted);
  ++_phaseOfStageIndex;
  StartCurrentPhase();
}

}  // namespace Trevanik::Kestrum::GFAs::Stages

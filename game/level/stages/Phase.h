#pragma once

#include "game/level/stages/Condition.h"
#include "game/level/stages/SimpleUnitLoader.h"

namespace Trevanik::Kestrum::Humans {
struct PlayerUnitReturnEventChannelSO;
}

namespace Trevanik::Kestrum::GFAs::Stages {

/// The breath between a phase's goal being met and the next phase.
class PhaseOfStageFinisher : public Component {
 public:
  void StartFinishing();
  /// Ends the wait at once.
  void EndOfStageFinisher();

  Event<> onPhaseOfStageFinishComplete;

 private:
  float _timeToWait = 1;
  RoutineHandle _wait;

  REFLECT(PhaseOfStageFinisher, Component, FIELDS(_timeToWait), METHODS(EndOfStageFinisher))
};

/// Sends the player to one fight area, loads the units to be fought there, and waits for its conditions.
class PhaseOfStage : public Component, public Conditions::IConditionListener {
 public:
  void StartPhase();
  void TriggerPhaseFinish() { _phaseOfStageFinisher->StartFinishing(); }

  void RegisterCondition(Conditions::ConditionABS* condition) override;
  void UnregisterCondition(Conditions::ConditionABS* condition) override;
  void OnConditionFullfilled(Conditions::ConditionABS* condition) override;

  FightArea* PlayerFightArea() const { return _playerFightArea; }
  const UnitList& GetUnits() const { return _phaseUnitLoader->GetUnits(); }
  UnitLoaderList GetAllUnitLoaders() const { return _phaseUnitLoader->UnitLoaders(); }

  void Validate(ContentCheck& check) const override;

  Event<PhaseOfStage*> onPhaseStarted;
  Event<PhaseOfStage*> onPhaseCompleted;

 private:
  void Awake() override;

  std::vector<Handle<Conditions::ConditionABS>> _conditions;
  Handle<FightArea> _playerFightArea;
  Handle<PhaseUnitLoader> _phaseUnitLoader;
  PlayerUnitReturnEventChannelSO* _onPlayerUnitRequested = nullptr;
  Handle<PhaseOfStageFinisher> _phaseOfStageFinisher;
  int _conditionIndex = 0;

  REFLECT(PhaseOfStage, Component, FIELDS(_conditions, _playerFightArea, _phaseUnitLoader, _onPlayerUnitRequested),
          METHODS(TriggerPhaseFinish))
};

/// Runs the phases of a stage in order.
class StagePhaseController : public Component {
 public:
  void StartFirstPhase();
  void OnCompleteAllPhases() { onAllPhasesComplete.Raise(); }

  std::vector<Handle<PhaseOfStage>> PhasesOfStage() const;
  /// Null once the last phase is over.
  PhaseOfStage* CurrentPhase() const;
  bool IsThisLastPhase() const { return Count(PhasesOfStage()) == _phaseOfStageIndex + 1; }

  Event<> onAllPhasesComplete;

 private:
  void StartCurrentPhase();
  void OnPhaseCompleted(PhaseOfStage* phase);

  std::vector<Handle<PhaseOfStage>> _phasesOfStage;  ///< Those on the children when content lists none.
  int _phaseOfStageIndex = 0;

  REFLECT(StagePhaseController, Component, FIELDS(_phasesOfStage), METHODS(OnCompleteAllPhases))
};

EVENT_CHANNEL(PhaseOfStageEventChannelSO, PhaseOfStage*);
REQUEST_CHANNEL(PhaseOfStageReturnEventChannelSO, PhaseOfStage*);

}  // namespace Trevanik::Kestrum::GFAs::Stages

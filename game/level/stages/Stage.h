#pragma once

#include "framework/flow/GameFlowAction.h"
#include "game/level/stages/Phase.h"

namespace Trevanik::Kestrum::GFAs::Stages {

/// Ends a stage whose goals are met.
class StageFinisher : public Component {
 public:
  void FinishStage() { onStageFinishComplete.Raise(); }

  Event<> onStageFinishComplete;

  REFLECT(StageFinisher, Component, METHODS(FinishStage))
};

/// A step of a level's script that is over when all its phases are and all its own units are dead. It does not load
/// those units itself: without a TriggerUnitLoadAndSetTarget before it, it never ends.
class Stage : public GameFlowAction {
 public:
  void StartAction() override;
  void CompleteAction() override;
  void LoadAllUnits() { _stageUnitLoader->LoadAllUnits(); }

  PhaseOfStage* CurrentPhase() const { return _stagePhaseController->CurrentPhase(); }
  bool IsInLastPhase() const { return _stagePhaseController->IsThisLastPhase(); }
  /// The stage's own living units, then those of the current phase.
  UnitList AllAliveUnits() const;
  /// The loaders of each phase, then the stage's own.
  UnitLoaderList GetAllUnitLoaders() const;

  void Validate(ContentCheck& check) const override;

  Event<Stage*> onStageCreate;
  Event<Stage*> onStageStart;
  Event<Stage*> onStageComplete;

 private:
  void Awake() override;
  void OnStageUnitsLoaded();
  void OnAllUnitsKilled();
  void OnAllPhasesComplete();

  Handle<StageUnitLoader> _stageUnitLoader;
  Handle<StagePhaseController> _stagePhaseController;
  Handle<StageFinisher> _stageFinisher;
  bool _refreshAlertStatusOnStart = false;
  VoidEventChannelSO* _onRefreshAlertSystem = nullptr;
  bool _allUnitsKilled = false;
  bool _allPhasesCompleted = false;

  REFLECT(Stage, GameFlowAction,
          FIELDS(_stageUnitLoader, _stagePhaseController, _stageFinisher, _refreshAlertStatusOnStart,
                 _onRefreshAlertSystem),
          METHODS(LoadAllUnits))
};

EVENT_CHANNEL(StageEventChannelSO, Stage*);
REQUEST_CHANNEL(StageReturnEventChannelSO, Stage*);

}  // namespace Trevanik::Kestrum::GFAs::Stages

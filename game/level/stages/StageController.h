#pragma once

#include "framework/items/ItemSO.h"
#include "game/level/stages/Stage.h"
#include "game/level/util/Counter.h"

namespace Trevanik::Kestrum::GFAs::Stages {

/// Counts how often the player asks for another weapon during a stage, and reports it when the stage is complete.
class StageWeaponSwitchCounter : public Component {
 public:
  void OnStageStart();
  /// Stages are numbered from 1.
  void OnStageComplete(int stageNumber);

 private:
  void OnEnable() override;

  ItemTypeEventChannelSO* _onPlayerWeaponChange = nullptr;
  ItemTypeReturnEventChannelSO* _onPlayerEquippedWeaponItemTypeRequested = nullptr;
  Counter _counter;
  bool _stageStarted = false;

  REFLECT(StageWeaponSwitchCounter, Component, FIELDS(_onPlayerWeaponChange, _onPlayerEquippedWeaponItemTypeRequested))
};

/// Follows a level's stages, and answers questions about the one being played.
class StageController : public Component {
 public:
  /// The running or the next stage; after the last it stays the last.
  Stage* CurrentStage() const;
  int TotalStageCount() const { return Count(_stages); }
  int CompletedStageCount() const { return _completedStageCount; }
  bool IsThisLastStage() const { return TotalStageCount() == _completedStageCount + 1; }
  UnitLoaderList GetAllUnitLoaders() const;

  void Validate(ContentCheck& check) const override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnStageStart(Stage* stage);
  void OnStageComplete(Stage* stage);
  void LoadStageUnits();
  bool WouldDeathsCompleteLevel(const std::vector<ISource*>& sources) const;

  std::vector<Handle<Stage>> _stages;  ///< Every stage below this object when content lists none.
  StageEventChannelSO* _onStageStart = nullptr;
  StageReturnEventChannelSO* _onCurrentStageRequested = nullptr;
  IntReturnEventChannelSO* _onCurrentStageIndexRequested = nullptr;
  VoidEventChannelSO* _onStageUnitLoad = nullptr;
  UnitListReturnEventChannelSO* _onAliveUnitsOnStageRequested = nullptr;
  PhaseOfStageReturnEventChannelSO* _onCurrentPhaseOfStageRequested = nullptr;
  BoolReturnBySourceListEventChannelSO* _areThoseSourcesDeathWillCompleteTheStagesInLevelRequested = nullptr;
  Handle<StageWeaponSwitchCounter> _stageWeaponSwitchCounter;
  int _completedStageCount = 0;

  REFLECT(StageController, Component,
          FIELDS(_stages, _onStageStart, _onCurrentStageRequested, _onCurrentStageIndexRequested, _onStageUnitLoad,
                 _onAliveUnitsOnStageRequested, _onCurrentPhaseOfStageRequested,
                 _areThoseSourcesDeathWillCompleteTheStagesInLevelRequested, _completedStageCount))
};

}  // namespace Trevanik::Kestrum::GFAs::Stages

#pragma once

#include "framework/flow/GameFlowAction.h"
#include "game/combat/data/FightArea.h"
#include "game/level/units/UnitLoader.h"

namespace Engine {
class VirtualCamera;
}
namespace Trevanik::InventorySystem {
class ItemTypeSO;
struct ItemTypeEventChannelSO;
}  // namespace Trevanik::InventorySystem

// The steps of a level's script that speak through channels alone.
namespace Trevanik::Kestrum::GFAs {

/// Runs the player to a point.
class MoveToPoint : public GameFlowAction {
 public:
  void StartAction() override;

 private:
  Handle<Transform> _destination;
  TransformMultipleActionEventChannelSO* _onPlayerMoveToPoint = nullptr;

  REFLECT(MoveToPoint, GameFlowAction, FIELDS(_destination, _onPlayerMoveToPoint))
};

/// Runs the player to a fight area, where it turns and raises its gun.
class EnterToFight : public GameFlowAction {
 public:
  void StartAction() override;

 private:
  void OnReached();

  Handle<FightArea> _fightArea;
  TransformMultipleActionEventChannelSO* _onPlayerMoveToPoint = nullptr;
  FightAreaActionEventChannelSO* _onPlayerEnterToFight = nullptr;

  REFLECT(EnterToFight, GameFlowAction, FIELDS(_fightArea, _onPlayerMoveToPoint, _onPlayerEnterToFight))
};

/// Has the player lower its gun.
class ExitFromFight : public GameFlowAction {
 public:
  void StartAction() override;

 private:
  ActionEventChannelSO* _onPlayerExitFromFight = nullptr;

  REFLECT(ExitFromFight, GameFlowAction, FIELDS(_onPlayerExitFromFight))
};

/// Lets the player fight where it stands.
class Fight : public GameFlowAction {
 public:
  void StartAction() override;

 private:
  VoidEventChannelSO* _onPlayerFight = nullptr;

  REFLECT(Fight, GameFlowAction, FIELDS(_onPlayerFight))
};

/// Asks the player to draw a type of weapon.
class WeaponChange : public GameFlowAction {
 public:
  void StartAction() override;

 private:
  ItemTypeSO* _itemType = nullptr;
  ItemTypeEventChannelSO* _onPlayerWeaponChange = nullptr;

  REFLECT(WeaponChange, GameFlowAction, FIELDS(_itemType, _onPlayerWeaponChange))
};

/// Loads the units of the coming stage.
class TriggerUnitLoadAndSetTarget : public GameFlowAction {
 public:
  void StartAction() override;

 private:
  VoidEventChannelSO* _onStageUnitLoad = nullptr;

  REFLECT(TriggerUnitLoadAndSetTarget, GameFlowAction, FIELDS(_onStageUnitLoad))
};

/// Cuts to a unit that is already loaded and shows its name. The next move of the player takes the camera back.
class UnitIntroductionAction : public GameFlowAction {
 public:
  void StartAction() override;

 private:
  Routine Introduce();

  Handle<UnitLoader> _unitLoader;
  float _introductionTime = 2;
  Handle<VirtualCamera> _introductionCamera;
  bool _waitForCompletion = true;  ///< When false nothing is shown.
  float _initialDelay = 0;
  std::string _introductionText = "BOSS XX";
  StringFloatEventChannelSO* _onUnitIntroductionUIShow = nullptr;

  REFLECT(UnitIntroductionAction, GameFlowAction,
          FIELDS(_unitLoader, _introductionTime, _introductionCamera, _waitForCompletion, _initialDelay,
                 _introductionText, _onUnitIntroductionUIShow))
};

/// Holds the script for ever.
class WaitAction : public GameFlowAction {
 public:
  void StartAction() override;
};

}  // namespace Trevanik::Kestrum::GFAs

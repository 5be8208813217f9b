#pragma once

#include "framework/statemachine/StateMachine.h"
#include "game/combat/data/FightArea.h"

namespace Engine {
class FreeLookCamera;
class TargetGroup;
class VirtualCamera;
}  // namespace Engine

namespace Trevanik::Kestrum::Util {
class AimTargetLooker;
class CameraFOVUpdater;
class CameraPointOffsetController;
class RifleAttackCameraAnimationController;
}  // namespace Trevanik::Kestrum::Util

namespace Trevanik::Kestrum::Humans {

class HumanBody;
class PlayerStateMachine;
class PlayerUnit;
class PlayerWeaponInputController;

REQUEST_CHANNEL(PlayerStateMachineReturnEventChannelSO, PlayerStateMachine*);

/// The player's behaviour: runs to a fight area, fights there in the open or from cover, dies, and idles between
/// levels. It also holds the player's cameras.
class PlayerStateMachine : public StateMachine {
 public:
  void Setup(HumanBody* humanBody);

  void IdleStay();
  /// `onAlmostReached` comes a metre before the end, unless there is no way to go. Either action may be empty.
  void MoveToPoint(Transform* destination, Action onReached, Action onAlmostReached);
  void EnterToFightState(FightArea* fightArea, Action onStateComplete);
  void FightState();
  void CoverFight(FightArea* fightArea);
  void ExitFromFightState(Action onStateComplete);
  void Dead();
  void JumpOver(Vec3 destination, float duration, Action onJumpOverComplete);

  /// Runs to the area, brings in its camera and fights there.
  void MoveAndEnterNextFightArea(FightArea* fightArea);
  /// The same with no camera bob and the aim target left where it is; `onEntered` follows the start of the fight.
  void MoveAndEnterFight(FightArea* fightArea, Action onEntered);

  /// Puts the orbiting camera on the area's points, to its side of the player.
  void AttachFreeLookCam(const FightArea& fightArea);
  void SetFreeLookCamToMiddle();
  void OpenUpperBodyLayerWeight();
  void CloseUpperBodyLayerWeight();
  void TriggerOnPlayerEntersToFight() { _onPlayerEntersToFight->RaiseEvent(); }

  PlayerUnit* GetUnit() const { return _unit; }
  HumanBody& Body() const { return *_humanBody; }
  /// Where the player was last sent; null once that level is gone.
  FightArea* GetFightArea() const { return _fightArea; }
  const std::string& StateLabel() const { return _state; }

  std::string subState;  ///< A label, for debugging.
  bool aiming = false;
  Handle<PlayerWeaponInputController> playerWeaponInputController;
  Handle<Transform> aimTarget;
  Handle<CameraFOVUpdater> cameraFOVUpdater;
  Handle<CameraPointOffsetController> cameraPointOffsetController;
  Handle<VirtualCamera> followCam;
  Handle<VirtualCamera> tpsCam;  ///< Watches the player die.
  Handle<FreeLookCamera> freeLookCam;
  Handle<TargetGroup> tpsCamTargetGroup;
  BoolReturnEventChannelSO* isCinematicWorkingRequested = nullptr;
  BoolEventChannelSO* onIndicatorStatus = nullptr;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnLevelEnd();
  void ShowFightCamera(const FightArea& fightArea);
  void FightAt(FightArea& fightArea);

  std::string _state;
  Handle<AimTargetLooker> _aimTargetLooker;
  Handle<RifleAttackCameraAnimationController> _rifleAttackCameraAnimationController;
  TransformMultipleActionEventChannelSO* _onPlayerMoveToPoint = nullptr;
  VoidEventChannelSO* _onPlayerIdle = nullptr;
  FightAreaActionEventChannelSO* _onPlayerEnterToFight = nullptr;
  ActionEventChannelSO* _onPlayerExitFromFight = nullptr;
  PlayerStateMachineReturnEventChannelSO* _onPlayerStateMachineRequested = nullptr;
  VoidEventChannelSO* _onPlayerFight = nullptr;
  VoidEventChannelSO* _onLevelFail = nullptr;
  VoidEventChannelSO* _onLevelComplete = nullptr;
  VoidEventChannelSO* _onPlayerEntersToFight = nullptr;
  Handle<HumanBody> _humanBody;
  Handle<PlayerUnit> _unit;
  Handle<FightArea> _fightArea;

  REFLECT(PlayerStateMachine, StateMachine,
          FIELDS(_state, subState, aiming, playerWeaponInputController, aimTarget, _aimTargetLooker, cameraFOVUpdater,
                 cameraPointOffsetController, _rifleAttackCameraAnimationController, followCam, tpsCam, freeLookCam,
                 tpsCamTargetGroup, _onPlayerMoveToPoint, _onPlayerIdle, _onPlayerEnterToFight, _onPlayerExitFromFight,
                 _onPlayerStateMachineRequested, _onPlayerFight, _onLevelFail, _onLevelComplete, _onPlayerEntersToFight,
                 isCinematicWorkingRequested, onIndicatorStatus))
};

}  // namespace Trevanik::Kestrum::Humans

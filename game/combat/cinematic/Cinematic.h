#pragma once

#include "game/combat/data/CinematicData.h"
#include "game/level/util/CommandExecuter.h"

namespace Engine {
class VirtualCamera;
}

namespace Trevanik::Kestrum::Util {

/// Runs the cinematic's commands, then restores the time scale and the camera.
class CinematicCommandExecuter : public CommandExecuterABS<CommandABS> {
 public:
  void StartCinematic(Action onEnd, CinematicData cinematicData);
  const CinematicData& Data() const { return _cinematicData; }
  /// Ends it where it stands; the bullet never lands.
  void Abort();

 private:
  void OnAllCommandsComplete() override;

  Handle<VirtualCamera> _initialCamera;
  Action onMoveObjectReachedToDestination;
  CinematicData _cinematicData;
};

/// Plays a killing shot in slow motion, holding its hits back until the bullet arrives.
class CinematicController : public Component {
 public:
  /// Lets the shot land.
  void TriggerOnCompleteAction();

 private:
  void OnEnable() override;
  void OnKillCinematicRequested(const CinematicData& data, Action onCinematicComplete);
  void OnCinematicComplete();
  void OnLevelLeft();

  Handle<CinematicCommandExecuter> _cinematicCommandExecuter;
  CinematicDataActionEventChannelSO* _onKillCinematicRequested = nullptr;
  BoolReturnEventChannelSO* _isCinematicWorkingRequested = nullptr;
  VoidEventChannelSO* _onCinematicStart = nullptr;
  VoidEventChannelSO* _onCinematicEnd = nullptr;
  VoidEventChannelSO* _onDeactivateAndReleaseAllUnits = nullptr;
  Action _onCinematicComplete;
  bool _isCinematicWorking = false;

  REFLECT(CinematicController, Component,
          FIELDS(_cinematicCommandExecuter, _onKillCinematicRequested, _isCinematicWorkingRequested, _onCinematicStart,
                 _onCinematicEnd, _onDeactivateAndReleaseAllUnits, _isCinematicWorking))
};

/// One shot of the cinematic, played as a routine.
class CinematicCommand : public CommandABS {
 public:
  void CommandStart() override { StartRoutine(Play()); }
  void CommandReset() override { StopAllRoutines(); }
  void CommandComplete() override { _cinematicCommandExecuter->OnCommandComplete(this); }

 protected:
  virtual Routine Play() = 0;

  Handle<CinematicCommandExecuter> _cinematicCommandExecuter;

  REFLECT(CinematicCommand, CommandABS, FIELDS(_cinematicCommandExecuter))
};

/// Watches the bullet at the muzzle.
class FireCinematicCommand : public CinematicCommand {
 private:
  Routine Play() override;

  Handle<VirtualCamera> _moveObjectFollowCam;
  float timeScaleSpeed = 0.05f;
  float _lookAtTime = 2;  ///< Real seconds.
  float _camBlendTime = 0;

  REFLECT(FireCinematicCommand, CinematicCommand,
          FIELDS(_moveObjectFollowCam, timeScaleSpeed, _lookAtTime, _camBlendTime))
};

/// Flies the bullet to its hit, with the camera falling gently behind, and lets the shot land.
class FollowCinematicCommand : public CinematicCommand {
 public:
  void CommandReset() override;
  void CommandComplete() override;

 private:
  Routine Play() override;

  Handle<Transform> _deathCamPoint;
  Handle<Transform> _followCamPoint;
  Handle<SceneObject> _bulletParticleGO;
  Handle<CinematicController> _cinematicController;
  Handle<VirtualCamera> _moveObjectFollowCam;
  Handle<VirtualCamera> _deathCam;
  float _totalTime = 3;  ///< Real seconds.
  float timeScaleSpeed = 0.05f;
  float _camSwitchSpeed = 0.5f;
  float _targetDamping = 1;

  REFLECT(FollowCinematicCommand, CinematicCommand,
          FIELDS(_deathCamPoint, _followCamPoint, _bulletParticleGO, _cinematicController, _moveObjectFollowCam,
                 _deathCam, _totalTime, timeScaleSpeed, _camSwitchSpeed, _targetDamping))
};

/// Back at full speed, settles on the fall.
class DeathCinematicCommand : public CinematicCommand {
 private:
  Routine Play() override;

  Handle<VirtualCamera> _deathCam;
  Handle<VirtualCamera> _moveCam;
  float _timeToWait = 3;
  float _dampTime = 1;
  float _targetDamping = 1;
  float _moveCamToDeathCamBlendTime = 1;

  REFLECT(DeathCinematicCommand, CinematicCommand,
          FIELDS(_deathCam, _moveCam, _timeToWait, _dampTime, _targetDamping, _moveCamToDeathCamBlendTime))
};

/// For trying a follow camera out: flies any object to a point in slow motion.
class SimpleCinematicTest : public Component {
 public:
  void Activate(Transform* moveObject, Transform* startPoint, Vec3 destination);

  Event<> onMoveObjectReachedToDestination;

 private:
  Routine Fly(Handle<Transform> moveObject, Vec3 destination);

  Handle<VirtualCamera> _moveObjectFollowCam;
  float _speed = 1;
  float _sqrDistanceToComplete = 0;

  REFLECT(SimpleCinematicTest, Component, FIELDS(_moveObjectFollowCam, _speed, _sqrDistanceToComplete))
};

}  // namespace Trevanik::Kestrum::Util

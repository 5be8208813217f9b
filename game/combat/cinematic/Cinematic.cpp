/*
 * Plays a killing shot as a series of camera commands in slow motion. The controller keeps the
 * caller's callback, which makes the shot land, and starts the executer with the shot's data; the
 * commands read that data, set the time scale and switch cameras. The callback runs when the
 * follow command completes, not at the end of the cinematic. Once all commands are done, or on an
 * abort, the executer restores speed and camera and reports back to the controller.
 * SimpleCinematicTest flies its object without any of this.
 */
#include "game/combat/cinematic/Cinematic.h"

#include "framework/camera/TrevCameraSwitcher.h"

namespace Trevanik::Kestrum::Util {
namespace {

TrevCameraSwitcher& Cameras() { return *TrevCameraSwitcher::Instance(); }

void Track(VirtualCamera& camera, Transform* target) { camera.follow = camera.lookAt = target; }

/// At any speed but the normal one, the cameras move in real time.
void SetSpeed(float timeScale) {
  Time::SetScale(timeScale);
  Cameras().Brain()->ignoreTimeScale = timeScale != 1;
}

/// The real length of this frame, or 0 while the game is paused. Coming out of a pause, the slow motion is restored.
float SlowMotionStep(float timeScale) {
  // Must return before the scale is set, or the next line would lift the pause.
  if (Time::Delta() == 0 || Time::Scale() == 0) return 0;
  Time::SetScale(timeScale);
  return Time::UnscaledDelta();
}

}  // namespace

void CinematicCommandExecuter::StartCinematic(Action onEnd, CinematicData cinematicData) {
  ResetCommands();
  onMoveObjectReachedToDestination = std::move(onEnd);
  _cinematicData = std::move(cinematicData);
  // Has to be read before the first command switches cameras, since OnAllCommandsComplete goes
  // back to it.
  _initialCamera = Cameras().ActiveCamera();
  StartExecuteCommands();
}

void CinematicCommandExecuter::Abort() {
  ResetCommands();
  OnAllCommandsComplete();
}

void CinematicCommandExecuter::OnAllCommandsComplete() {
  SetSpeed(1);
  if (onMoveObjectReachedToDestination) onMoveObjectReachedToDestination();
  Cameras().SwitchCamera(_initialCamera, 0);
  CommandExecuterABS::OnAllCommandsComplete();
}

void CinematicController::OnEnable() {
  Listen(_onKillCinematicRequested, &CinematicController::OnKillCinematicRequested);
  Listen(_isCinematicWorkingRequested, [this] { return _isCinematicWorking; });
  Listen(_onDeactivateAndReleaseAllUnits, &CinematicController::OnLevelLeft);
}

void CinematicController::OnKillCinematicRequested(const CinematicData& data, Action onCinematicComplete) {
  _isCinematicWorking = true;
  _onCinematicComplete = std::move(onCinematicComplete);
  _onCinematicStart->RaiseEvent();
  _cinematicCommandExecuter->object().SetActive(true);
  _cinematicCommandExecuter->StartCinematic(Bind(this, &CinematicController::OnCinematicComplete), data);
}

void CinematicController::TriggerOnCompleteAction() {
  // The callback is emptied before it runs, so one request lands at most once, even if landing
  // leads back here.
  if (const Action land = std::exchange(_onCinematicComplete, nullptr)) land();
}

void CinematicController::OnCinematicComplete() {
  _isCinematicWorking = false;
  _onCinematicEnd->RaiseEvent();
}

void CinematicController::OnLevelLeft() {
  if (!_isCinematicWorking) return;
  Transform* projectile = _cinematicCommandExecuter->Data().projectile;
  // A callback still waiting means that the bullet has not landed: it is dropped unrun and the
  // projectile destroyed. After landing the callback is empty, and the projectile is left alone.
  // Abort then ends the cinematic through OnCinematicComplete, which clears the working flag.
  if (std::exchange(_onCinematicComplete, nullptr) && projectile) Destroy(&projectile->object());
  _cinematicCommandExecuter->Abort();
}

Routine FireCinematicCommand::Play() {
  SetSpeed(timeScaleSpeed);
  Track(*_moveObjectFollowCam, _cinematicCommandExecuter->Data().projectile);
  Cameras().SwitchCamera(_moveObjectFollowCam, _camBlendTime);
  // The step is 0 during a pause, so paused time does not count toward _lookAtTime.
  for (float watched = 0; watched < _lookAtTime; watched += SlowMotionStep(timeScaleSpeed)) co_await NextFrame();
  CommandComplete();
}

Routine FollowCinematicCommand::Play() {
  constexpr float kDeathCamShare = 0.8f;
  const CinematicData data = _cinematicCommandExecuter->Data();
  const Vec3 launch = data.launchPoint->Position();
  const Quat alongShot = LookRotation(data.hitPoint - launch);
  data.projectile->SetParent(nullptr);
  // For a shot of 100 units, the death camera's point lies 80 along the path and the follow
  // camera's at the hit, both facing along the shot.
  _deathCamPoint->SetPose(Lerp(launch, data.hitPoint, kDeathCamShare), alongShot);
  _followCamPoint->SetPose(data.hitPoint, alongShot);

  SetSpeed(timeScaleSpeed);
  Track(*_moveObjectFollowCam, data.projectile);
  Cameras().SwitchCamera(_moveObjectFollowCam, _camSwitchSpeed);
  // Here flown is the share of the flight, so 1.5 real seconds of 3 make 0.5. The test for the end
  // comes after the bullet is placed, so the last step is still shown, and the damping grows with
  // the share to loosen the camera gradually.
  for (float flown = 0;; flown += SlowMotionStep(timeScaleSpeed) / _totalTime) {
    _moveObjectFollowCam->transposer.SetDamping(_targetDamping * Clamp01(flown));
    data.projectile->SetPosition(Lerp(data.launchPoint->Position(), data.hitPoint, flown));
    data.projectile->LookAt(data.hitPoint);
    _bulletParticleGO->transform().SetPose(data.projectile->Position(), data.projectile->Rotation());
    _bulletParticleGO->SetActive(true);
    if (flown >= 1) break;
    co_await NextFrame();
  }
  CommandComplete();
}

void FollowCinematicCommand::CommandReset() {
  // The routine has to stop first, because a running flight switches the particle on again in each
  // frame.
  CinematicCommand::CommandReset();
  _bulletParticleGO->SetActive(false);
  _moveObjectFollowCam->transposer.SetDamping(0);
}

void FollowCinematicCommand::CommandComplete() {
  _bulletParticleGO->SetActive(false);
  // Both cameras are moved to fixed points before the shot lands, so they no longer depend on the
  // projectile once the callback has run.
  Track(*_moveObjectFollowCam, _followCamPoint);
  Track(*_deathCam, _deathCamPoint);
  Cameras().Brain()->ignoreTimeScale = false;
  CinematicCommand::CommandComplete();
  _cinematicController->TriggerOnCompleteAction();
}

Routine DeathCinematicCommand::Play() {
  SetSpeed(1);
  const float initialDamp = _moveCam->transposer.yDamping;
  for (float settled = 0; settled < 1;) {
    co_await NextFrame();
    settled += Time::Delta() / _dampTime;
    // Blends from the damping read before the loop, so the change is even: with a _dampTime of 1,
    // half a second brings it halfway.
    _moveCam->transposer.SetDamping(Lerp(initialDamp, _targetDamping, settled));
  }
  Cameras().SwitchCamera(_deathCam, _moveCamToDeathCamBlendTime);
  co_await Seconds(_timeToWait);
  CommandComplete();
}

void SimpleCinematicTest::Activate(Transform* moveObject, Transform* startPoint, Vec3 destination) {
  moveObject->SetParent(startPoint);
  moveObject->SetLocalPose(Vec3(0), kNoRotation);
  StartRoutine(Fly(moveObject, destination));
}

Routine SimpleCinematicTest::Fly(Handle<Transform> moveObject, Vec3 destination) {
  const Handle<VirtualCamera> initialCamera = Cameras().ActiveCamera();
  Time::SetScale(0.05f);
  Track(*_moveObjectFollowCam, moveObject);
  Cameras().SwitchCamera(_moveObjectFollowCam, 0);
  // The limit is stored squared: a value of 4 ends the flight within 2 units of the destination.
  for (Vec3 position = moveObject->Position(); Distance(position, destination) > std::sqrt(_sqrDistanceToComplete);) {
    co_await NextFrame();
    // The delta is scaled, so at a scale of 0.05 and a speed of 1, one unit takes 20 real seconds.
    position = MoveTowards(position, destination, _speed * Time::Delta());
    moveObject->SetPosition(position);
  }
  Time::SetScale(1);
  Cameras().SwitchCamera(initialCamera, 0);
  onMoveObjectReachedToDestination.Raise();
}

}  // namespace Trevanik::Kestrum::Util

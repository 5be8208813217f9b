/*
 * Turns touches into movement of the aim point. MouseAimInputController reads the input each frame
 * and feeds an averaged position to an AimPointController, which keeps the resulting acceleration
 * in acc. Its Tick then applies acc, either to the axes of a free-look camera or to a point held
 * between four limits. ControllerScheduler keeps at most one controller current.
 */
#include "game/combat/aim/AimInput.h"

#include "engine/input/Input.h"
#include "framework/camera/TrevCameraSwitcher.h"

namespace Trevanik::Kestrum::Weapons {
namespace {

constexpr float kCameraBlendSeconds = 0.5f;

}  // namespace

// The transforms are unused here; AimInputController overrides this to keep them.
void AimPointController::Initialize(float newSensitivity, Transform*, Transform*, Transform*) {
  sensitivity = newSensitivity;
}

void AimPointController::Refresh() { acc = _boundariesAcc = Vec2(0); }

// Makes this position the origin of the next difference. Unlike Refresh, it leaves the edge push
// alone.
void AimPointController::RefreshZeroPoint(Vec2 position) {
  pointerPos = position;
  acc = Vec2(0);
}

void AimPointController::UpdatePointerAcceleration(Vec2 position) {
  const float frameSensRate = static_cast<float>(Runtime::Current().targetFrameRate) / 60;
  // The edge push is added to the distance travelled, so a finger resting at the edge keeps
  // turning the view. The frame rate factor enters twice: at a target of 60 it is 1, at 30 it is
  // 0.5 and scales the result by 0.25.
  acc = (position - pointerPos + _boundariesAcc) * frameSensRate * sensitivity * Time::Delta() * frameSensRate;
  pointerPos = position;
}

void AimPointController::CheckPointerIsInBoundries() {
  const auto push = [this](float percent) {
    // With a threshold of 10, 5 percent pushes negatively, 95 positively and 50 not at all.
    if (percent <= boundaryThresholdPercentage) return -boundariesAccSensitivity;
    return percent >= 100 - boundaryThresholdPercentage ? boundariesAccSensitivity : 0;
  };
  // A mouse can be dragged beyond the window, which counts as its edge.
  const Vec2 percent = pointerPos / ScreenSize() * 100.0f;
  const float sideways = push(percent.x);
  // Sideways wins: in a corner there is no vertical push.
  _boundariesAcc = {sideways, sideways == 0 ? push(percent.y) : 0};
}

void FreeLookCameraAimPointController::Initialize(float newSensitivity, Transform* body, Transform* lookAtPoint,
                                                  Transform* aimTransform) {
  AimPointController::Initialize(newSensitivity, body, lookAtPoint, aimTransform);
  SetAxisInputs(Vec2(0));
}

void FreeLookCameraAimPointController::Refresh() {
  // The axes hold the last input written to them, so clearing acc alone would leave the old turn
  // in place until the next Tick.
  AimPointController::Refresh();
  SetAxisInputs(Vec2(0));
}

void FreeLookCameraAimPointController::RefreshZeroPoint(Vec2 position) {
  AimPointController::RefreshZeroPoint(position);
  SetAxisInputs(Vec2(0));
}

void FreeLookCameraAimPointController::Tick() {
  SetAxisInputs(acc * Vec2(_horizontalSensitivity, _verticalSensitivity) * FovRate());
  const Camera* camera = Camera::Main();
  if (camera)
    aimSphere->SetPosition(camera->transform().Position() + camera->transform().Forward() * _aimPointDistance);
}

void FreeLookCameraAimPointController::SetAxisInputs(Vec2 inputs) {
  _freeLookCam->xAxis.input = inputs.x;
  _freeLookCam->yAxis.input = inputs.y;
}

void AimInputController::Initialize(float newSensitivity, Transform* body, Transform* lookAtPoint,
                                    Transform* aimTransform) {
  AimPointController::Initialize(newSensitivity, body, lookAtPoint, aimTransform);
  _body = body;
  _lookAtPoint = lookAtPoint;
  _aimTransform = aimTransform;
  SetLimits();
  // Halfway along both spans, which is the centre.
  _movementRate = Vec2(0.5f);
}

void AimInputController::Tick() {
  // acc is added once a frame, and the clamp keeps the point within the limits.
  _movementRate = glm::clamp(_movementRate + acc, 0.0f, 1.0f);
  // Covers part of the remaining gap each frame: a speed of 6 at 60 frames a second closes a tenth
  // of it.
  aimSphere->SetPosition(Lerp(aimSphere->Position(), GetTargetPosition(), Time::Delta() * speed));
}

void AimInputController::SetLimits() {
  const Vec3 center = _lookAtPoint->Position();
  const float radius = Distance(_body->Position(), center);
  // Turns the look-at point itself, so that its right and up axes are square to the aim direction.
  // The limits are then fixed world positions, and a body that moves later does not carry them
  // along.
  _lookAtPoint->LookAt(_aimTransform->Position());
  // The angle scales the radius linearly: a radius of 2 and an angle of 45 put each side limit 1
  // away from the centre.
  const Vec3 across = _lookAtPoint->Right() * radius * (_horizontalViewAngle / 90);
  const Vec3 upward = _lookAtPoint->Up() * radius * (_verticalViewAngle / 90);
  _left = center - across;
  _right = center + across;
  _down = center - upward;
  _up = center + upward;
}

Vec3 AimInputController::GetTargetPosition() const {
  // A rate of 0 is the right limit and 1 the left. Only the height is taken from the vertical
  // span.
  const Vec3 across = Lerp(_right, _left, _movementRate.x);
  return {across.x, Lerp(_down.y, _up.y, _movementRate.y), across.z};
}

void MouseAimInputController::Activate(Transform* body, Transform* lookAtPoint, Transform* aimTransform) {
  _inactiveTimer = 0;
  _isScopeOpen = false;
  aimPointController->Refresh();
  aimPointController->Initialize(sensitivity, body, lookAtPoint, aimTransform);
  // Comes last, since an override may switch the camera as control is gained.
  SetStatus(true);
}

void MouseAimInputController::Deactivate() {
  _isScopeOpen = false;
  aimPointController->Refresh();
  SetStatus(false);
}

void MouseAimInputController::UpdatingAimPoint() {
  // Returns before the frame is noted, so a spell without control counts as a gap afterwards.
  if (!isControllable || !aimPointController) return;
  // The finger may have landed or travelled while nobody was asking: during a run, or a cinematic.
  const bool isAfterGap = std::exchange(_lastStepFrame, Time::Frame()) < Time::Frame() - 1;

  // A last step in frame 99 is no gap in frame 100, but one in frame 97 is. Zeroing on release
  // also stops the turn, because Tick goes on applying acc when nothing is held.
  if (isAfterGap || Input::PointerDown() || Input::PointerUp()) {
    Rezero();
  } else if (Input::PointerHeld()) {
    OnMouseButtonPressed();
  }
  _inactiveTimer = Input::Touches().empty() ? _inactiveTimer + Time::Delta() : 0;
  if (_inactiveTimer >= _inactiveTimeToClose) OnControllerInactive();
  // Follows the input handling, so that this frame's acc moves the point before AimPointUpdated
  // runs.
  aimPointController->Tick();
  AimPointUpdated();
}

Vec2 MouseAimInputController::GetTouchPos() {
  const std::span<const Touch> touches = Input::Touches();
  // With no touch left the last average stands, which keeps the release from causing a jump.
  if (touches.empty()) return _lastTouchPos;
  Vec2 sum{0};
  for (const Touch& touch : touches) sum += touch.position;
  return _lastTouchPos = sum / static_cast<float>(touches.size());
}

void MouseAimInputController::SetScopeOpen(bool open) {
  _isScopeOpen = open;
  // The edge push is recalculated only while the scope is open, so the last one would otherwise
  // persist.
  if (!open) aimPointController->StopEdgePush();
}

void MouseAimInputController::Awake() { aimPointController = GetComponent<AimPointController>(); }

void MouseAimInputController::Rezero() {
  aimPointController->Refresh();
  aimPointController->RefreshZeroPoint(GetTouchPos());
  _previousTouchCount = Count(Input::Touches());
}

void MouseAimInputController::OnMouseButtonPressed() {
  // A finger landing or lifting shifts the average though none has moved: a second touch at 300
  // beside one at 100 takes it to 200. Starting afresh keeps that out of acc.
  if (Count(Input::Touches()) != _previousTouchCount) return Rezero();
  // Goes first, so that the push counts in this frame; it judges the pointer position stored by
  // the previous step.
  if (_isScopeOpen) aimPointController->CheckPointerIsInBoundries();
  aimPointController->UpdatePointerAcceleration(GetTouchPos());
}

void CameraMouseAimInputController::SetStatus(bool controllable) {
  MouseAimInputController::SetStatus(controllable);
  // Losing control leaves the camera as it is, until something else switches it.
  if (controllable) SwitchCam();
}

void CameraMouseAimInputController::SwitchCam() {
  TrevCameraSwitcher::Instance()->SwitchCamera(cam, kCameraBlendSeconds);
}

void CameraMouseAimInputController::SwitchCam(const BlendDefinition& blend) {
  TrevCameraSwitcher::Instance()->SwitchCamera(cam, blend, kCameraBlendSeconds);
}

void FreeLookController::ReleaseScope() {
  SwitchCam(_halfBlendDefinition);
  scopeGO->SetActive(false);
}

void ControllerScheduler::SwitchController(IController* controller) {
  // Choosing the current controller again must not deactivate it.
  if (controller == _currentController) return;
  if (_currentController) _currentController->Deactivate();
  // The new controller is only recorded; activating it is left to the caller. Null leaves none
  // current.
  _currentController = controller;
}

}  // namespace Trevanik::Kestrum::Weapons

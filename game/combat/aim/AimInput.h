#pragma once

#include "engine/camera/CameraBrain.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Weapons {

/// Turns the movement of a pointer into that of the aim sphere, which is what weapons aim at.
class AimPointController : public Component {
 public:
  virtual void Initialize(float newSensitivity, Transform* body, Transform* lookAtPoint, Transform* aimTransform);
  /// Stops all movement.
  virtual void Refresh();
  /// Measures the next movement from here.
  virtual void RefreshZeroPoint(Vec2 position);
  virtual void Tick() = 0;

  void UpdateSensivity(float value) { sensitivity = value; }
  void UpdatePointerAcceleration(Vec2 position);
  /// A pointer that was at an edge of the screen keeps pushing that way; in a corner, only sideways.
  void CheckPointerIsInBoundries();
  void StopEdgePush() { _boundariesAcc = Vec2(0); }
  Vec2 Acceleration() const { return acc; }

 protected:
  Handle<Transform> aimSphere;
  Vec2 acc{0};

 private:
  float boundaryThresholdPercentage = 5;
  float boundariesAccSensitivity = 2;  ///< Pixels a frame.
  float sensitivity = 1;
  Vec2 pointerPos{0};
  Vec2 _boundariesAcc{0};

  REFLECT(AimPointController, Component, FIELDS(aimSphere, boundaryThresholdPercentage, boundariesAccSensitivity))
};

/// Turns the orbiting camera, more slowly the further it is zoomed, and keeps the aim sphere in the middle of the view.
class FreeLookCameraAimPointController : public AimPointController {
 public:
  void Initialize(float newSensitivity, Transform* body, Transform* lookAtPoint, Transform* aimTransform) override;
  void Refresh() override;
  void RefreshZeroPoint(Vec2 position) override;
  void Tick() override;
  float FovRate() const { return _freeLookCam->fieldOfView / 60; }

 private:
  void SetAxisInputs(Vec2 inputs);

  Handle<FreeLookCamera> _freeLookCam;
  float _aimPointDistance = 15;
  float _verticalSensitivity = 0.1f;
  float _horizontalSensitivity = 5;

  REFLECT(FreeLookCameraAimPointController, AimPointController,
          FIELDS(_freeLookCam, _aimPointDistance, _verticalSensitivity, _horizontalSensitivity))
};

/// Moves the aim sphere within a window round a point that the body looks at, under a camera that stays still.
class AimInputController : public AimPointController {
 public:
  void Initialize(float newSensitivity, Transform* body, Transform* lookAtPoint, Transform* aimTransform) override;
  void Tick() override;
  void SetLimits();
  Vec3 GetTargetPosition() const;

 private:
  float speed = 2;
  float _horizontalViewAngle = 60;
  float _verticalViewAngle = 30;
  Handle<Transform> _body, _lookAtPoint, _aimTransform;
  Vec3 _left{0}, _right{0}, _up{0}, _down{0};
  Vec2 _movementRate{0.5f};  ///< Across the window, 0 to 1.

  REFLECT(AimInputController, AimPointController, FIELDS(speed, _horizontalViewAngle, _verticalViewAngle))
};

class IController {
 public:
  virtual ~IController() = default;
  virtual void Deactivate() = 0;
};

/// Feeds the fingers on the screen to the AimPointController on its object, and notices when they have been away.
class MouseAimInputController : public Component, public IController {
 public:
  virtual void Activate(Transform* body, Transform* lookAtPoint, Transform* aimTransform);
  void Deactivate() override;
  virtual void SetStatus(bool controllable) { isControllable = controllable; }
  void PauseStatus(bool isPause) { SetStatus(!isPause); }
  /// One frame's work, done when the owner asks.
  void UpdatingAimPoint();

  /// The mean of all fingers; with none, where they last were.
  Vec2 GetTouchPos();
  bool IsScopeOpen() const { return _isScopeOpen; }
  /// The edges of the screen push only while it is.
  void SetScopeOpen(bool open);

 protected:
  void Awake() override;
  /// In every frame from the time limit until the next touch.
  virtual void OnControllerInactive() = 0;
  virtual void AimPointUpdated() = 0;

  Handle<AimPointController> aimPointController;
  float sensitivity = 0.025f;

 private:
  void Rezero();
  void OnMouseButtonPressed();

  float _inactiveTimeToClose = 1.5f;
  bool isControllable = false;
  bool _isScopeOpen = false;
  int _previousTouchCount = 0;
  float _inactiveTimer = 0;
  int64_t _lastStepFrame = -1;
  Vec2 _lastTouchPos{0};

  REFLECT(MouseAimInputController, Component, FIELDS(_inactiveTimeToClose, sensitivity))
};

/// A touch aim that brings in a camera of its own when it takes control.
class CameraMouseAimInputController : public MouseAimInputController {
 public:
  void SetStatus(bool controllable) override;
  void SwitchCam();
  void SwitchCam(const BlendDefinition& blend);

 private:
  Handle<VirtualCamera> cam;

  REFLECT(CameraMouseAimInputController, MouseAimInputController, FIELDS(cam))
};

/// Free look, to which a reload or letting go of a scope returns.
class FreeLookController : public CameraMouseAimInputController {
 public:
  void OnPlayerWeaponReload() { ReleaseScope(); }
  void ReleaseScope();

 private:
  void OnControllerInactive() override {}
  void AimPointUpdated() override {}

  Handle<SceneObject> scopeGO;
  BlendDefinition _halfBlendDefinition;

  REFLECT(FreeLookController, CameraMouseAimInputController, FIELDS(scopeGO, _halfBlendDefinition),
          METHODS(OnPlayerWeaponReload, ReleaseScope))
};

/// Lets one controller be in charge at a time.
class ControllerScheduler : public Component {
 public:
  void SwitchController(IController* controller);
  void CancelCurrenController() { SwitchController(nullptr); }

 private:
  Handle<IController> _currentController;
};

}  // namespace Trevanik::Kestrum::Weapons

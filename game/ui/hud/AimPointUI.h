/*
 * Holds the state behind aiming on the HUD and the channels that connect it to the rest of the
 * game. AimPointUIController owns the aim point instance and leads the release catcher through the
 * opening and closing of a scope. WeaponButtonUIController works apart from them, driven by a
 * channel of its own.
 */
#pragma once

#include "engine/ui/Image.h"
#include "game/combat/aim/AimPoint.h"

namespace Trevanik::Kestrum::UI {

namespace RaycastUtility {
/// Whether the object is the topmost that a touch there would hit.
bool PointerIsOverUI(Vec2 screenPos, const SceneObject& object);
}  // namespace RaycastUtility

/// The area on which lifting the finger stops aiming without a shot.
class AimPointReleaseCatcher : public Component {
 public:
  // Reports the hit test alone; a touch noted by OnTouchEnter changes the colour but not this
  // answer.
  bool IsPointerOverRelease() const { return _isPointerOverRelease; }
  void OnTouchEnter() { _touchEnter = true; }
  void OnTouchExit() { _touchEnter = false; }
  void OnScopeOpen();
  void OnScopeReleased();

  // AimPointUIController listens to this and decides whether the release counts.
  Event<> onAimingRelease;

 private:
  void Update() override;
  // Called on opening and after each hit test, so the colour follows the flags while aiming.
  void UpdateReleaseColor();

  Handle<Image> _image;
  Color _defaultColor{1, 1, 1, 1};
  Color _pointerOverReleaseImageColor{0, 1, 0, 1};
  // Update does nothing while this is false.
  bool _aiming = false;
  bool _touchEnter = false;
  // Renewed each frame while aiming and cleared when the scope opens or closes.
  bool _isPointerOverRelease = false;

  REFLECT(AimPointReleaseCatcher, Component, FIELDS(_image, _defaultColor, _pointerOverReleaseImageColor),
          METHODS(OnTouchEnter, OnTouchExit))
};

/// Makes the crosshair or scope of the weapon in hand, and shows it while the player aims.
class AimPointUIController : public Component {
 public:
  void OnWeaponButtonTriggered() { _onWeaponButtonTriggered->RaiseEvent(); }
  void GenerateAimPoint(const AssetReference& aimPointRef);
  void OpenScope();
  void CloseScope();

 private:
  void OnEnable() override;
  // Asks for the weapon's reference once, since an update raised before OnEnable would not have
  // been heard.
  void Start() override { GenerateAimPoint(_onPlayerWeaponAimPointRefRequested->RaiseEvent()); }
  // Switches the aim point's object as well, which OpenScope and CloseScope by themselves do not.
  void SetScopeActive(bool isActive);
  void OnAimingRelease();

  Handle<SceneObject> _aimPointGO;
  // New aim points are instantiated under this transform.
  Handle<Transform> _aimPointParent;
  Handle<AimPointReleaseCatcher> _aimPointReleaseCatcher;
  AimPointReturnEventChannelSO* _onPlayerWeaponAimPointRequested = nullptr;
  BoolEventChannelSO* _setAimPointActive = nullptr;
  BoolReturnEventChannelSO* _isPointerOverAimPointReleaseButton = nullptr;
  AssetReferenceEventChannelSO* _onPlayerWeaponAimPointRefUpdated = nullptr;
  AssetReferenceReturnEventChannelSO* _onPlayerWeaponAimPointRefRequested = nullptr;
  AimPointEventChannelSO* _onPlayerWeaponAimPointGenerated = nullptr;
  VoidEventChannelSO* _onWeaponButtonTriggered = nullptr;
  VoidEventChannelSO* _onReleaseAiming = nullptr;
  // This and _currentAimPointGO belong to the same instance and are replaced together: one serves
  // to open and close it, the other to destroy it.
  Handle<IAimPoint> _currentAimPoint;
  Handle<SceneObject> _currentAimPointGO;
  // True from OpenScope until the first accepted release or CloseScope, whichever comes first.
  bool _releasable = false;

  REFLECT(AimPointUIController, Component,
          FIELDS(_aimPointGO, _aimPointParent, _aimPointReleaseCatcher, _onPlayerWeaponAimPointRequested,
                 _setAimPointActive, _isPointerOverAimPointReleaseButton, _onPlayerWeaponAimPointRefUpdated,
                 _onPlayerWeaponAimPointRefRequested, _onPlayerWeaponAimPointGenerated, _onWeaponButtonTriggered,
                 _onReleaseAiming),
          METHODS(OnWeaponButtonTriggered))
};

/// Shows the fire button and the resting crosshair while the player may start aiming.
class WeaponButtonUIController : public Component {
 public:
  // Both objects get the same value, so they appear and vanish together.
  void SetWeaponButton(bool active);

 private:
  void OnEnable() override { Listen(_setWeaponButtonActive, &WeaponButtonUIController::SetWeaponButton); }

  Handle<SceneObject> _weaponButtonGO;
  Handle<SceneObject> _tpsAimPointGO;
  BoolEventChannelSO* _setWeaponButtonActive = nullptr;

  REFLECT(WeaponButtonUIController, Component, FIELDS(_weaponButtonGO, _tpsAimPointGO, _setWeaponButtonActive))
};

}  // namespace Trevanik::Kestrum::UI

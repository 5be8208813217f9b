/*
 * Drives the aiming part of the HUD. Channels reach AimPointUIController, which builds the aim
 * point of the weapon in hand and opens or closes it together with the release catcher, so that
 * both agree on whether a scope is open. While it is, the catcher checks the pointer each frame,
 * and the controller answers queries from that result.
 */
#include "game/ui/hud/AimPointUI.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Trevanik::Kestrum::UI {

bool RaycastUtility::PointerIsOverUI(Vec2 screenPos, const SceneObject& object) {
  // Only the object itself counts: a hit on a child drawn over it gives false.
  return Engine::UI::HitAt(screenPos) == &object;
}

void AimPointReleaseCatcher::OnScopeOpen() {
  // The reset clears _aiming too, so it has to come before the flag is set.
  OnScopeReleased();
  _aiming = true;
  UpdateReleaseColor();
}

void AimPointReleaseCatcher::OnScopeReleased() { _aiming = _touchEnter = _isPointerOverRelease = false; }

void AimPointReleaseCatcher::Update() {
  if (!_aiming) return;
  _isPointerOverRelease = RaycastUtility::PointerIsOverUI(Input::PointerPosition(), object());
  UpdateReleaseColor();
}

void AimPointReleaseCatcher::UpdateReleaseColor() {
  // Either source is enough for the highlight: the hit test made in Update or the touch events.
  _image->color = _isPointerOverRelease || _touchEnter ? _pointerOverReleaseImageColor : _defaultColor;
}

void AimPointUIController::OnEnable() {
  Listen(_aimPointReleaseCatcher->onAimingRelease, &AimPointUIController::OnAimingRelease);
  Listen(_onPlayerWeaponAimPointRefUpdated, &AimPointUIController::GenerateAimPoint);
  Listen(_onPlayerWeaponAimPointRequested, [this] { return _currentAimPoint.Get(); });
  Listen(_setAimPointActive, &AimPointUIController::SetScopeActive);
  Listen(_isPointerOverAimPointReleaseButton, [this] { return _aimPointReleaseCatcher->IsPointerOverRelease(); });
}

void AimPointUIController::GenerateAimPoint(const AssetReference& aimPointRef) {
  // An unset reference leaves the present aim point in place.
  if (!aimPointRef.IsSet()) return;
  Destroy(_currentAimPointGO);
  _currentAimPointGO = &aimPointRef.Instantiate(_aimPointParent);
  _currentAimPoint = _currentAimPointGO->GetComponent<IAimPoint>();
  _onPlayerWeaponAimPointGenerated->RaiseEvent(_currentAimPoint);
}

void AimPointUIController::SetScopeActive(bool isActive) {
  _aimPointGO->SetActive(isActive);
  isActive ? OpenScope() : CloseScope();
}

void AimPointUIController::OpenScope() {
  _releasable = true;
  if (_currentAimPoint) _currentAimPoint->Open();
  _aimPointReleaseCatcher->OnScopeOpen();
}

void AimPointUIController::CloseScope() {
  _releasable = false;
  if (_currentAimPoint) _currentAimPoint->Close();
  _aimPointReleaseCatcher->OnScopeReleased();
}

void AimPointUIController::OnAimingRelease() {
  // The touches are counted first, so a release with fewer than two leaves _releasable set. The
  // exchange then lets one event through for each opening of the scope.
  if (Input::Touches().size() >= 2 && std::exchange(_releasable, false)) _onReleaseAiming->RaiseEvent();
}

void WeaponButtonUIController::SetWeaponButton(bool active) {
  _weaponButtonGO->SetActive(active);
  _tpsAimPointGO->SetActive(active);
}

}  // namespace Trevanik::Kestrum::UI

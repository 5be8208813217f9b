/*
 * Drives the reload indicator and the weapon change button from the player's event channels. A
 * start event resets the indicator, Update advances its fill and blinking, and a completed or cut
 * reload takes it down. The change button works from a list of equipped types and the type in
 * hand, which Start asks for and later events update. Its icon and its click use the same lookup,
 * so the type shown is the type requested.
 */
#include "game/ui/hud/WeaponHud.h"

namespace Trevanik::Kestrum::UI {

void ReloadingUIController::OnEnable() {
  Listen(_onPlayerReloadingStarted, &ReloadingUIController::OnPlayerReloadingStart);
  Listen(_onPlayerReloadingCompleted, [this] { SetReloading(false); });
  Listen(_onPlayerReloadCut, [this] { SetReloading(false); });
}

void ReloadingUIController::OnPlayerReloadingStart(float timeToReload) {
  _timeToReload = timeToReload;
  // Both timers start over, so a reload that begins while another is on display does not inherit
  // its progress.
  _totalTimer = _blinkTimer = 0;
  _visible = false;
  for (Image* fill : _reloadingFillImages) fill->SetFillAmount(0);
  SetReloading(true);
}

void ReloadingUIController::SetReloading(bool reloading) {
  _reloading = reloading;
  _reloadingUIGO->SetActive(reloading);
  _reloadingText->SetEnabled(reloading);
  for (const Handle<Image>& fill : _reloadingFillImages) fill->SetEnabled(reloading);
}

void ReloadingUIController::Update() {
  if (!_reloading) return;
  _totalTimer += Time::Delta();
  for (Image* fill : _reloadingFillImages) fill->SetFillAmount(_totalTimer / _timeToReload);

  _blinkTimer += Time::Delta();
  // The limit depends on the present phase: with the defaults, a shown text waits 0.5 s before it
  // hides and a hidden one 0.1 s before it shows.
  if (_blinkTimer < (_visible ? _invisibleInSec : _visibleInSec)) return;
  _blinkTimer = 0;
  _visible = !_visible;
  _reloadingText->SetEnabled(_visible);
}

void PlayerWeaponChangeUIController::OnEnable() {
  Listen(_onPlayerCurrentWeaponTypeUpdated, &PlayerWeaponChangeUIController::OnPlayerCurrentWeaponTypeUpdated);
  Listen(_onPlayerEquippedWeaponOnSlot, &PlayerWeaponChangeUIController::OnPlayerEquippedWeaponOnSlot);
  Listen(_onPlayerRemovedWeaponFromSlot, &PlayerWeaponChangeUIController::OnPlayerRemovedWeaponFromSlot);
  Listen(_setPlayerWeaponChangeUIActive, [this](bool active) { _playerWeaponChangeUIGO->SetActive(active); });
}

void PlayerWeaponChangeUIController::Start() {
  // The list has to be filled before the type in hand is handled, because that step looks in it
  // for another type and hides the button when it finds none.
  _playerEquippedItemTypes = _onPlayerEquippedWeaponTypeListRequested->RaiseEvent();
  if (ItemTypeSO* type = _onPlayerEquippedWeaponItemTypeRequested->RaiseEvent()) OnPlayerCurrentWeaponTypeUpdated(type);
}

ItemTypeSO* PlayerWeaponChangeUIController::GetUnpickedItemType() const {
  for (ItemTypeSO* type : _playerEquippedItemTypes) {
    if (!SameGuid(type, _currentWeaponItemType)) return type;
  }
  return nullptr;
}

bool PlayerWeaponChangeUIController::ShowUnpickedType() {
  const ItemTypeSO* type = GetUnpickedItemType();
  if (type) _weaponTypeIconImage->sprite = type->typeSelectIcon;
  return type != nullptr;
}

void PlayerWeaponChangeUIController::OnPlayerCurrentWeaponTypeUpdated(ItemTypeSO* type) {
  // A report of the type in hand ends the wait for a requested change, so the button takes clicks
  // again.
  _triggered = false;
  _currentWeaponItemType = type;
  // This only hides. A found type changes the icon but does not bring a hidden button back, which
  // is left to _setPlayerWeaponChangeUIActive.
  if (!ShowUnpickedType()) _playerWeaponChangeUIGO->SetActive(false);
}

void PlayerWeaponChangeUIController::OnPlayerEquippedWeaponOnSlot(ItemSO* item) {
  if (item) AddUnique(_playerEquippedItemTypes, item->itemType);
  // Until a type in hand is known, there is nothing to tell the other type from, so the icon is
  // left alone.
  if (_currentWeaponItemType) ShowUnpickedType();
}

void PlayerWeaponChangeUIController::OnPlayerRemovedWeaponFromSlot(ItemSO* item) {
  if (item) RemoveFirst(_playerEquippedItemTypes, item->itemType);
}

void PlayerWeaponChangeUIController::OnWeaponChangeClicked() {
  ItemTypeSO* type = GetUnpickedItemType();
  // The exchange runs only when there is a type to offer, so a click with nothing to switch to
  // does not block later clicks.
  if (type && !std::exchange(_triggered, true)) _onPlayerWeaponChange->RaiseEvent(type);
}

}  // namespace Trevanik::Kestrum::UI

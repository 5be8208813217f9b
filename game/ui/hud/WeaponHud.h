/*
 * Declares the weapon part of the HUD: the magazine count, the reload indicator, the reload
 * button, the controls for fighting and the weapon change button. Each component subscribes in
 * OnEnable and turns what it hears into text, images or the active state of a scene object. Clicks
 * go the other way, as requests raised on channels, so these classes hold no reference to the
 * player or a weapon.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "framework/items/ItemSO.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

/// Shows the rounds left in the magazine.
class PlayerBulletUIController : public Component {
 public:
  // Asks for the present count, because otherwise the text changes only when an update is raised.
  void OnLevelReady() { OnPlayerBulletCountUpdated(_onPlayerBulletCountRequested->RaiseEvent()); }

 private:
  void OnEnable() override {
    Listen(_onPlayerBulletCountUpdated, &PlayerBulletUIController::OnPlayerBulletCountUpdated);
  }
  void OnPlayerBulletCountUpdated(int count) { _bulletText->text = std::to_string(count); }

  Handle<Text> _bulletText;
  IntEventChannelSO* _onPlayerBulletCountUpdated = nullptr;
  IntReturnEventChannelSO* _onPlayerBulletCountRequested = nullptr;

  REFLECT(PlayerBulletUIController, Component,
          FIELDS(_bulletText, _onPlayerBulletCountUpdated, _onPlayerBulletCountRequested))
};

/// Shows a reload's progress, with a blinking text.
class ReloadingUIController : public Component {
  void OnEnable() override;
  // Ends the display when the component is disabled in mid-reload. Without this, _reloading would
  // stay true and Update would carry on from the old timers after the next enable.
  void OnDisable() override { SetReloading(false); }
  void Update() override;
  void OnPlayerReloadingStart(float timeToReload);
  void SetReloading(bool reloading);

  Handle<SceneObject> _reloadingUIGO;
  Handle<Text> _reloadingText;
  // SetReloading enables and disables these together, and Update gives them all the same fill.
  std::vector<Handle<Image>> _reloadingFillImages;
  float _visibleInSec = 0.1f;    ///< Until the hidden text shows.
  float _invisibleInSec = 0.5f;  ///< Until the shown text hides.
  FloatEventChannelSO* _onPlayerReloadingStarted = nullptr;
  VoidEventChannelSO* _onPlayerReloadingCompleted = nullptr;
  VoidEventChannelSO* _onPlayerReloadCut = nullptr;
  // Lets Update run. SetReloading changes it together with the object, the text and the images, so
  // they stay in step.
  bool _reloading = false;
  // The blink phase, which picks the limit that _blinkTimer has to reach before the next toggle.
  bool _visible = false;
  // Length of the reload in seconds, taken from the start event and used as the divisor of the
  // fill.
  float _timeToReload = 0;
  // Seconds of frame time since the reload started: 0.5 in a reload of 2 s gives a fill of 0.25.
  float _totalTimer = 0;
  // Seconds spent in the present blink phase. It goes back to 0 at each toggle, so time beyond the
  // limit is not carried over.
  float _blinkTimer = 0;

  REFLECT(ReloadingUIController, Component,
          FIELDS(_reloadingUIGO, _reloadingText, _reloadingFillImages, _visibleInSec, _invisibleInSec,
                 _onPlayerReloadingStarted, _onPlayerReloadingCompleted, _onPlayerReloadCut))
};

/// The button that reloads a magazine that is not yet empty.
class TapToReloadController : public Component {
 public:
  // Only raises the request; the button stays as it is until the channel below says otherwise.
  void OnReloadClick() { _onPlayerWeaponReloadRequested->RaiseEvent(); }

 private:
  void OnEnable() override {
    // This class does not look at the magazine itself: the button follows the last value raised on
    // the channel.
    Listen(_setPlayerTapToReloadUIActive, &TapToReloadController::SetPlayerTapToReloadUIActive);
  }
  void SetPlayerTapToReloadUIActive(bool active) { _tapToReloadGO->SetActive(active); }

  Handle<SceneObject> _tapToReloadGO;
  BoolEventChannelSO* _setPlayerTapToReloadUIActive = nullptr;
  VoidEventChannelSO* _onPlayerWeaponReloadRequested = nullptr;

  REFLECT(TapToReloadController, Component,
          FIELDS(_tapToReloadGO, _setPlayerTapToReloadUIActive, _onPlayerWeaponReloadRequested), METHODS(OnReloadClick))
};

/// Shows its part of the HUD only while the player fights at an area.
class FightControlsUIController : public Component {
  void OnEnable() override {
    // Nothing is set at start, so until the first event the controls keep the active state they
    // have in the scene.
    Listen(_onIndicatorStatus, [this](bool isFighting) { _controlsGO->SetActive(isFighting); });
  }

  Handle<SceneObject> _controlsGO;
  BoolEventChannelSO* _onIndicatorStatus = nullptr;

  REFLECT(FightControlsUIController, Component, FIELDS(_controlsGO, _onIndicatorStatus))
};

/// The button that switches to the other equipped type of weapon.
class PlayerWeaponChangeUIController : public Component {
 public:
  // Requests the type that the icon stands for. After one request, further clicks do nothing until
  // the type in hand is reported.
  void OnWeaponChangeClicked();
  /// The first equipped type that is not in hand, or null.
  ItemTypeSO* GetUnpickedItemType() const;

 private:
  void OnEnable() override;
  void Start() override;
  // Start calls this too, with the answer to its own request, so the first type and later changes
  // take the same path.
  void OnPlayerCurrentWeaponTypeUpdated(ItemTypeSO* type);
  void OnPlayerEquippedWeaponOnSlot(ItemSO* item);
  void OnPlayerRemovedWeaponFromSlot(ItemSO* item);
  /// False when there is none.
  bool ShowUnpickedType();

  Handle<SceneObject> _playerWeaponChangeUIGO;
  Handle<Image> _weaponTypeIconImage;
  ItemTypeEventChannelSO* _onPlayerCurrentWeaponTypeUpdated = nullptr;
  ItemEventChannelSO* _onPlayerEquippedWeaponOnSlot = nullptr;
  ItemEventChannelSO* _onPlayerRemovedWeaponFromSlot = nullptr;
  // Shows or hides the button from outside, whether or not there is another type to offer.
  BoolEventChannelSO* _setPlayerWeaponChangeUIActive = nullptr;
  ItemTypeEventChannelSO* _onPlayerWeaponChange = nullptr;
  // Asked once, in Start; after that the equip and remove events keep the list up to date.
  ItemTypeListReturnEventChannelSO* _onPlayerEquippedWeaponTypeListRequested = nullptr;
  ItemTypeReturnEventChannelSO* _onPlayerEquippedWeaponItemTypeRequested = nullptr;
  // The order matters, because the first type not in hand is offered: with A and B listed, holding
  // A offers B and holding B offers A. Equipping a second weapon of a listed type adds no entry.
  std::vector<ItemTypeSO*> _playerEquippedItemTypes;
  // Null until a type is reported; while it is null, equipping a weapon leaves the icon alone.
  ItemTypeSO* _currentWeaponItemType = nullptr;
  // True from a click that raised a request until the next report of the type in hand.
  bool _triggered = false;

  REFLECT(PlayerWeaponChangeUIController, Component,
          FIELDS(_playerWeaponChangeUIGO, _weaponTypeIconImage, _onPlayerCurrentWeaponTypeUpdated,
                 _onPlayerEquippedWeaponOnSlot, _onPlayerRemovedWeaponFromSlot, _setPlayerWeaponChangeUIActive,
                 _onPlayerWeaponChange, _onPlayerEquippedWeaponTypeListRequested,
                 _onPlayerEquippedWeaponItemTypeRequested),
          METHODS(OnWeaponChangeClicked))
};

}  // namespace Trevanik::Kestrum::UI

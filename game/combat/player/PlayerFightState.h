#pragma once

#include "game/combat/data/FrameAimData.h"
#include "game/combat/player/PlayerStates.h"

namespace Trevanik::InventorySystem {
class ItemTypeSO;
}

namespace Trevanik::Kestrum::Humans {

/// What fighting in the open and from cover share: each frame the finger moves the aim and the shot is worked out,
/// then one sub-state ticks.
class PlayerFightState : public PlayerBaseState {
 public:
  using PlayerBaseState::PlayerBaseState;

  void Tick() final;

  // From cover, each of these first ducks or leans out as it needs to.
  virtual void GoToIdle() = 0;
  virtual void GoToAim() = 0;
  virtual void GoToReload() = 0;
  virtual void GoToWeaponChange(ItemTypeSO* itemType) = 0;

  PlayerStateMachine& Machine() const { return stateMachine; }
  /// What a shot fired in this frame would hit.
  const FrameAimData& GetFrameAimData() const { return _frameAimData; }

 protected:
  /// Activates the touch input and listens for the reload and weapon buttons.
  void TakeInput();
  virtual void OnWeaponChangeRequested(ItemTypeSO* itemType);

  StateSlot<PlayerBaseSubState> _currentSubState;

 private:
  void OnReloadRequested();

  FrameAimData _frameAimData;
};

class PlayerFightSubState : public PlayerBaseSubState {
 public:
  PlayerFightSubState(PlayerFightState& fightState, const char* label)
      : PlayerBaseSubState(fightState.Machine(), label), fight(fightState) {}

 protected:
  /// Shows or hides the fire and weapon-change buttons.
  void SetButtonsActive(bool active) const;

  PlayerFightState& fight;
};

/// Waits for the fire button.
class PlayerFightIdlingSubState : public PlayerFightSubState {
 public:
  explicit PlayerFightIdlingSubState(PlayerFightState& fightState) : PlayerFightSubState(fightState, "IDLING") {}

 protected:
  void OnEnter() override;
  void OnExit() override { SetButtonsActive(false); }
};

/// Hands each frame to the weapon's trigger logic, until the player lets go or the gun has been empty for a while.
class PlayerFightAimingSubState : public PlayerFightSubState {
 public:
  explicit PlayerFightAimingSubState(PlayerFightState& fightState) : PlayerFightSubState(fightState, "AIMING") {}

  void Tick() override;

 protected:
  void OnEnter() override;
  void OnExit() override;

 private:
  float _reloadTimer = 0;
};

}  // namespace Trevanik::Kestrum::Humans

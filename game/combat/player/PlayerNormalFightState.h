#pragma once

#include "game/combat/player/PlayerFightState.h"

namespace Trevanik::Kestrum::Humans {

/// A fight standing in the open, where the player can be hit throughout.
class PlayerNormalFightState : public PlayerFightState {
 public:
  PlayerNormalFightState(PlayerStateMachine& machine, float ikOpenSpeed, float ikCloseSpeed)
      : PlayerFightState(machine), _ikOpenSpeed(ikOpenSpeed), _ikCloseSpeed(ikCloseSpeed) {}

  void Enter() override;
  void Exit() override;

  /// Raises the weapon, then idles.
  void OpenIK();
  void GoToIdle() override;
  void GoToAim() override;
  void GoToReload() override;
  void GoToWeaponChange(ItemTypeSO* itemType) override;

 private:
  void OnWeaponChangeRequested(ItemTypeSO* itemType) override;

  float _ikOpenSpeed;
  float _ikCloseSpeed;
};

}  // namespace Trevanik::Kestrum::Humans

#pragma once

#include "game/combat/player/PlayerFightState.h"

namespace Trevanik::Kestrum::Humans {

/// A fight from cover: the player idles, reloads and changes weapons hidden, and can be hit only while leaning out to
/// aim.
class PlayerCoverFightState : public PlayerFightState {
 public:
  PlayerCoverFightState(PlayerStateMachine& machine, float ikOpenSpeed, FightArea* fightArea)
      : PlayerFightState(machine), _ikOpenSpeed(ikOpenSpeed), _fightArea(fightArea) {}

  void Enter() override;
  void Exit() override;

  void GoToIdle() override;
  void GoToAim() override;
  void GoToReload() override;
  void GoToWeaponChange(ItemTypeSO* itemType) override;

 private:
  void Entering();
  /// Each calls its action at once when the posture is right already.
  void Hiding(Action onHidingComplete);
  void Picking(Action onPickingComplete);
  void SetCoverAnimation(bool covering) const;

  float _ikOpenSpeed;
  Handle<FightArea> _fightArea;
  bool _amIHiding = false;
  bool _amIPicking = false;
};

}  // namespace Trevanik::Kestrum::Humans

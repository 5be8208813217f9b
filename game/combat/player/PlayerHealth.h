#pragma once

#include "game/level/units/UnitChannels.h"

namespace Trevanik::InventorySystem {
class ItemSO;
struct BoolReturnItemStackEventChannelSO;
}  // namespace Trevanik::InventorySystem

namespace Trevanik::Kestrum::Humans {

class PlayerStateMachine;
class PlayerUnit;

/// Turns the player's death into the dead state and a failed level.
class PlayerHealthController : public Component {
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDead();

  HealthReturnEventChannelSO* _onPlayerHealthRequested = nullptr;
  VoidEventChannelSO* _onLevelFail = nullptr;
  Handle<PlayerUnit> _playerUnit;
  Handle<PlayerStateMachine> _playerStateMachine;

  REFLECT(PlayerHealthController, Component, FIELDS(_onPlayerHealthRequested, _onLevelFail))
};

/// Spends a revive kit to send a dead player back into the fight, unharmable while health climbs to full. Without a
/// kit the level restarts.
class PlayerReviver : public Component {
 public:
  bool Reviving() const { return _reviving; }

 private:
  void OnEnable() override;
  void Update() override;
  void Revive();
  Health& PlayerHealth() const;

  Handle<PlayerStateMachine> _playerStateMachine;
  ItemSO* _reviveKitItem = nullptr;
  float _timeToRevive = 5;
  VoidEventChannelSO* _onPlayerRevive = nullptr;
  VoidEventChannelSO* _onPlayerReviveStarted = nullptr;
  UnitEventChannelSO* _onPlayerRevived = nullptr;
  VoidEventChannelSO* _onLevelRestart = nullptr;
  BoolReturnItemStackEventChannelSO* _onItemStackRemove = nullptr;
  float _timer = 0;  ///< 0 to 1.
  bool _reviving = false;

  REFLECT(PlayerReviver, Component,
          FIELDS(_playerStateMachine, _reviveKitItem, _timeToRevive, _onPlayerRevive, _onPlayerReviveStarted,
                 _onPlayerRevived, _onLevelRestart, _onItemStackRemove, _reviving))
};

}  // namespace Trevanik::Kestrum::Humans

#pragma once

#include "game/combat/humans/HumanUnit.h"

namespace Trevanik::Kestrum::Humans {

class PlayerItemEquipper;
class PlayerStateMachine;
class PlayerUnit;
class PlayerWeaponController;

REQUEST_CHANNEL(PlayerUnitReturnEventChannelSO, PlayerUnit*);

/// The one unit that the player controls. It lasts the whole run and keeps one body, hidden between levels.
class PlayerUnit : public HumanUnit {
 public:
  void IntegrateBody(HumanBody* body, bool isPlayer) override;
  void Deactivate() override;
  void Restore() override;
  void ReleaseToPool() override {}

  Handle<PlayerWeaponController> playerWeaponController;
  Handle<PlayerStateMachine> playerStateMachine;
  Handle<PlayerItemEquipper> playerItemEquipper;

 private:
  void OnEnable() override;
  void OnTakeDamageFromSource(float damage, Vec3 hitPoint, Unit* unit, ILimb* limb, Vec3 dir, ISource* source) override;

  PlayerUnitReturnEventChannelSO* _onPlayerUnitRequested = nullptr;
  UnitDamageTakeEventChannelSO* _onPlayerTakeDamage = nullptr;

  REFLECT(PlayerUnit, HumanUnit,
          FIELDS(playerWeaponController, playerStateMachine, playerItemEquipper, _onPlayerUnitRequested,
                 _onPlayerTakeDamage))
};

/// Makes the player and its body as it wakes.
class PlayerSpawner : public Component {
  void Awake() override;

  AssetReference _playerRef;
  AssetReference _humanBodyRef;
  Handle<Transform> _parent;

  REFLECT(PlayerSpawner, Component, FIELDS(_playerRef, _humanBodyRef, _parent))
};

}  // namespace Trevanik::Kestrum::Humans

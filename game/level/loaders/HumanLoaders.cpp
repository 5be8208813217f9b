/*
 * Turns the loaders placed in a level into live units: each requests a unit over a channel, then
 * places, equips and configures it. The player is restored and armed with its chosen items.
 * Enemies and targets share Spawn, Brief and SetLevelHealth, in that order, and bounty levels
 * raise health for both but damage for enemies only. Spawn must come first, because the later
 * steps use the unit that it stores.
 */
#include "game/level/loaders/HumanLoaders.h"

#include "engine/content/ContentCheck.h"
#include "framework/camera/TrevCameraSwitcher.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/economy/player/PlayerEquipment.h"
#include "game/level/stages/Phase.h"
#include "game/level/units/UnitDamageTakeHandler.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Units {
namespace {

template <class T>
T& Answered(T* unit) {
  // Stops the setup at once, before a null unit is dereferenced.
  if (!unit) throw std::runtime_error("Nobody answered the request for a unit.");
  return *unit;
}

}  // namespace

void PlayerLoader::SetupUnit() {
  PlayerUnit& player = Answered(_onPlayerUnitRequested->RaiseEvent());
  _playerUnit = &player;
  player.Setup();
  player.Restore();
  player.ResetBodyTransform();
  Place(player);
  // Everything available is equipped first, then the two item types that this level names.
  player.playerItemEquipper->EquipAllAvailableMainItems();
  player.playerItemEquipper->EquipItem(_mainItemType);
  player.playerItemEquipper->EquipItem(_secondaryItemType);
  TrevCameraSwitcher::Instance()->SwitchCamera(player.playerStateMachine->followCam, 0);
  // It may be live already, and would then drift in from where the last level was left.
  player.playerStateMachine->followCam->Advance(0, true);
}

ItemSO* HumanAIUnitLoader::Spawn(HumanAIUnit* unit) {
  // Stored before Equip, which reads it.
  _unit = unit;
  Initialize(*unit);
  ItemSO* weapon = Equip(_weaponRef);
  Equip(_setItemRef);
  return weapon;
}

ItemSO* HumanAIUnitLoader::Equip(const AssetReference& itemRef) const {
  // An unset reference means no such item, so the weapon that Spawn returns may be null.
  if (!itemRef.IsSet()) return nullptr;
  ItemSO* item = _onItemRequestedByAssetReference->RaiseEvent(itemRef);
  _unit->GetHumanBody()->itemSlotController->EquipFromPool(item);
  return item;
}

void HumanAIUnitLoader::Brief(HumanAIStateMachine& machine) const {
  // The detected targets are requested only during an alert; a unit that arrives in quiet keeps
  // its list untouched.
  if (_onAlertStatusRequested->RaiseEvent()) {
    machine.TargetController().UpdateTargetList(_onDetectedTargetsRequested->RaiseEvent());
  }
  if (_patroling) machine.Patroling(_patrolData, Bind(&machine, &HumanAIStateMachine::IdleState));
}

void HumanAIUnitLoader::SetLevelHealth() const {
  int health = _onUnitTypeLevelHealthRequested->RaiseEvent(_unit->UnitType(), _onLevelIndexRequested->RaiseEvent());
  // The fraction is dropped: a health of 105 at a rate of 1.5 gives 157.5 and ends as 157.
  if (IsBountyLevel()) health = TruncateToInt(_onAIHealthBuffRateRequested->RaiseEvent() * static_cast<float>(health));
  _unit->GetHealth()->UpdateMaxHealth(health);
}

void HumanAIUnitLoader::Validate(ContentCheck& check) const {
  check.Require(!_patroling || !_patrolData.patrolPoints.empty(), "_patrolData", "at least one point to patrol");
}

void EnemyAIUnitLoader::SetupUnit() {
  EnemyAIUnit& enemy = Answered(_onEnemyAIUnitRequested->RaiseEvent());
  enemyAIUnit = &enemy;
  const ItemSO* weapon = Spawn(&enemy);
  EnemyStateMachine& machine = enemy.GetStateMachine();
  // Set before Brief, which may already hand the machine targets or start its patrol.
  machine.SetDetectable(_canDetectEnemiesInRange);
  Brief(machine);
  // Also when there are none: a pooled enemy still holds the positions of its last level.
  machine.DecisionMaker().fightPositionUpdateData = _fightPositionUpdateData;
  SetLevelHealth();

  // The damage buff and the target icon belong to bounty levels; elsewhere the bounty flag has no
  // effect.
  if (!IsBountyLevel()) return;
  BuffDamage(weapon);
  if (!_bountyTarget) return;
  _onBountyTargetIconRequestedAndSetup->RaiseEvent(&enemy,
                                                   enemy.GetHumanBody()->unitDamageTakeHandler->HeadhShotPoint());
}

// The weapon is the modifier's source, so that the buff leaves with the weapon's own stats.
void EnemyAIUnitLoader::BuffDamage(const ItemSO* weapon) const {
  Stat* damage = enemyAIUnit->GetUnitStatContainer()->GetStat(_damageStatType);
  if (!damage) return;
  const float total = damage->TotalValue();
  // Adds just the difference as a flat amount: a total of 20 at a rate of 1.5 gives 30 - 20 = 10,
  // which brings the damage to 30.
  damage->AddModifier({_onAIDamageBuffRateRequested->RaiseEvent() * total - total, StatModifierType::Flat, 0, weapon});
}

void EnemyAIUnitLoader::Validate(ContentCheck& check) const {
  HumanAIUnitLoader::Validate(check);
  const auto* phase = GetComponentInParent<GFAs::Stages::PhaseOfStage>();
  for (const FightPositionData& position : _fightPositionUpdateData.fightPositionDatas) {
    // An enemy outside any phase passes, as there is no player area to compare with.
    check.Require(!phase || position.fightArea.Get() != phase->PlayerFightArea(), "_fightPositionUpdateData",
                  "areas other than the player's");
  }
}

void BossAIUnitLoader::SetupUnit() {
  // Runs first because it fills in enemyAIUnit, which the next line uses.
  EnemyAIUnitLoader::SetupUnit();
  if (!_conditionalFightPositionDatas.empty()) enemyAIUnit->PositionUpdater()->Init(_conditionalFightPositionDatas);
}

void TargetAIUnitLoader::SetupUnit() {
  TargetAIUnit& target = Answered(_onTargetAIUnitRequested->RaiseEvent());
  Spawn(&target);
  // The escape settings go in before Brief, so they are there when an alert already under way is
  // passed on.
  target.GetStateMachine().SetEscapeSettings(_escapeData);
  Brief(target.GetStateMachine());
  SetLevelHealth();
}

void TargetAIUnitLoader::Validate(ContentCheck& check) const {
  HumanAIUnitLoader::Validate(check);
  // Checked for every target, whether it patrols or not.
  check.Require(_escapeData.escapePoint, "_escapeData", "the point that the target flees to");
}

}  // namespace Trevanik::Kestrum::Units

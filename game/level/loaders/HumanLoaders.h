#pragma once

#include "framework/items/ItemSO.h"
#include "framework/scenes/LevelSceneSO.h"
#include "game/combat/enemies/EnemyAIUnit.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/targets/TargetAI.h"
#include "game/level/loaders/UnitSpawner.h"
#include "game/level/units/UnitLoader.h"

namespace Trevanik::Kestrum::Units {

class UnitStatTypeSO;

/// Brings the one player unit to the start of a level and arms it. It raises no ready event.
class PlayerLoader : public HumanUnitLoader {
 public:
  void SetupUnit() override;
  Unit* GetUnit() const override { return _playerUnit; }

 private:
  ItemTypeSO* _mainItemType = nullptr;
  ItemTypeSO* _secondaryItemType = nullptr;
  PlayerUnitReturnEventChannelSO* _onPlayerUnitRequested = nullptr;
  Handle<PlayerUnit> _playerUnit;

  REFLECT(PlayerLoader, HumanUnitLoader, FIELDS(_mainItemType, _secondaryItemType, _onPlayerUnitRequested))
};

/// The steps that the loaders of enemies and of marked targets share.
class HumanAIUnitLoader : public HumanUnitLoader {
 public:
  Unit* GetUnit() const override { return _unit; }
  AssetReference UnitUniqueRef() const override { return _setItemRef; }
  void Validate(ContentCheck& check) const override;

 protected:
  /// Places and dresses the unit; answers the weapon that it was given, if any.
  ItemSO* Spawn(HumanAIUnit* unit);
  /// Tells it of an alert that began before it came, and starts its patrol.
  void Brief(HumanAIStateMachine& machine) const;
  void SetLevelHealth() const;
  bool IsBountyLevel() const { return _onCurrentLevelTypeRequested->RaiseEvent() == LevelType::Bounty; }

 private:
  ItemSO* Equip(const AssetReference& itemRef) const;

  AssetReference _weaponRef;
  AssetReference _setItemRef;
  bool _patroling = false;
  PatrolData _patrolData;
  ItemReturnByAssetReferenceEventChannelSO* _onItemRequestedByAssetReference = nullptr;
  BoolReturnEventChannelSO* _onAlertStatusRequested = nullptr;
  UnitListReturnEventChannelSO* _onDetectedTargetsRequested = nullptr;
  IntReturnByUnitTypeEventChannelSO* _onUnitTypeLevelHealthRequested = nullptr;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;
  FloatReturnEventChannelSO* _onAIHealthBuffRateRequested = nullptr;
  LevelTypeReturnEventChannelSO* _onCurrentLevelTypeRequested = nullptr;
  Handle<HumanAIUnit> _unit;

  REFLECT(HumanAIUnitLoader, HumanUnitLoader,
          FIELDS(_weaponRef, _setItemRef, _patroling, _patrolData, _onItemRequestedByAssetReference,
                 _onAlertStatusRequested, _onDetectedTargetsRequested, _onUnitTypeLevelHealthRequested,
                 _onLevelIndexRequested, _onAIHealthBuffRateRequested, _onCurrentLevelTypeRequested))
};

/// Stands for one soldier.
class EnemyAIUnitLoader : public HumanAIUnitLoader {
 public:
  void SetupUnit() override;
  void Validate(ContentCheck& check) const override;

 protected:
  Handle<EnemyAIUnit> enemyAIUnit;

 private:
  void BuffDamage(const ItemSO* weapon) const;

  bool _canDetectEnemiesInRange = false;
  bool _bountyTarget = false;
  UnitStatTypeSO* _damageStatType = nullptr;
  FightPositionUpdateData _fightPositionUpdateData;
  EnemyAIUnitReturnEventChannelSO* _onEnemyAIUnitRequested = nullptr;
  FloatReturnEventChannelSO* _onAIDamageBuffRateRequested = nullptr;
  UnitTransformEventChannelSO* _onBountyTargetIconRequestedAndSetup = nullptr;

  REFLECT(EnemyAIUnitLoader, HumanAIUnitLoader,
          FIELDS(_canDetectEnemiesInRange, _bountyTarget, _damageStatType, _fightPositionUpdateData,
                 _onEnemyAIUnitRequested, _onAIDamageBuffRateRequested, _onBountyTargetIconRequestedAndSetup))
};

/// Stands for a boss, who changes positions as the phases' conditions are met.
class BossAIUnitLoader : public EnemyAIUnitLoader {
 public:
  void SetupUnit() override;

 private:
  std::vector<Conditions::ConditionalFightPositionData> _conditionalFightPositionDatas;

  REFLECT(BossAIUnitLoader, EnemyAIUnitLoader, FIELDS(_conditionalFightPositionDatas))
};

/// Stands for a marked target.
class TargetAIUnitLoader : public HumanAIUnitLoader {
 public:
  void SetupUnit() override;
  void Validate(ContentCheck& check) const override;

 private:
  EscapeData _escapeData;
  TargetAIUnitReturnEventChannelSO* _onTargetAIUnitRequested = nullptr;

  REFLECT(TargetAIUnitLoader, HumanAIUnitLoader, FIELDS(_escapeData, _onTargetAIUnitRequested))
};

}  // namespace Trevanik::Kestrum::Units

#pragma once

#include "game/combat/enemies/EnemyStateMachine.h"
#include "game/level/stages/Condition.h"
#include "game/level/units/UnitPool.h"

namespace Trevanik::Kestrum::Inventory {
class EquipItemSO;
}

namespace Trevanik::Kestrum::ItemSlot {
class ItemSlotController;
}

namespace Trevanik::Kestrum::Humans {

/// Puts the loader's weapon and outfit on an enemy's body.
class EnemyAIItemEquipper : public Component {
 public:
  void Setup(const HumanBody& body);
  void RemoveBody() { _itemSlotController = nullptr; }
  void EquipItem(Inventory::EquipItemSO* item);

 private:
  Handle<ItemSlot::ItemSlotController> _itemSlotController;
};

/// Sends an enemy to a free position of its list, and to another every so often.
class EnemyAIMultipleFightAreaFighter : public Component {
 public:
  void SetAndStartFight(const FightPositionUpdateData& data);
  /// Stops, and gives up the position that it holds.
  void RemoveAll();

 private:
  static constexpr int kNoPosition = -1;

  void Awake() override;
  void Update() override;
  /// The position stays held until the next start or removal.
  void EndMultipleAreaFight() { _active = false; }
  void SetNewFightArea();
  void OnAvailablePointCouldNotFound();
  int FindAvailableFightPositionIndex() const;
  EnemyStateMachine& Machine() const { return *GetComponent<EnemyStateMachine>(); }

  float _relookForAvailableFightAreaTime = 10;
  float _minTimeToUpdateFightArea = 10;
  float _maxTimeToUpdateFightArea = 20;
  FightPositionUpdateData _fightPositionUpdateData;
  float _timeUntilNextPick = 0;
  bool _normalFighing = false;
  bool _active = false;
  int _fightPositionIndex = kNoPosition;

  REFLECT(EnemyAIMultipleFightAreaFighter, Component,
          FIELDS(_relookForAvailableFightAreaTime, _minTimeToUpdateFightArea, _maxTimeToUpdateFightArea))
};

/// Moves a boss on to its next set of positions each time the present stage's condition is met.
class UnitConditionalPositionUpdater : public Component, public Conditions::IConditionListener {
 public:
  void Init(std::vector<Conditions::ConditionalFightPositionData> stages);

  void RegisterCondition(Conditions::ConditionABS* condition) override;
  void UnregisterCondition(Conditions::ConditionABS* condition) override;
  void OnConditionFullfilled(Conditions::ConditionABS* condition) override;

 private:
  void ActivateNextCondition();

  std::vector<Conditions::ConditionalFightPositionData> _conditionalFightPositionDatas;
  int _conditionIndex = 0;
};

/// A soldier, or a boss.
class EnemyAIUnit : public HumanAIUnit {
 public:
  void IntegrateBody(HumanBody* body, bool isPlayer) override;
  void DepartBody() override;
  void Deactivate() override;

  EnemyStateMachine& GetStateMachine() const { return *GetComponent<EnemyStateMachine>(); }
  EnemyAIItemEquipper& ItemEquipper() const { return *GetComponent<EnemyAIItemEquipper>(); }
  /// Null unless it is a boss.
  UnitConditionalPositionUpdater* PositionUpdater() const { return GetComponent<UnitConditionalPositionUpdater>(); }

  void Validate(ContentCheck& check) const override;
};

class EnemyAIUnitPool : public UnitPool<EnemyAIUnit> {};

}  // namespace Trevanik::Kestrum::Humans

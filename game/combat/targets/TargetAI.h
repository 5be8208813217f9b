#pragma once

#include "game/combat/ai/HumanAI.h"
#include "game/level/units/UnitPool.h"

namespace Trevanik::Kestrum::Humans {

struct EscapeData {
  Handle<Transform> escapePoint;
  float speed = 0;
  float initialDelay = 0;  ///< Seconds between noticing and running.

  RECORD(FIELDS(escapePoint, speed, initialDelay))
};

class TargetAITargetController : public UnitTargetController {};

/// A marked target never fights: it stands or patrols until it notices the player, then runs for its escape point.
class TargetAIStateMachine : public HumanAIStateMachine {
 public:
  void SetEscapeSettings(EscapeData escapeData) { _escapeData = std::move(escapeData); }

  void IdleState() override;
  void Patroling(const PatrolData& patrolData, Action onPatrolComplete) override;
  void Escape();
  void DeadState() override;
  bool LookOut() override;
  void OnReachedToEscapePoint();

 private:
  UnitEventChannelSO* _onUnitEscape = nullptr;
  EscapeData _escapeData;

  REFLECT(TargetAIStateMachine, HumanAIStateMachine, FIELDS(_onUnitEscape))
};

class TargetAIAlertListener : public UnitAlertListener {
 private:
  void OnAlerted() override { GetComponent<TargetAIStateMachine>()->Escape(); }
  void OnAlertGone() override { GetComponent<TargetAIStateMachine>()->IdleState(); }
};

/// The person who must not get away.
class TargetAIUnit : public HumanAIUnit {
 public:
  TargetAIStateMachine& GetStateMachine() const { return *GetComponent<TargetAIStateMachine>(); }
};

class TargetAIUnitPool : public UnitPool<TargetAIUnit> {};

}  // namespace Trevanik::Kestrum::Humans

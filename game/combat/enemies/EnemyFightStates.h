#pragma once

#include "game/combat/enemies/EnemyStates.h"

namespace Trevanik::Kestrum::Humans {

/// What the three ways of fighting share: the raised gun, and what follows a target's death.
class EnemyAIFightState : public EnemyBaseState {
 public:
  using EnemyBaseState::EnemyBaseState;
  void Enter() override;
  void Exit() override;

 protected:
  virtual void Aiming() = 0;
  void LookForAnotherTarget();
  /// For a fight that is not behind cover: these two end in Aiming.
  void OpenIK(const char* label);
  void Reload(const char* label);
};

/// A fight from one spot, with scattered aim.
class EnemyAIStandingFightState : public EnemyAIFightState {
 public:
  using EnemyAIFightState::EnemyAIFightState;
  void Enter() override;
  void Tick() override;
  void Exit() override;
};

/// In the open: bursts and reloads.
class EnemyAINormalFightState : public EnemyAIStandingFightState {
 public:
  using EnemyAIStandingFightState::EnemyAIStandingFightState;
  void Enter() override;

 private:
  void Aiming() override;
};

/// Slides into cover, then leans out, fires one burst and hides again; it reloads while hidden.
class EnemyAICoverFightState : public EnemyAIStandingFightState {
 public:
  EnemyAICoverFightState(EnemyStateMachine& machine, FightArea* fightArea)
      : EnemyAIStandingFightState(machine), _fightArea(fightArea) {}
  void Enter() override;
  void Tick() override;
  void Exit() override;

 private:
  void GoToWaitAndPick();
  void WaitOrReload();
  void Picking();
  void Aiming() override;

  Handle<FightArea> _fightArea;
};

/// Walks to a position, firing on the way.
class EnemyAIFightWhileMoveState : public EnemyAIFightState {
 public:
  EnemyAIFightWhileMoveState(EnemyStateMachine& machine, Vec3 destination, float speed, Action onReachedToDestination);
  void Enter() override;
  void Tick() override;
  void Exit() override;

 private:
  void Aiming() override;

  Mover _mover;
};

}  // namespace Trevanik::Kestrum::Humans

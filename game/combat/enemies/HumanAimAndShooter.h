#pragma once

#include "game/combat/enemies/EnemyStateMachine.h"

namespace Trevanik::Kestrum::Humans {

/// How a shooter hands control back to its fight state.
struct ShooterExits {
  Action onReloadNeeded;
  Action onTargetDead;
};

/// Fires bursts at the machine's target, after a random first delay, from wherever the muzzle then points.
class HumanAimAndShooter : public SubState {
 public:
  void Enter() override;
  void Tick() override;

 protected:
  HumanAimAndShooter(EnemyStateMachine& machine, ShooterExits exits, float waitBetweenShootsInSec);

  /// Holds fire, with every timer stopped, for a random 1 to 3 s.
  void Pause();
  /// Makes a hit knock the aim away, and each shot scatter it anew.
  void BeUnsteady();
  virtual void OnPauseOver() {}
  virtual void OnBurstComplete() {}
  virtual void TrackTarget() {}

  EnemyStateMachine& stateMachine;

 private:
  void Shoot(Weapon& gun);

  ShooterExits _exits;
  float _waitBetweenShootsInSec;
  float _pauseLeft = 0;
  float _shootTimer = 0;     ///< Since the last burst ended.
  float _fireRateTimer = 0;  ///< Until the burst's next shot.
  int _currentBackToBackShootCount = 0;
  bool _isUnsteady = false;
};

class EnemyAINormalFightAimingSubState : public HumanAimAndShooter {
 public:
  EnemyAINormalFightAimingSubState(EnemyStateMachine& machine, ShooterExits exits);
};

/// One burst and a pause, then back behind the cover.
class EnemyAICoverFightAimAndShootSubState : public HumanAimAndShooter {
 public:
  EnemyAICoverFightAimAndShootSubState(EnemyStateMachine& machine, ShooterExits exits, Action onDone);

 private:
  void OnBurstComplete() override;
  void OnPauseOver() override;

  Action _onDone;
  bool _reseting = false;
};

/// Aims true, and pauses after each burst.
class EnemyAIFightWhileMoveAimAndShootSubState : public HumanAimAndShooter {
 public:
  EnemyAIFightWhileMoveAimAndShootSubState(EnemyStateMachine& machine, ShooterExits exits);

 private:
  void OnBurstComplete() override { Pause(); }
  void TrackTarget() override;
};

}  // namespace Trevanik::Kestrum::Humans

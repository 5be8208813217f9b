#pragma once

#include "game/combat/humans/ReloadSequence.h"
#include "game/combat/player/PlayerStateMachine.h"

namespace Trevanik::Kestrum::Humans {

class PlayerWeaponController;

/// The parts of the player that its states and sub-states work with.
class PlayerParts {
 public:
  explicit PlayerParts(PlayerStateMachine& machine) : stateMachine(machine) {}

 protected:
  Transform& BodyTransform() const;
  Animator& BodyAnimator() const;
  HumanAimController& Aim() const;
  Health& PlayerHealth() const;
  PlayerWeaponInputController& WeaponInput() const { return *stateMachine.playerWeaponInputController; }
  PlayerWeaponController& WeaponHub() const;
  /// Null between levels.
  Weapon* CurrentWeapon() const;
  /// The weapon is empty, and no change of weapons stands in the way of a reload.
  bool NeedsReload() const;

  void ShowFreeLookCam() const;
  /// Sends the field of view toward the weapon's aiming one, or back.
  void Zoom(bool isAiming) const;

  PlayerStateMachine& stateMachine;
};

class PlayerBaseState : public State, public PlayerParts {
 public:
  using PlayerParts::PlayerParts;
};

/// Shows its label on the machine while it runs.
class PlayerBaseSubState : public SubState, public PlayerParts {
 public:
  PlayerBaseSubState(PlayerStateMachine& machine, const char* label) : PlayerParts(machine), _label(label) {}

  void Enter() final;
  void Exit() final;

 protected:
  virtual void OnEnter() {}
  virtual void OnExit() {}

 private:
  const char* _label;
};

/// Takes over the aim's report that it has opened, and counts the moment that a fight waits after it.
class AimSettleTimer : public Listener {
 public:
  void Watch(HumanAimController& aim);
  /// True in one frame only.
  bool Tick();

 private:
  bool _ikOpen = false;
  float _ikTimer = 0;
};

/// Runs a reload on the player's behalf, with its animation, hides the weapon button while the gun reloads, and cuts
/// the reload when it is left unfinished.
class PlayerReload : private PlayerParts {
 public:
  explicit PlayerReload(PlayerStateMachine& machine);

  void Begin(Action onComplete);
  /// Lets the weapon's timer start.
  void OwnerIsReady() { _sequence.OwnerIsReady(); }
  void End() { _sequence.End(true); }
  bool IsRunning() const { return _sequence.IsRunning(); }

 private:
  ReloadSequence _sequence;
};

class PlayerIdleState : public PlayerBaseState {
 public:
  using PlayerBaseState::PlayerBaseState;
};

/// Runs to a point, untouchable, reloading an empty weapon on the way.
class PlayerMoveState : public PlayerBaseState {
 public:
  PlayerMoveState(PlayerStateMachine& machine, Vec3 destination, Action onReached, Action onAlmostReached);

  void Enter() override;
  void Tick() override;
  void Exit() override;

 private:
  void OnReloadComplete();

  Vec3 _destination;
  Action _onReachedToDestination;
  Action _onAlmostReachToDestination;
  PlayerReload _reload;
  bool _arrive = false;
};

/// Turns the body to face an area's fight and raises the weapon.
class PlayerEnterToFightState : public PlayerBaseState {
 public:
  PlayerEnterToFightState(PlayerStateMachine& machine, FightArea* fightArea, float lookAtSpeed, Action onStateComplete);

  void Enter() override;
  void Tick() override;
  void Exit() override;

 private:
  Handle<FightArea> _fightArea;
  float _lookAtSpeed;
  Action _onStateComplete;
  AimSettleTimer _settle;
  float _timer = 0;
  bool _ikOpenTriggered = false;
  Quat _startRot = kNoRotation;
  Quat _targetRot = kNoRotation;
};

/// Waits a moment, then lowers the weapon.
class PlayerExitFromFightState : public PlayerBaseState {
 public:
  PlayerExitFromFightState(PlayerStateMachine& machine, Action onStateComplete);

  void Enter() override;
  void Tick() override;

 private:
  Action _onStateComplete;
  bool _active = true;
  float _timer = 0;
};

class PlayerDeadState : public PlayerBaseState {
 public:
  using PlayerBaseState::PlayerBaseState;

  void Enter() override;
  void Exit() override;
};

/// Faces a point and plays the vault for a set time.
class PlayerJumpOverState : public PlayerBaseState {
 public:
  PlayerJumpOverState(PlayerStateMachine& machine, Vec3 destination, float duration, Action onJumpOverComplete);

  void Enter() override;
  void Tick() override;
  void Exit() override;

 private:
  Vec3 _destination;
  float _duration;
  Action _onJumpOverComplete;
  float _timer = 0;
};

}  // namespace Trevanik::Kestrum::Humans

#pragma once

#include "game/combat/humans/ReloadSequence.h"

namespace Trevanik::Kestrum::Humans {

/// Closes a body's aim when a gun asks its owner to get ready for a reload, and then tells the unit.
class HumanReloadController : public Component {
 public:
  void GetReadyForReload();

 private:
  void Awake() override;
  void Update() override;

  float _ikCloseSpeed = 2;
  Handle<HumanAimController> _humanAimController;
  bool _preparingForReload = false;
  bool _ikClosed = false;

  REFLECT(HumanReloadController, Component, FIELDS(_ikCloseSpeed, _humanAimController))
};

/// One step of an enemy's fight: closes the aim, lets the weapon reload, and reports. It may report inside Enter().
class HumanReloader {
 public:
  HumanReloader(HumanAimController* humanAimController, Animator* animator, Weapon* weapon, float ikCloseSpeed,
                Action onReloadFinished);

  void Enter();
  void Exit() { _sequence.End(false); }

 private:
  Handle<HumanAimController> _humanAimController;
  float _ikCloseSpeed;
  Action _onReloadFinished;
  ReloadSequence _sequence;
};

}  // namespace Trevanik::Kestrum::Humans

#pragma once

#include "game/level/units/UnitBody.h"

namespace Trevanik::Kestrum::Humans {

class ThirdPersonIKController;

/// Blends a body's aiming in and out, and tells when it has opened or closed. A blend always runs from the far end,
/// over 1 / speed seconds; with nothing to blend it reports inside the call.
class HumanAimController : public Component, public IInitialiser {
 public:
  void OpenAim(float blendSpeed);
  void CloseAim(float blendSpeed);
  /// Reports nothing, and leaves a running blend running.
  void CloseDirectly();

  bool Initialized() const override { return _initialized; }
  ThirdPersonIKController* IKController() const;
  float Weight() const { return _weight; }

  Event<> onIKClose;
  Event<> onIKOpen;

 private:
  void Awake() override;
  void OnAnimatorInitialized();
  void StartBlend(bool isOpen, float blendSpeed);
  Routine SetIK(bool isOpen);
  void SetWeight(float weight);
  void SetAimAnimation(bool aiming);

  float _blendSpeed = 5;
  float _weight = 0;
  RoutineHandle _ikSettingRoutine;
  int _blendCount = 0;
  bool _initialized = false;

  REFLECT(HumanAimController, Component, FIELDS(_weight))
};

/// One step of an enemy's fight: opens the aim, and reports a moment after it is open. Making one takes the
/// controller's `onIKOpen` away from everybody else.
class HumanIKOpener : public Tracked {
 public:
  HumanIKOpener(HumanAimController* humanAimController, float ikOpenSpeed, Action onIKOpenComplete);

  void Enter();
  void Tick();
  void CompleteState();
  void Exit();

 private:
  Handle<HumanAimController> _humanAimController;
  bool _ikOpen = false;
  float _ikTimer = 0;
  float _ikOpenSpeed;
  Action _onIKOpenComplete;
};

}  // namespace Trevanik::Kestrum::Humans

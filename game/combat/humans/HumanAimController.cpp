/*
 * Blends the aiming IK weight between 0 and 1 in a routine and raises an event when it arrives. A
 * new blend stops the routine before it, and a running count tells an outdated blend from the
 * current one. The opener at the end wraps this as a step that waits for the aim to settle.
 */
#include "game/combat/humans/HumanAimController.h"

#include "engine/animation/Animator.h"
#include "game/combat/humans/ThirdPersonIKController.h"

namespace Trevanik::Kestrum::Humans {

namespace {

constexpr float kSettleSeconds = 0.3f;

}  // namespace

void HumanAimController::Awake() {
  ListenForLife(IKController()->onInitilized, &HumanAimController::OnAnimatorInitialized);
}

ThirdPersonIKController* HumanAimController::IKController() const { return GetComponent<ThirdPersonIKController>(); }

void HumanAimController::OnAnimatorInitialized() {
  IKController()->onInitilized.RemoveAll(this);
  CloseDirectly();
  // Set before the event, so listeners already see Initialized() as true.
  _initialized = true;
  onInitialized.Raise(this);
}

void HumanAimController::OpenAim(float blendSpeed) {
  IKController()->SetStatus(true);
  StartBlend(true, blendSpeed);
}

void HumanAimController::CloseAim(float blendSpeed) { StartBlend(false, blendSpeed); }

void HumanAimController::CloseDirectly() {
  SetWeight(0);
  IKController()->SetStatus(false);
  SetAimAnimation(false);
}

// The speed must be above zero, or the blend never ends and nothing is reported.
void HumanAimController::StartBlend(bool isOpen, float blendSpeed) {
  _blendSpeed = blendSpeed;
  SetAimAnimation(isOpen);
  _ikSettingRoutine.Stop();
  // A blend that reports at once may have been followed by another before StartRoutine returns.
  const int blend = ++_blendCount;
  const RoutineHandle routine = StartRoutine(SetIK(isOpen));
  if (blend == _blendCount) _ikSettingRoutine = routine;
}

Routine HumanAimController::SetIK(bool isOpen) {
  const int blend = _blendCount;
  const float target = isOpen ? 1 : 0;
  // Already at the target, the timer starts at 1 and the loop is skipped. Otherwise the weight
  // restarts from the far end: opening from 0.6 begins again near 0.
  for (float timer = _weight == target ? 1 : 0; timer < 1;) {
    timer += Time::Delta() * _blendSpeed;
    SetWeight(Lerp(1 - target, target, timer));
    co_await NextFrame();
  }
  (isOpen ? onIKOpen : onIKClose).Raise();
  // A listener to onIKClose may have opened the aim again. The count has then moved on, and
  // switching the IK off here would disable the new blend.
  if (!isOpen && blend == _blendCount) IKController()->SetStatus(false);
}

void HumanAimController::SetWeight(float weight) {
  _weight = weight;
  IKController()->UpdateIKWeights(weight);
}

void HumanAimController::SetAimAnimation(bool aiming) { GetComponent<Animator>()->SetBool("aiming", aiming); }

HumanIKOpener::HumanIKOpener(HumanAimController* humanAimController, float ikOpenSpeed, Action onIKOpenComplete)
    : _humanAimController(humanAimController),
      _ikOpenSpeed(ikOpenSpeed),
      _onIKOpenComplete(std::move(onIKOpenComplete)) {
  _humanAimController->onIKOpen.Clear();
  // Only sets a flag, as the event may fire inside Enter; Tick does the waiting.
  _humanAimController->onIKOpen.Add(this, [this] { _ikOpen = true; });
}

void HumanIKOpener::Enter() { _humanAimController->OpenAim(_ikOpenSpeed); }

void HumanIKOpener::Tick() {
  if (!_ikOpen) return;
  _ikTimer += Time::Delta();
  if (_ikTimer >= kSettleSeconds) CompleteState();
}

void HumanIKOpener::CompleteState() {
  // Cleared before the callback, so completion is reported once.
  _ikOpen = false;
  if (_onIKOpenComplete) _onIKOpenComplete();
}

void HumanIKOpener::Exit() {
  if (_humanAimController) _humanAimController->onIKOpen.Clear();
}

}  // namespace Trevanik::Kestrum::Humans

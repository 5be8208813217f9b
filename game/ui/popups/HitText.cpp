/*
 * Plays hit texts as a chain of timed steps. The manager takes a text from one of two pools,
 * scales and places it, and activates it; each finished step then starts the next.
 */
#include "game/ui/popups/HitText.h"

#include "game/combat/humans/HumanBody.h"

namespace Trevanik::Kestrum::UI {

void UIProcess::Activate() {
  active = true;
  _timer = 0;
  // Puts the object in its starting state at once, without waiting for the next Update.
  Apply(0);
}

void UIProcess::Update() {
  if (!active) return;
  _timer += Time::Delta() / _timeToCompleteInSec;
  // The clamp makes the last step land exactly on 1 when the timer overshoots.
  Apply(Clamp01(_timer));
  if (_timer >= 1) TriggerComplete();
}

void UIProcess::TriggerComplete() {
  // Cleared before the event, so a listener may activate this process again.
  active = false;
  onComplete.Raise(this);
}

void HitTextHolder::Activate() {
  // Must come before the base call, whose Apply(0) already uses it.
  _initialPos = transform().LocalPosition();
  UIProcess::Activate();
}

void HitTextHider::Activate() {
  _initialScale = transform().LocalScale();
  UIProcess::Activate();
}

void UIProcessExecuter::Activate() {
  _processIndex = 0;
  ActivateProcessIfNotComplete();
}

void UIProcessExecuter::ActivateProcessIfNotComplete() {
  if (_processIndex >= Count(_processes)) return onAllProcessesComplete.Raise();
  UIProcess& process = *_processes[_processIndex];
  process.onComplete.Add(this, &UIProcessExecuter::OnProcessComplete);
  process.Activate();
}

void UIProcessExecuter::OnProcessComplete(UIProcess* process) {
  // Otherwise the next run would add a second listener and skip a step.
  process->onComplete.RemoveAll(this);
  ++_processIndex;
  ActivateProcessIfNotComplete();
}

void HitText::Activate(std::string text) {
  _hitText->text = std::move(text);
  _hitTextController->Activate();
}

void HitTextManager::OnEnable() {
  Listen(_onHitTextNeeded,
         [this](int damage, Transform* target) { Show(*_hitTextPool, std::to_string(damage), *target); });
  Listen(_onHeadshotTextNeeded, [this](Transform* target) { Show(*_headShotTextPool, "HEADSHOT", *target); });
}

float HitTextManager::CalculateScaleByDistance(const Transform& target) const {
  const PlayerStateMachine* player = _onPlayerStateMachineRequested->RaiseEvent();
  if (!player) return _minScale;
  const Vec3 offset = target.Position() - player->Body().transform().Position();
  // At the default limits, a distance of 2 gives 4 squared, a third of the way from 1 to 10, so a
  // scale of about 1.33.
  return Lerp(_minScale, _maxScale, InverseLerp(_minSqrDist, _maxSqrDist, glm::dot(offset, offset)));
}

void HitTextManager::Show(HitTextPool& pool, std::string text, const Transform& target) const {
  HitText* hitText = pool.OnObjectRequested();
  hitText->SetScaleRate(CalculateScaleByDistance(target));
  hitText->transform().SetPosition(target.Position());
  hitText->Activate(std::move(text));
}

}  // namespace Trevanik::Kestrum::UI

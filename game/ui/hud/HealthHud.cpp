/*
 * Shows the player's health as a number and a fill, and blinks it according to how low it is.
 * PlayerHealthUIController hears the damage and heal events, updates the text and chooses a
 * feedback. PlayerHealthUIFeedbackManager keeps that feedback and plays it in Update.
 */
#include "game/ui/hud/HealthHud.h"

namespace Trevanik::Kestrum::UI {

void PlayerHealthUIFeedbackManager::SetFeedback(const HealthUIFeedback& feedback) {
  _feedback = feedback;
  Paint(feedback.normalColor);
}

void PlayerHealthUIFeedbackManager::Activate(const HealthUIFeedback& feedback) {
  _feedback = feedback;
  // Refresh clears _active, so the flag is set after it. A hit during a blink therefore starts
  // again from the wait.
  Refresh();
  _active = true;
}

void PlayerHealthUIFeedbackManager::Refresh() {
  _delayTimer = _timer = 0;
  _positive = true;
  _active = false;
  Paint(_feedback.normalColor);
}

void PlayerHealthUIFeedbackManager::Update() {
  if (!_active) return;
  _delayTimer += Time::Delta();
  if (_delayTimer < _feedback.delayTime) return;

  // _timer is the finished part of one fade: with a colorChangeTime of 2, a frame of 0.1 seconds
  // adds 0.05.
  _timer += Time::Delta() / _feedback.colorChangeTime;
  Paint(Lerp(_feedback.normalColor, _feedback.targetColor, _positive ? _timer : 1 - _timer));
  if (_timer < 1) return;
  _timer = 0;
  _positive = !_positive;
  // The wait starts over only after the fade back. With both times at 1, a cycle is about one
  // second of waiting, one towards the target colour and one back.
  if (_positive) _delayTimer = 0;
}

void PlayerHealthUIFeedbackManager::Paint(Color color) {
  _healthImage->color = _healthText->color = color;
  if (_healthFillImage) _healthFillImage->color = color;
}

void PlayerHealthUIController::Awake() {
  // Ascending order makes the first match in OnPlayerTakeDamage the tightest one. With thresholds
  // 20 and 50, a health of 15 takes the first, 30 the second, and 60 the default. Entries with
  // equal thresholds keep their order, so the first of them wins.
  std::stable_sort(_healthValueUIFeedbacks.begin(), _healthValueUIFeedbacks.end(),
                   [](const auto& a, const auto& b) { return a.health < b.health; });
}

void PlayerHealthUIController::OnEnable() {
  // Forgetting the health makes FollowPlayer ask for the player and subscribe again.
  _health = nullptr;
  FollowPlayer();
  Listen(_onPlayerRevive, [this] { _playerHealthUIFeedbackManager->Activate(_reviveFeedback); });
}

void PlayerHealthUIController::FollowPlayer() {
  // Once a health is held no request is made, so OnLevelReady can call this again without
  // subscribing twice.
  const PlayerUnit* player = _health ? nullptr : _onPlayerUnitRequested->RaiseEvent();
  if (!player) return;
  _health = player->GetHealth();
  Listen(_health->onTakeDamage, &PlayerHealthUIController::OnPlayerTakeDamage);
  Listen(_health->onHeal, &PlayerHealthUIController::OnPlayerHeal);
}

void PlayerHealthUIController::OnLevelReady() {
  FollowPlayer();
  // The player may have been healed while this canvas was hidden.
  if (_health) OnPlayerHeal(_health->CurrentHealth(), 0, nullptr);
}

void PlayerHealthUIController::OnPlayerTakeDamage(float currentHealth, float, SceneObject*) {
  UpdateHealthText(currentHealth);
  for (const auto& [threshold, feedback] : _healthValueUIFeedbacks) {
    if (currentHealth <= static_cast<float>(threshold)) return _playerHealthUIFeedbackManager->Activate(feedback);
  }
  _playerHealthUIFeedbackManager->SetFeedback(_defaultFeedback);
}

void PlayerHealthUIController::OnPlayerHeal(float currentHealth, float, SceneObject*) {
  UpdateHealthText(currentHealth);
  // A partial heal changes only the number and the fill; a running blink goes on until health is
  // full.
  if (currentHealth != _health->MaxHealth()) return;
  _playerHealthUIFeedbackManager->SetFeedback(_defaultFeedback);
  _playerHealthUIFeedbackManager->Refresh();
}

void PlayerHealthUIController::UpdateHealthText(float health) {
  _healthText->text = std::to_string(TruncateToInt(health));
  if (_healthFillImage) _healthFillImage->SetFillAmount(_health->HealthPercentage());
}

}  // namespace Trevanik::Kestrum::UI

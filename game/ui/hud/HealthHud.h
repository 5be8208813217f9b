#pragma once

#include "engine/ui/Widgets.h"
#include "game/combat/player/PlayerUnit.h"

namespace Trevanik::Kestrum::UI {

/// How the health display blinks: it waits, fades to the target colour and back, and repeats.
struct HealthUIFeedback {
  float delayTime = 1;
  float colorChangeTime = 1;
  Color normalColor{1, 1, 1, 1};
  Color targetColor{1, 0, 0, 1};

  RECORD(FIELDS(delayTime, colorChangeTime, normalColor, targetColor))
};

/// The blink for this many health points or fewer.
struct HealthValueUIFeedback {
  int health = 0;
  HealthUIFeedback uiFeedback;

  RECORD(FIELDS(health, uiFeedback))
};

/// Colours and blinks the health display.
class PlayerHealthUIFeedbackManager : public Component {
 public:
  /// A running blink goes on in the new colours.
  void SetFeedback(const HealthUIFeedback& feedback);
  void Activate(const HealthUIFeedback& feedback);
  /// Stops blinking.
  void Refresh();

 private:
  void Update() override;
  void Paint(Color color);

  Handle<Image> _healthImage;
  Handle<Text> _healthText;
  Handle<Image> _healthFillImage;
  HealthUIFeedback _feedback;
  float _delayTimer = 0;
  float _timer = 0;
  bool _positive = true;
  bool _active = false;

  REFLECT(PlayerHealthUIFeedbackManager, Component, FIELDS(_healthImage, _healthText, _healthFillImage))
};

/// Shows the player's health, and warns as it falls.
class PlayerHealthUIController : public Component {
 public:
  void OnLevelReady();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override { _playerHealthUIFeedbackManager->SetFeedback(_defaultFeedback); }
  void FollowPlayer();
  void OnPlayerTakeDamage(float currentHealth, float damage, SceneObject* attacker);
  void OnPlayerHeal(float currentHealth, float amount, SceneObject* healer);
  void UpdateHealthText(float health);

  Handle<Text> _healthText;
  Handle<Image> _healthFillImage;
  Handle<PlayerHealthUIFeedbackManager> _playerHealthUIFeedbackManager;
  HealthUIFeedback _defaultFeedback;
  HealthUIFeedback _reviveFeedback;
  std::vector<HealthValueUIFeedback> _healthValueUIFeedbacks;
  VoidEventChannelSO* _onPlayerRevive = nullptr;
  PlayerUnitReturnEventChannelSO* _onPlayerUnitRequested = nullptr;
  Handle<Health> _health;

  REFLECT(PlayerHealthUIController, Component,
          FIELDS(_healthText, _healthFillImage, _playerHealthUIFeedbackManager, _defaultFeedback, _reviveFeedback,
                 _healthValueUIFeedbacks, _onPlayerRevive, _onPlayerUnitRequested))
};

/// Flashes the screen's edges when the player is hit.
class CameraBloodEffectController : public Component {
  void OnEnable() override { Listen(_onPlayerTakeDamage, &CameraBloodEffectController::GetHit); }
  void GetHit() { _cameraHitAnimator->SetTrigger("onHit"); }

  Handle<UIAnimator> _cameraHitAnimator;
  UnitDamageTakeEventChannelSO* _onPlayerTakeDamage = nullptr;

  REFLECT(CameraBloodEffectController, Component, FIELDS(_cameraHitAnimator, _onPlayerTakeDamage))
};

/// Shows a sign while the enemies are alerted.
class AlertUIController : public Component {
 public:
  void Hide() { _alertUIGO->SetActive(false); }

 private:
  void OnEnable() override { Listen(_onAlertStatusUpdated, &AlertUIController::OnAlertStatusUpdated); }
  void OnAlertStatusUpdated(bool alerted, const UnitList& /*units*/) { _alertUIGO->SetActive(alerted); }

  Handle<SceneObject> _alertUIGO;
  BoolUnitListEventChannelSO* _onAlertStatusUpdated = nullptr;

  REFLECT(AlertUIController, Component, FIELDS(_alertUIGO, _onAlertStatusUpdated))
};

}  // namespace Trevanik::Kestrum::UI

/*
 * Fills and shows short notices for earnings, special shots and warnings. Managers answer events
 * by taking an object from a pool and, where it has text, setting it up.
 */
#include "game/ui/popups/Notices.h"

namespace Trevanik::Kestrum::UI {

void IngameBonusEarnOBJ::Setup(PricingData data, std::string description) {
  _descriptionText->text = std::move(description);
  _earnText->text = "+" + std::to_string(data.price);
  // A finished fade leaves this at 0, so a reused popup would stay invisible.
  _canvasGroup->alpha = 1;
  if (data.currencyType) _descriptionImage->sprite = data.currencyType->icon;
}

Routine IngameBonusEarnOBJ::FadeAway() {
  co_await Seconds(_waitingDuration);
  while (_canvasGroup->alpha > 0) {
    co_await NextFrame();
    // At the default 0.5 s, a frame of 0.1 s takes off 0.2. The clamp stops at exactly 0, which
    // ends the loop.
    _canvasGroup->alpha = Clamp01(_canvasGroup->alpha - Time::Delta() / _alphaDuration);
  }
  Release();
}

IngameBonusEarnOBJ* IngameBonusEarnPool::OnIngameBonusEarnUIRequested() {
  PlaySound(object(), _sound);
  return OnObjectRequested();
}

void IngameBonusEarnManager::OnEnable() {
  Listen(_onIngameBonusEarnUIShow, [this](PricingData price, const std::string& description) {
    _ingameBonusEarnPool->OnIngameBonusEarnUIRequested()->Setup(price, description);
  });
}

void ShootNotificationManager::OnEnable() {
  Listen(_onPlayerPiercingShot, [this] { _piercingShootUIPool->OnObjectRequested(); });
  Listen(_onPlayerOneShotMultipleKill, [this] { _multipleKillUIPool->OnObjectRequested(); });
}

void WarningText::Setup(std::string warning) {
  _warningText->text = std::move(warning);
  PlaySound(object(), _warningSound);
}

void WarningTextManager::OnEnable() {
  Listen(_onWarningTextShow, [this](const std::string& text) { _warningTextPool->OnObjectRequested()->Setup(text); });
}

}  // namespace Trevanik::Kestrum::UI

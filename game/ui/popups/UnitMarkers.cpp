/*
 * Drives the health bar that a pool hangs on a unit. Follow() sets the bar to the current health
 * and subscribes to the unit's health, so that each change moves the fills. Death starts a
 * countdown whose end releases the bar, and RemoveCurrent() undoes all of this before the pool
 * takes the bar back.
 */
#include "game/ui/popups/UnitMarkers.h"

namespace Trevanik::Kestrum::UI {

void HealthBarFiller::SetPercentage(float percentage) {
  Deactivate();
  _targetPercentage = percentage;
  // The start must be read before Show() moves the main fill. A drop from 1 to 0.6 trails over 1 /
  // 2 = 0.5 seconds, as would a drop of any other size.
  _trailing = Tweens::Between(this, FillAmount(), percentage, 1 / _fillSpeed, [this](float amount) { Show(amount); });
  _trailing.SetEase(Ease::Linear);
}

void HealthBarFiller::SetPercentageDirectly(float percentage) {
  _targetPercentage = percentage;
  Show(percentage);
}

void HealthBarFiller::Refresh() {
  Deactivate();
  SetPercentageDirectly(1);
}

void HealthBarFiller::Show(float trailingAmount) {
  _mainFillImage->SetFillAmount(_targetPercentage);
  _middleFillImage->SetFillAmount(trailingAmount);
  for (Image* image : {_mainFillImage, _middleFillImage, _backgroundImage}) image->SetEnabled(FillAmount() < 1);
}

void HealthBarHider::SetShown(bool shown) {
  _hiding.Stop();
  _healthBarGO->SetActive(shown);
}

void HealthBarHider::HideInTime() {
  _hiding.Stop();
  _hiding = After(Seconds(_timeToHide), this, [this] {
    Hide();
    onHideComplete.Raise();
  });
}

void HealthBarCanvasController::Follow(Health& health) {
  _healthBarHider->Show();
  _healthBarFiller->SetPercentageDirectly(health.HealthPercentage());
  _following.Add(health.onStatusValuePercentChanged, _healthBarFiller.Get(), &HealthBarFiller::SetPercentage);
  _following.Add(health.onDead, _healthBarHider.Get(), &HealthBarHider::HideInTime);
  _following.Add(_healthBarHider->onHideComplete, this, &HealthBarCanvasController::Release);
}

void HealthBarCanvasController::RemoveCurrent() {
  _following.Clear();
  // This also stops a countdown still running, which could otherwise release the bar once it
  // serves another unit.
  _healthBarHider->Hide();
  _healthBarFiller->Refresh();
}

}  // namespace Trevanik::Kestrum::UI

/*
 * Drives the crosshair, the hit marker and the scope by timers. A call such as OnFire or OnHit
 * sets a timer and a flag, and the Update of the component in question turns the timer into image
 * positions or a fill amount until it calls its own Stop. The crosshair and the scope each hand
 * hits to a hit marker and stop it when they close. ScopePositionUpdater works apart from them and
 * moves only its own transform.
 */
#include "game/combat/aim/AimPoint.h"

#include "engine/ui/Image.h"

namespace Trevanik::Kestrum::Weapons {
namespace {

void Place(const ImageList& images, Vec2 position) {
  for (const Handle<Image>& image : images) image->rect().SetAnchoredPosition(position);
}

}  // namespace

void SimpleCrosshairOnHitController::OnHit() {
  _active = true;
  _timer = _onHitTime;
  parentGO->SetActive(true);
}

void SimpleCrosshairOnHitController::Stop() {
  _timer = 0;
  _active = false;
  parentGO->SetActive(false);
}

void SimpleCrosshairOnHitController::Update() {
  if (!_active) return;
  _timer -= Time::Delta();
  if (_timer <= 0) return Stop();

  // The ticks run evenly from half of _maxDistance to the centre: with 0.2 seconds and 10, 0.1
  // seconds left puts them at 2.5. An _onHitTime of 0 has already returned above, so it never
  // divides.
  const float offset = 0.5f * _maxDistance * _timer / _onHitTime;
  Place(_upperRightImages, {offset, offset});
  Place(_upperLeftImages, {-offset, offset});
  Place(_lowerRightImages, {offset, -offset});
  Place(_lowerLeftImages, {-offset, -offset});
}

void SimpleCrosshair::OnFire(float recoilMagnitude) {
  _magnitude = recoilMagnitude;
  _active = true;
  _timer = _fireRate;
}

void SimpleCrosshair::Close() {
  _parentOfImages->SetActive(false);
  _onHitController->Stop();
}

void SimpleCrosshair::Stop() {
  _active = false;
  _timer = 0;
  Spread(_minDistance);
}

void SimpleCrosshair::Update() {
  if (!_active) return;
  _timer -= Time::Delta();
  if (_timer <= 0) return Stop();
  // The ratio falls from 1 to 0, so the arms jump out at the shot and close evenly: from 0 to 10
  // with a factor of 1, half the time left gives 5.
  Spread((_magnitude + _additionalMagnitude) * Lerp(_minDistance, _maxDistance, _timer / _fireRate));
}

void SimpleCrosshair::Spread(float distance) {
  Place(_upperImages, {0, distance});
  Place(_lowerImages, {0, -distance});
  Place(_rightImages, {distance, 0});
  Place(_leftImages, {-distance, 0});
}

void SimpleCrosshair::Paint(Color color) {
  for (const ImageList* images : {&_upperImages, &_lowerImages, &_rightImages, &_leftImages, &_onlyColorChangeImages}) {
    for (const Handle<Image>& image : *images) image->color = color;
  }
}

void SimpleScopeOnFireFeedback::Refresh() {
  _feedbackParentGO->SetActive(true);
  _active = true;
  _timer = 0;
}

void SimpleScopeOnFireFeedback::Stop() {
  _active = false;
  _feedbackParentGO->SetActive(false);
}

void SimpleScopeOnFireFeedback::Update() {
  if (!_active) return;
  // The timer is a share of the wait, so a 0.1 second frame adds 0.05 at a rate of 2 seconds. A
  // rate of 0 or less fills at once instead of dividing.
  _timer = _fireRateInSec > 0 ? _timer + Time::Delta() / _fireRateInSec : 1;
  _fillImage->SetFillAmount(_timer);
  if (_timer >= 1) Stop();
}

void SimpleScope::Close() {
  _parentGO->SetActive(false);
  Stop();
}

void SimpleScope::AimOnTarget() { _aimImage->color = _onTargetColor; }

void SimpleScope::AimOnNothing() { _aimImage->color = _defaultColor; }

void SimpleScope::Stop() {
  _onFireFeedback->Stop();
  _onHitController->Stop();
}

void ScopePositionUpdater::UpdateScopePont(Transform* scopePoint, float fireRate) {
  _weaponScopePoint = scopePoint;
  _fireRate = fireRate;
  transform().SetPosition(scopePoint->Position());
}

void ScopePositionUpdater::Update() {
  _fireRateTimer += Time::Delta();
  // OnShoot zeroes the timer, so at 0.2 the object stays where it was for 0.2 seconds and then
  // follows the scope point again each frame.
  if (_weaponScopePoint && _fireRateTimer > _fireRate) transform().SetPosition(_weaponScopePoint->Position());
}

}  // namespace Trevanik::Kestrum::Weapons

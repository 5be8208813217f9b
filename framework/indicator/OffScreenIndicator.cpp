#include "framework/indicator/OffScreenIndicator.h"

namespace Trevanik::Indicator {

void Target::Setup(Transform* trackedPoint) {
  targetTransform = trackedPoint;
  _onTargetStateChanged->RaiseEvent(this, true);
}

void ArrowObjectPool::Start() {
  for (int i = 0; i < initialPooledAmount; ++i) Grow();
}

Indicator* ArrowObjectPool::GetPooledObject() {
  for (const auto& arrow : _pooledObjects) {
    if (arrow->IsFree()) return arrow;
  }
  return willGrow ? Grow() : nullptr;
}

void ArrowObjectPool::DeactivateAllPooledObjects() {
  for (const auto& arrow : _pooledObjects) arrow->Activate(false);
}

Indicator* ArrowObjectPool::Grow() {
  Indicator& arrow = pooledObject.Instantiate<Indicator>(_objectPoolParentTransform);
  arrow.Activate(false);
  return _pooledObjects.emplace_back(&arrow);
}

namespace OffScreenIndicatorCore {

bool IsTargetVisible(Vec3 screenPosition) {
  const Vec2 screen = ScreenSize();
  return screenPosition.z > 0 && screenPosition.x > 0 && screenPosition.x < screen.x && screenPosition.y > 0 &&
         screenPosition.y < screen.y;
}

ArrowPlacement GetArrowIndicatorPositionAndAngle(Vec3 screenPosition, Vec2 screenCentre, Vec2 screenBounds) {
  Vec2 direction = Vec2(screenPosition) - screenCentre;
  if (screenPosition.z < 0) direction = -direction;
  const float angle = std::atan2(direction.y, direction.x);
  if (direction == Vec2(0)) return {screenCentre - Vec2(screenBounds.x, 0), angle};

  const Vec2 overshoot = glm::abs(direction) / screenBounds;
  return {screenCentre + direction / std::max(overshoot.x, overshoot.y), angle};
}

}  // namespace OffScreenIndicatorCore

void OffScreenIndicator::OnEnable() {
  Listen(_onIndicatorStatus, &OffScreenIndicator::ShowArrows);
  Listen(_onTargetStateChanged, &OffScreenIndicator::OnTargetStateChanged);
}

void OffScreenIndicator::Start() {
  if (const Transform* camera = _onCameraRequest->RaiseEvent()) _mainCamera = camera->GetComponent<Camera>();
  ShowArrows(false);
}

void OffScreenIndicator::ShowArrows(bool status) { _arrowContainerGO->transform().SetLocalScale(Vec3(status ? 1 : 0)); }

void OffScreenIndicator::OnTargetStateChanged(Target* target, bool isTracked) {
  if (isTracked) return _targets.push_back(target);

  if (Indicator* arrow = std::exchange(target->indicator, nullptr)) {
    arrow->Activate(false);
    arrow->assignedTo = nullptr;
  }
  RemoveFirst(_targets, target);
}

void OffScreenIndicator::AfterCameras() {
  std::erase(_targets, nullptr);
  if (!_mainCamera) return;
  for (const auto& target : _targets) Point(*target);
}

void OffScreenIndicator::Point(Target& target) const {
  if (!target.indicator) target.indicator = ArrowObjectPool::Instance()->GetPooledObject();
  Indicator* arrow = target.indicator;
  if (!arrow) return;
  arrow->assignedTo = &target;
  if (!target.targetTransform) return arrow->Activate(false);

  const Vec3 onScreen = _mainCamera->WorldToScreen(target.targetTransform->Position());
  if (OffScreenIndicatorCore::IsTargetVisible(onScreen)) return arrow->Activate(false);

  const Vec2 centre = ScreenSize() / 2.0f;
  const auto [position, angle] =
      OffScreenIndicatorCore::GetArrowIndicatorPositionAndAngle(onScreen, centre, centre * _screenBoundOffset);
  arrow->Activate(true);
  arrow->SetImageColor(target.targetColor);
  if (target.targetSprite) arrow->SetImageSprite(target.targetSprite);
  arrow->transform().SetLocalEuler({0, 0, angle * kRadToDeg});
  RectOf(arrow->object()).SetScreenPosition(position);
}

}  // namespace Trevanik::Indicator

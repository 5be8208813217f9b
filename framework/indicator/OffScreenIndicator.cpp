#include "framework/indicator/OffScreenIndicator.h"

#include <numeric>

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
namespace {

float Perimeter(Vec2 bounds) { return 4 * (bounds.x + bounds.y); }

/// The distance along the edge of a rectangle of half-size `bounds`, anticlockwise from the middle of its right side,
/// of a point on it given from its centre.
float AlongEdge(Vec2 point, Vec2 bounds) {
  if (std::abs(point.x) * bounds.y >= std::abs(point.y) * bounds.x) {
    if (point.x > 0) return point.y >= 0 ? point.y : Perimeter(bounds) + point.y;
    return 2 * bounds.y + 2 * bounds.x - point.y;
  }
  if (point.y > 0) return bounds.y + bounds.x - point.x;
  return 3 * bounds.y + 3 * bounds.x + point.x;
}

/// The point at that distance along the edge, from the centre.
Vec2 OnEdge(float along, Vec2 bounds) {
  const float perimeter = Perimeter(bounds);
  float rest = std::fmod(std::fmod(along, perimeter) + perimeter, perimeter);
  // Up the right side, along the top, down the left side, along the bottom, and up the right side to the start.
  if (rest < bounds.y) return {bounds.x, rest};
  rest -= bounds.y;
  if (rest < 2 * bounds.x) return {bounds.x - rest, bounds.y};
  rest -= 2 * bounds.x;
  if (rest < 2 * bounds.y) return {-bounds.x, bounds.y - rest};
  rest -= 2 * bounds.y;
  if (rest < 2 * bounds.x) return {rest - bounds.x, -bounds.y};
  return {bounds.x, rest - 2 * bounds.x - bounds.y};
}

}  // namespace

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

void KeepApart(std::span<EdgePoint> points, Vec2 screenCentre, Vec2 screenBounds, float spacing) {
  const float perimeter = Perimeter(screenBounds);
  if (points.empty() || perimeter <= 0) return;
  const size_t count = points.size();
  std::vector<float> along(count);
  for (size_t i = 0; i < count; ++i) along[i] = AlongEdge(points[i].position - screenCentre, screenBounds);
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  const auto rank = [&](size_t i) { return points[i].rank.value_or(std::numeric_limits<int>::max()); };
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return std::tuple(along[a], rank(a), a) < std::tuple(along[b], rank(b), b); });

  // The loop is opened at its widest gap, where the spreading cannot reach round from both sides.
  size_t first = 0;
  float widest = -1;
  for (size_t k = 0; k < count; ++k) {
    const size_t next = (k + 1) % count;
    const float gap = along[order[next]] - along[order[k]] + (next == 0 ? perimeter : 0);
    if (gap > widest) std::tie(widest, first) = std::tuple(gap, next);
  }
  std::rotate(order.begin(), order.begin() + static_cast<ptrdiff_t>(first), order.end());
  std::vector<float> wanted(count);
  for (size_t k = 0; k < count; ++k) {
    wanted[k] = along[order[k]] + (along[order[k]] < along[order[0]] ? perimeter : 0);
  }
  for (size_t k = 0; k + 1 < count; ++k) {
    if (wanted[k + 1] - wanted[k] >= spacing / 2 || !(rank(order[k + 1]) < rank(order[k]))) continue;
    std::swap(order[k], order[k + 1]);
    std::swap(wanted[k], wanted[k + 1]);
    ++k;
  }

  // Each takes the place nearest to where it wants to be that leaves a step to the one before: runs that would be too
  // close are pooled, and spread evenly about their mean.
  const float step = std::min(spacing, perimeter / static_cast<float>(count));
  struct Run {
    float sum;
    size_t length;
    float Mean() const { return sum / static_cast<float>(length); }
  };
  std::vector<Run> runs;
  for (size_t k = 0; k < count; ++k) {
    runs.push_back({wanted[k] - static_cast<float>(k) * step, 1});
    while (runs.size() > 1 && runs[runs.size() - 2].Mean() > runs.back().Mean()) {
      runs[runs.size() - 2].sum += runs.back().sum;
      runs[runs.size() - 2].length += runs.back().length;
      runs.pop_back();
    }
  }
  size_t k = 0;
  for (const Run& run : runs) {
    for (size_t i = 0; i < run.length; ++i, ++k) {
      EdgePoint& point = points[order[k]];
      point.position = screenCentre + OnEdge(run.Mean() + static_cast<float>(k) * step, screenBounds);
      point.rank = static_cast<int>(k);
    }
  }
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
    arrow->edgeRank.reset();
  }
  RemoveFirst(_targets, target);
}

void OffScreenIndicator::AfterCameras() {
  std::erase(_targets, nullptr);
  if (!_mainCamera) return;
  const Vec2 centre = ScreenSize() / 2.0f;
  const Vec2 bounds = centre * _screenBoundOffset;
  std::vector<Indicator*> shown;
  std::vector<OffScreenIndicatorCore::EdgePoint> points;
  for (const auto& target : _targets) {
    const std::optional<Vec2> position = Point(*target, centre, bounds);
    Indicator* arrow = target->indicator;
    if (!position) {
      if (arrow) arrow->edgeRank.reset();
    } else if (!Contains(shown, arrow)) {  // A target tracked twice has one arrow.
      shown.push_back(arrow);
      points.push_back({*position, arrow->edgeRank});
    }
  }
  if (shown.empty()) return;
  const RectTransform& rect = RectOf(shown[0]->object());
  const float width = std::max(rect.Size().x, rect.Size().y) * rect.transform().WorldScale().x;
  OffScreenIndicatorCore::KeepApart(points, centre, bounds, width * _arrowSpacing);
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i]->edgeRank = points[i].rank;
    RectOf(shown[i]->object()).SetScreenPosition(points[i].position);
  }
}

std::optional<Vec2> OffScreenIndicator::Point(Target& target, Vec2 centre, Vec2 bounds) const {
  if (!target.indicator) target.indicator = ArrowObjectPool::Instance()->GetPooledObject();
  Indicator* arrow = target.indicator;
  if (!arrow) return std::nullopt;
  arrow->assignedTo = &target;
  const std::optional<Vec3> onScreen =
      target.targetTransform ? std::optional(_mainCamera->WorldToScreen(target.targetTransform->Position()))
                             : std::nullopt;
  if (!onScreen || OffScreenIndicatorCore::IsTargetVisible(*onScreen)) {
    arrow->Activate(false);
    return std::nullopt;
  }

  const auto [position, angle] = OffScreenIndicatorCore::GetArrowIndicatorPositionAndAngle(*onScreen, centre, bounds);
  arrow->Activate(true);
  arrow->SetImageColor(target.targetColor);
  if (target.targetSprite) arrow->SetImageSprite(target.targetSprite);
  arrow->transform().SetLocalEuler({0, 0, angle * kRadToDeg});
  return position;
}

}  // namespace Trevanik::Indicator

#include "framework/indicator/OffScreenIndicator.h"

#include <numeric>

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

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

/// A side of the edge of a rectangle of half-size `bounds`, from its centre. The edge is walked anticlockwise from the
/// middle of its right side, and a distance walked names a point on it.
struct Side {
  int axis;      ///< Of the coordinate that changes along the side: 1 (y) on the right and the left, 0 (x) across.
  float sign;    ///< 1 where the walk goes the way that coordinate grows.
  float at;      ///< The other coordinate, the same all along the side.
  float middle;  ///< The distance walked to the middle of the side.
  float half;    ///< Half its length.

  float Along(float coordinate) const { return middle + sign * coordinate; }
  Vec2 At(float along) const {
    Vec2 point;
    point[axis] = sign * (along - middle);
    point[1 - axis] = at;
    return point;
  }
};

/// In the order of the walk: up the right side, along the top, down the left side and along the bottom.
std::array<Side, 4> Sides(Vec2 bounds) {
  std::array<Side, 4> sides{{{1, 1, bounds.x}, {0, -1, bounds.y}, {1, -1, -bounds.x}, {0, 1, -bounds.y}}};
  for (size_t k = 0; k < sides.size(); ++k) {
    const auto quarters = static_cast<float>(k);
    sides[k].middle = quarters * bounds.y + quarters * bounds.x;
    sides[k].half = bounds[sides[k].axis];
  }
  return sides;
}

/// The distance walked to a point on the edge, given from the centre.
float AlongEdge(Vec2 point, Vec2 bounds) {
  const std::array<Side, 4> sides = Sides(bounds);
  const bool isOnASide = std::abs(point.x) * bounds.y >= std::abs(point.y) * bounds.x;
  const Side& side = isOnASide ? sides[point.x > 0 ? 0 : 2] : sides[point.y > 0 ? 1 : 3];
  const float along = side.Along(point[side.axis]);
  // Below the middle of the right side, the distance runs on from the end of the loop.
  return along < 0 ? along + Perimeter(bounds) : along;
}

/// The point at that distance along the edge, from the centre.
Vec2 OnEdge(float along, Vec2 bounds) {
  const float perimeter = Perimeter(bounds);
  const float rest = std::fmod(std::fmod(along, perimeter) + perimeter, perimeter);
  const std::array<Side, 4> sides = Sides(bounds);
  for (const Side& side : sides) {
    if (rest < side.middle + side.half) return side.At(rest);
  }
  // Up the lower half of the right side, to where the walk began.
  return sides[0].At(rest - perimeter);
}

/// The edge as a loop that leaves out the stretches of it where an arrow would stand inside one of some rectangles:
/// a distance along it, from the same start, is the distance along the whole edge less the stretches left out before.
class FreeEdge {
 public:
  /// The rectangles are given from the centre.
  FreeEdge(Vec2 bounds, std::span<const Rect> keepOut) : _perimeter(Perimeter(bounds)) {
    std::vector<std::pair<float, float>> out;
    for (const Rect& rect : keepOut) AddStretches(rect, bounds, out);
    std::sort(out.begin(), out.end());
    float removed = 0, freeFrom = 0, wholeFrom = 0;
    for (const auto& [from, to] : out) {
      if (to <= wholeFrom) continue;
      if (from > wholeFrom) {
        _free.push_back({wholeFrom, from, freeFrom});
        freeFrom += from - wholeFrom;
      }
      removed += to - std::max(from, wholeFrom);
      wholeFrom = to;
    }
    if (wholeFrom < _perimeter) _free.push_back({wholeFrom, _perimeter, freeFrom});
    _length = _perimeter - removed;
    // With nowhere free, it keeps out of nothing rather than show no arrow.
    if (_length <= 0) *this = FreeEdge(bounds, {});
  }

  float Length() const { return _length; }

  /// From the whole edge; a point that is left out goes to where its stretch begins.
  float Free(float along) const {
    float free = 0;
    for (const Stretch& stretch : _free) {
      if (along < stretch.from) break;
      free = stretch.freeFrom + std::min(along, stretch.to) - stretch.from;
    }
    return free;
  }

  /// Back onto the whole edge; at a stretch that was left out, on the side of it nearer to `wanted`.
  float Whole(float free, float wanted) const {
    free = std::fmod(std::fmod(free, _length) + _length, _length);
    float best = free, nearest = std::numeric_limits<float>::max();
    for (const float at : {free, free + _length}) {
      for (const Stretch& stretch : _free) {
        if (at < stretch.freeFrom || at > stretch.freeFrom + stretch.to - stretch.from) continue;
        const float along = stretch.from + at - stretch.freeFrom;
        const float apart = std::abs(std::remainder(along - wanted, _perimeter));
        if (apart < nearest) std::tie(best, nearest) = std::tuple(along, apart);
      }
    }
    return best;
  }

 private:
  /// A free stretch of the whole edge, and where it begins on the free loop.
  struct Stretch {
    float from, to, freeFrom;
  };

  /// The stretches of each side that lie strictly inside the rectangle, as distances along the whole edge.
  void AddStretches(const Rect& rect, Vec2 bounds, std::vector<std::pair<float, float>>& out) const {
    for (const Side& side : Sides(bounds)) {
      const int across = 1 - side.axis;
      if (!(rect.min[across] < side.at && side.at < rect.max[across])) continue;
      const float low = std::max(rect.min[side.axis], -side.half), high = std::min(rect.max[side.axis], side.half);
      auto [from, to] = std::pair(side.Along(low), side.Along(high));
      if (side.sign < 0) std::swap(from, to);
      if (from >= to) continue;
      // Below the middle of the right side, the distance runs on from the end of the loop.
      if (from < 0) out.emplace_back(from + _perimeter, std::min(to, 0.0f) + _perimeter);
      if (to > 0) out.emplace_back(std::max(from, 0.0f), to);
    }
  }

  float _perimeter;
  float _length = 0;
  std::vector<Stretch> _free;
};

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

void KeepApart(std::span<EdgePoint> points, Vec2 screenCentre, Vec2 screenBounds, float spacing,
               std::span<const Rect> keepOut) {
  std::vector<Rect> fromCentre;
  for (const Rect& rect : keepOut) fromCentre.push_back({rect.min - screenCentre, rect.max - screenCentre});
  const FreeEdge edge(screenBounds, fromCentre);
  const float perimeter = edge.Length();
  if (points.empty() || perimeter <= 0) return;
  const size_t count = points.size();
  std::vector<float> whole(count), along(count);
  for (size_t i = 0; i < count; ++i) {
    whole[i] = AlongEdge(points[i].position - screenCentre, screenBounds);
    along[i] = edge.Free(whole[i]);
  }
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
      const float free = run.Mean() + static_cast<float>(k) * step;
      const float side = point.shown ? AlongEdge(*point.shown - screenCentre, screenBounds) : whole[order[k]];
      point.position = screenCentre + OnEdge(edge.Whole(free, side), screenBounds);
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
      points.push_back(
          {*position, arrow->edgeRank, arrow->edgeRank ? std::optional(arrow->edgePosition) : std::nullopt});
    }
  }
  if (shown.empty()) return;
  const RectTransform& rect = RectOf(shown[0]->object());
  const float width = std::max(rect.Size().x, rect.Size().y) * rect.transform().WorldScale().x;
  OffScreenIndicatorCore::KeepApart(points, centre, bounds, width * _arrowSpacing,
                                    ControlsToKeepClearOf(width * (0.5f + _controlClearance)));
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i]->edgeRank = points[i].rank;
    shown[i]->edgePosition = points[i].position;
    RectOf(shown[i]->object()).SetScreenPosition(points[i].position);
  }
}

std::vector<Rect> OffScreenIndicator::ControlsToKeepClearOf(float clearance) {
  std::vector<Rect> controls;
  Engine::UI::VisitScreen([&](UIComponent& part, const CanvasState& state) {
    if (state.alpha <= 0 || !part.CatchesTouches() || !dynamic_cast<IPointerHandler*>(&part)) return;
    const Rect rect = part.rect().ScreenRect();
    controls.push_back({rect.min - clearance, rect.max + clearance});
  });
  return controls;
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

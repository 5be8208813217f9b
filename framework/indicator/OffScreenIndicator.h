#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "framework/indicator/Target.h"
#include "framework/utility/SceneSingleton.h"

namespace Trevanik::Indicator {

enum class IndicatorType { BOX, ARROW };
ENUM_NAMES(IndicatorType, BOX, ARROW);

/// One arrow. Its picture points along +X.
class Indicator : public Component {
 public:
  IndicatorType Type() const { return _indicatorType; }
  bool Active() const { return object().IsActiveInHierarchy(); }
  /// An assigned arrow is hidden while its target is on screen, so being inactive is not enough.
  bool IsFree() const { return !object().IsActiveSelf() && !assignedTo; }

  void Activate(bool value) { object().SetActive(value); }
  void SetImageColor(Color color) { indicatorImage->color = color; }
  void SetImageSprite(Sprite* sprite) { indicatorImage->sprite = sprite; }

  Handle<Target> assignedTo;
  /// Its place among the arrows along the edge of the screen in the last frame; none while it was not shown.
  std::optional<int> edgeRank;
  /// Where it stood on that edge in the last frame, while it has a rank.
  Vec2 edgePosition{0};

 private:
  IndicatorType _indicatorType = IndicatorType::ARROW;
  Handle<Image> indicatorImage;

  REFLECT(Indicator, Component, FIELDS(_indicatorType, indicatorImage))
};

/// Keeps the arrows.
class ArrowObjectPool : public SceneSingleton<ArrowObjectPool> {
 public:
  /// A free arrow; null when there is none and the pool may not grow.
  Indicator* GetPooledObject();
  void DeactivateAllPooledObjects();

 private:
  void Start() override;
  void OnDuplicate() override { Destroy(this); }
  Indicator* Grow();

  Handle<Transform> _objectPoolParentTransform;
  AssetReference pooledObject;
  int initialPooledAmount = 1;
  bool willGrow = true;
  std::vector<Handle<Indicator>> _pooledObjects;

  REFLECT(ArrowObjectPool, Component, FIELDS(_objectPoolParentTransform, pooledObject, initialPooledAmount, willGrow))
};

/// Screen positions are pixels, with the distance in front of the camera as Z.
namespace OffScreenIndicatorCore {

struct ArrowPlacement {
  Vec2 position;
  float angle;  ///< Radians, anticlockwise from +X.
};

/// An arrow on the edge of the bounds, as it is spread apart from the others.
struct EdgePoint {
  Vec2 position;
  std::optional<int> rank;  ///< Its place along the edge: the last frame's when given, this frame's after.
  /// Where it stood in the last frame, if it was shown: of the two ends of a stretch that it must keep out of, it keeps
  /// to that one, so that a target that sways about the middle of a control does not have its arrow leap across it.
  std::optional<Vec2> shown;
};

bool IsTargetVisible(Vec3 screenPosition);
/// Where the line from the centre toward the target leaves a rectangle of half-size `screenBounds`.
ArrowPlacement GetArrowIndicatorPositionAndAngle(Vec3 screenPosition, Vec2 screenCentre, Vec2 screenBounds);
/// Moves points on the edge of that rectangle along it, as little as it can, until no two lie nearer than `spacing`
/// along it and none lies inside a rectangle of `keepOut`, and ranks them in their order along it. Two that are less
/// than half the spacing out of their last order keep it, so that the arrows of targets side by side do not trade
/// places at every sway. Where the rectangles leave no room on the edge, they are not kept out of.
void KeepApart(std::span<EdgePoint> points, Vec2 screenCentre, Vec2 screenBounds, float spacing,
               std::span<const Rect> keepOut = {});

}  // namespace OffScreenIndicatorCore

/// Points an arrow at each tracked target that is off screen. It only learns of targets while it is enabled.
class OffScreenIndicator : public Component {
  void OnEnable() override;
  void Start() override;
  void AfterCameras() override;

  void ShowArrows(bool status);
  void OnTargetStateChanged(Target* target, bool isTracked);
  /// Shows the target's arrow while the target is off screen, turned toward it, and answers where on the edge it goes.
  std::optional<Vec2> Point(Target& target, Vec2 centre, Vec2 bounds) const;
  /// Where on the screen an arrow's centre would bring it within `clearance` of a control that is shown.
  static std::vector<Rect> ControlsToKeepClearOf(float clearance);

  Handle<SceneObject> _arrowContainerGO;
  float _screenBoundOffset = 0.55f;  ///< How far out the arrows sit, as a share of half the screen.
  /// The least distance between two arrows along the edge, in arrows' widths: more than 1.42 keeps two either side of
  /// a corner clear of each other too.
  float _arrowSpacing = 1.5f;
  /// The least gap between an arrow and a control, in arrows' widths, so that no arrow hides one or takes its touch.
  float _controlClearance = 0.15f;
  BoolEventChannelSO* _onIndicatorStatus = nullptr;
  TargetEventChannelSO* _onTargetStateChanged = nullptr;
  TransformReturnEventChannelSO* _onCameraRequest = nullptr;
  Handle<Camera> _mainCamera;
  std::vector<Handle<Target>> _targets;

  REFLECT(OffScreenIndicator, Component,
          FIELDS(_arrowContainerGO, _screenBoundOffset, _arrowSpacing, _controlClearance, _onIndicatorStatus,
                 _onTargetStateChanged, _onCameraRequest))
};

}  // namespace Trevanik::Indicator

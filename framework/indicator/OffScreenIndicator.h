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

bool IsTargetVisible(Vec3 screenPosition);
/// Where the line from the centre toward the target leaves a rectangle of half-size `screenBounds`.
ArrowPlacement GetArrowIndicatorPositionAndAngle(Vec3 screenPosition, Vec2 screenCentre, Vec2 screenBounds);

}  // namespace OffScreenIndicatorCore

/// Points an arrow at each tracked target that is off screen. It only learns of targets while it is enabled.
class OffScreenIndicator : public Component {
  void OnEnable() override;
  void Start() override;
  void AfterCameras() override;

  void ShowArrows(bool status);
  void OnTargetStateChanged(Target* target, bool isTracked);
  void Point(Target& target) const;

  Handle<SceneObject> _arrowContainerGO;
  float _screenBoundOffset = 0.55f;  ///< How far out the arrows sit, as a share of half the screen.
  BoolEventChannelSO* _onIndicatorStatus = nullptr;
  TargetEventChannelSO* _onTargetStateChanged = nullptr;
  TransformReturnEventChannelSO* _onCameraRequest = nullptr;
  Handle<Camera> _mainCamera;
  std::vector<Handle<Target>> _targets;

  REFLECT(OffScreenIndicator, Component,
          FIELDS(_arrowContainerGO, _screenBoundOffset, _onIndicatorStatus, _onTargetStateChanged, _onCameraRequest))
};

}  // namespace Trevanik::Indicator

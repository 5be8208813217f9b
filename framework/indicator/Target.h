#pragma once

#include "framework/Framework.h"

namespace Trevanik::Indicator {
class Indicator;
class Target;
}  // namespace Trevanik::Indicator

namespace Trevanik::TKUtility {
EVENT_CHANNEL(TargetEventChannelSO, Indicator::Target*, bool /*isTracked*/);
}

namespace Trevanik::Indicator {

/// Has an arrow point at its unit whenever that is off screen, from Setup to Release.
class Target : public Component {
 public:
  void Setup(Transform* trackedPoint);
  void Release() { _onTargetStateChanged->RaiseEvent(this, false); }

  Handle<Sprite> targetSprite;
  Color targetColor{1, 0, 0, 1};
  Handle<Transform> targetTransform;
  Handle<Indicator> indicator;  ///< The arrow assigned to it, shown or not.

 private:
  void OnDestroy() override { Release(); }

  TargetEventChannelSO* _onTargetStateChanged = nullptr;

  REFLECT(Target, Component, FIELDS(targetSprite, targetColor, targetTransform, _onTargetStateChanged))
};

}  // namespace Trevanik::Indicator

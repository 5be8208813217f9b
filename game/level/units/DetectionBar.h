/*
 * Declares a bar that reports how far an enemy has noticed the player, and the pool that lends
 * such bars out through a request channel. A borrower places the bar at a point, activates it,
 * feeds it percentages, marks it detected, and finally releases it.
 */
#pragma once

#include "game/level/util/AssetRefPool.h"

namespace Engine {
class Image;
}

namespace Trevanik::Kestrum::Units {

/// The bar that fills above an enemy who is noticing the player.
class DetectionBarController : public Pooled<DetectionBarController> {
 public:
  void ResetDetection();
  void Place(Transform* point);
  void ActivateDetectioning();
  void OnDetected();
  /// 0 to 1.
  void SetDetectionPercentage(float percentage);
  void ReleaseToPool() { Release(); }

 private:
  // Clears the fill and hides both objects on enabling, so nothing from an earlier use is left
  // showing.
  void OnEnable() override { ResetDetection(); }
  void Show(bool detecting, bool detected);

  Handle<Image> _fillImage;
  Handle<SceneObject> _detectioningGO;
  Handle<SceneObject> _detectedGO;

  REFLECT(DetectionBarController, Component, FIELDS(_fillImage, _detectioningGO, _detectedGO))
};

REQUEST_CHANNEL(DetectionBarControllerReturnEventChannelSO, DetectionBarController*);

/// Hands out detection bars.
class DetectionBarPool : public AssetRefPool<DetectionBarController> {
 private:
  void OnEnable() override;
  void OnObjectRelease(DetectionBarController& bar) override;

  DetectionBarControllerReturnEventChannelSO* _onDetectionBarControllerRequested = nullptr;

  REFLECT(DetectionBarPool, AssetRefPool<DetectionBarController>, FIELDS(_onDetectionBarControllerRequested))
};

}  // namespace Trevanik::Kestrum::Units

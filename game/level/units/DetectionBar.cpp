#include "game/level/units/DetectionBar.h"

#include "engine/ui/Image.h"

namespace Trevanik::Kestrum::Units {

void DetectionBarController::Init(AssetRefPool<DetectionBarController>* pool) {
  _pool = pool;
  ResetDetection();
}

void DetectionBarController::ResetDetection() {
  SetDetectionPercentage(0);
  Show(false, false);
}

void DetectionBarController::Place(Transform* point) {
  transform().SetParent(point, Keep::Local);
  transform().SetLocalPose(Vec3(0), kNoRotation);
}

void DetectionBarController::ActivateDetectioning() { Show(true, false); }

void DetectionBarController::OnDetected() { Show(false, true); }

void DetectionBarController::SetDetectionPercentage(float percentage) { _fillImage->SetFillAmount(percentage); }

void DetectionBarController::ReleaseToPool() {
  if (_pool) _pool->Release(this);
}

void DetectionBarController::Show(bool detecting, bool detected) {
  _detectioningGO->SetActive(detecting);
  _detectedGO->SetActive(detected);
}

void DetectionBarPool::OnEnable() { Listen(_onDetectionBarControllerRequested, &DetectionBarPool::OnObjectRequested); }

DetectionBarController* DetectionBarPool::CreateObject() {
  DetectionBarController* bar = AssetRefPool::CreateObject();
  bar->Init(this);
  return bar;
}

void DetectionBarPool::OnObjectRelease(DetectionBarController& bar) {
  AssetRefPool::OnObjectRelease(bar);
  Reclaim(bar);
}

}  // namespace Trevanik::Kestrum::Units

/*
 * Shows a detection bar in one of three looks: hidden, filling, or detected. The methods that
 * change the look go through Show, while the fill amount is set separately and survives a change
 * of look. The pool listens for requests from the moment it is enabled.
 */
#include "game/level/units/DetectionBar.h"

#include "engine/ui/Image.h"

namespace Trevanik::Kestrum::Units {

void DetectionBarController::ResetDetection() {
  SetDetectionPercentage(0);
  Show(false, false);
}

void DetectionBarController::Place(Transform* point) { transform().SetParentAtOrigin(point); }

void DetectionBarController::ActivateDetectioning() { Show(true, false); }

void DetectionBarController::OnDetected() { Show(false, true); }

void DetectionBarController::SetDetectionPercentage(float percentage) { _fillImage->SetFillAmount(percentage); }

// Callers pass at most one true, so the two objects are not shown together.
void DetectionBarController::Show(bool detecting, bool detected) {
  _detectioningGO->SetActive(detecting);
  _detectedGO->SetActive(detected);
}

void DetectionBarPool::OnEnable() { Listen(_onDetectionBarControllerRequested, &DetectionBarPool::OnObjectRequested); }

void DetectionBarPool::OnObjectRelease(DetectionBarController& bar) {
  AssetRefPool::OnObjectRelease(bar);
  Reclaim(bar);
}

}  // namespace Trevanik::Kestrum::Units

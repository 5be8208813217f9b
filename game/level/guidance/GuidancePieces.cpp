/*
 * Places and aims guidance arrows, fills in guidance texts, and has the managers answer channel
 * requests from their pools. A requester calls Setup on the piece it receives and releases it when
 * done.
 */
#include "game/level/guidance/GuidancePieces.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace Trevanik::Kestrum::Guidance {

void GuidanceArrow::Setup(Transform* pointToPlace, Transform* target) {
  _target = target;
  transform().SetParent(pointToPlace);
  _arrowBody->SetLocalPosition(Vec3(0));
}

void GuidanceArrow::LateUpdate() {
  // Repeated each frame to hold the arrow on its anchor, even when there is no target to face.
  transform().SetLocalPosition(Vec3(0));
  if (_target) transform().LookAt(_target->Position());
}

void GuidanceText::Setup(const std::string& guidance) { _guidanceText->text = guidance; }

void GuidanceArrowPool::OnObjectRelease(GuidanceArrow& arrow) {
  AssetRefPool::OnObjectRelease(arrow);
  Reclaim(arrow);
  // Setup sets no scale, so the next user relies on this reset.
  arrow.transform().SetLocalScale(Vec3(1));
}

void GuidanceArrowManager::OnEnable() {
  Listen(_onGuidanceArrowRequested, [this] { return _guidanceArrowPool->OnObjectRequested(); });
}

void GuidanceTextManager::OnEnable() {
  Listen(_onGuidanceTextRequested, [this] { return _guidanceTextPool->OnObjectRequested(); });
}

void GuidanceTextTester::Update() {
  if (Input::KeyDown('H')) _guidanceTextManager->OnGuidanceTextShow("TESTING DESCRIPTION WRITING...");
}

}  // namespace Trevanik::Kestrum::Guidance

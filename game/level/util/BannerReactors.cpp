/*
 * Switches a camera and interface rectangles between two layouts as the banner comes and goes.
 */
#include "game/level/util/BannerReactors.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Trevanik::Kestrum::Util {

void CameraViewportRectUpdater::OnBannerShownStatusChanged(bool isShown) {
  if (!_camera) return;
  const Vec4 rect = isShown ? _openRect : _closeRect;
  // Converts a size to a far corner: {0, 0.1, 1, 0.9} spans (0, 0.1) to (1, 1).
  _camera->SetViewport({{rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}});
}

void UIAnchorUpdater::OnBannerShownStatusChanged(bool isShown) {
  for (RectTransform* rect : _rectTransforms) {
    rect->SetAnchors(isShown ? _openMinAnchor : _closeMinAnchor, isShown ? _openMaxAnchor : _closeMaxAnchor);
    // Zero offsets make the rectangle fill its anchors exactly.
    rect->SetOffsets(Vec2(0), Vec2(0));
  }
}

}  // namespace Trevanik::Kestrum::Util

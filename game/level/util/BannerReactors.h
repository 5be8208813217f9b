#pragma once

#include "game/Game.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Trevanik::Kestrum::Util {

/// Makes room for the banner advert. It follows the statuses that it hears, and does not ask when it is enabled.
class BannerReactor : public Component {
 private:
  void OnEnable() final { Listen(_onBannerShownStatusChanged, &BannerReactor::OnBannerShownStatusChanged); }
  virtual void OnBannerShownStatusChanged(bool isShown) = 0;

  BoolEventChannelSO* _onBannerShownStatusChanged = nullptr;

  REFLECT(BannerReactor, Component, FIELDS(_onBannerShownStatusChanged))
};

/// Shows an object only with the banner, or only without it.
class BannerStatusCatcher : public BannerReactor {
  void OnBannerShownStatusChanged(bool isShown) override { _objectToUpdate->SetActive(isShown == _openOnShow); }

  Handle<SceneObject> _objectToUpdate;
  bool _openOnShow = true;

  REFLECT(BannerStatusCatcher, BannerReactor, FIELDS(_objectToUpdate, _openOnShow))
};

/// Keeps a camera's picture clear of the banner.
class CameraViewportRectUpdater : public BannerReactor {
  void OnBannerShownStatusChanged(bool isShown) override;

  Handle<Camera> _camera;
  Vec4 _openRect{0, 0, 1, 1};  ///< X, Y, width and height, in shares of the screen.
  Vec4 _closeRect{0, 0, 1, 1};

  REFLECT(CameraViewportRectUpdater, BannerReactor, FIELDS(_camera, _openRect, _closeRect))
};

/// Keeps rectangles of the interface clear of the banner.
class UIAnchorUpdater : public BannerReactor {
  void OnBannerShownStatusChanged(bool isShown) override;

  std::vector<Handle<RectTransform>> _rectTransforms;
  Vec2 _openMinAnchor{0};
  Vec2 _openMaxAnchor{1};
  Vec2 _closeMinAnchor{0};
  Vec2 _closeMaxAnchor{1};

  REFLECT(UIAnchorUpdater, BannerReactor,
          FIELDS(_rectTransforms, _openMinAnchor, _openMaxAnchor, _closeMinAnchor, _closeMaxAnchor))
};

}  // namespace Trevanik::Kestrum::Util

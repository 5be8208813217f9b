#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

/// Overlay covers the screen; Camera the part of it that a camera draws, which leaves a banner clear; World stands in
/// the scene, facing -Z, and takes no touches.
enum class CanvasMode { Overlay, Camera, World };
ENUM_NAMES(CanvasMode, Overlay, Camera, World);

/// The root of some interface. Its objects are drawn in hierarchy order. On the screen it is at least 540 by 960 units,
/// and longer on one axis when the screen's shape differs. One inside another only lends its part a sort order.
class Canvas final : public UIComponent {
 public:
  static inline const Vec2 kReferenceSize{540, 960};

  bool IsRoot() const;
  /// Fits it to the screen, and lays it out if anything has changed. Happens by itself every frame.
  void Refresh();
  int LayoutCount() const { return _layoutCount; }

  CanvasMode mode = CanvasMode::Overlay;
  int sortOrder = 0;           ///< Higher is in front, across all scenes.
  Handle<Camera> worldCamera;  ///< The main camera when unset.
  float planeDistance = 100;   ///< Of two with one sort order, the nearer is in front.
  bool seeThrough = false;     ///< A world canvas that walls do not hide.
  /// The least and the most that a world canvas's unit may measure on the screen, in a screen canvas's units.
  std::optional<Vec2> apparentScale;

 private:
  void Modify(CanvasState& state) const override;
  void OnEnable() override;
  void OnDisable() override;
  void FitToScreen();

  uint64_t _digest = 0;
  int _layoutCount = 0;

  REFLECT(Canvas, UIComponent, FIELDS(mode, sortOrder, worldCamera, planeDistance, seeThrough, apparentScale))
};

/// Fades an object and all below it, or takes them out of reach.
class CanvasGroup final : public UIComponent {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;

 private:
  void Modify(CanvasState& state) const override;

  REFLECT(CanvasGroup, UIComponent, FIELDS(alpha, interactable, blocksTouches))
};

/// Cuts off whatever lies outside its rectangle.
class Mask : public UIComponent {
  void Modify(CanvasState& state) const override;
};

namespace UI {

using Visitor = std::function<void(UIComponent&, const CanvasState&)>;
/// Every enabled component of the screen's canvases, from back to front.
void VisitScreen(const Visitor& visit);
/// The topmost object that a touch at those pixels would meet, or null.
SceneObject* HitAt(Vec2 pixels);

}  // namespace UI

namespace Tweens {
Tween Fade(CanvasGroup& group, float to, float seconds);
}

}  // namespace Engine

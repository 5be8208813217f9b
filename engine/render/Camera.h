#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A perspective view along its object's +Z. Screen points are pixels from the bottom left of the whole screen;
/// viewport points run from 0 to 1 across the part of it that the camera draws.
class Camera : public Component {
 public:
  /// The one that is drawn: of the enabled cameras, the latest with the highest priority. Null when there is none.
  static Camera* Main();
  /// Where the main camera shows a point, as WorldToScreen gives it; none without a camera. Scripts read it of any
  /// object as `Transform.ScreenPoint`.
  static std::optional<Vec3> ScreenPoint(Vec3 world);

  Rect Viewport() const { return {viewportMin, viewportMax}; }
  /// In shares of the screen. What lies outside is cleared.
  void SetViewport(Rect viewport);
  Rect PixelRect() const;
  float Aspect() const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 WorldToClip() const { return ProjectionMatrix() * ViewMatrix(); }

  /// Z is the distance in front of the camera: negative behind it, where X and Y come out mirrored.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 WorldToViewport(Vec3 world) const;
  /// Z is the distance in front of the camera.
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// Rays start on the near plane.
  Ray ScreenPointToRay(Vec2 pixels) const;
  Ray ViewportPointToRay(Vec2 point) const;

  float fieldOfView = 58;  ///< Vertical.
  float nearClip = 0.15f;
  float farClip = 400;
  int priority = 0;
  Vec2 viewportMin{0};
  Vec2 viewportMax{1};

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Half the width and height of what is seen one metre away.
  Vec2 HalfExtent() const;
  Vec2 ScreenToViewport(Vec2 pixels) const;
  Vec3 ViewportToWorld(Vec2 point, float depth) const;

  REFLECT(Camera, Component, FIELDS(fieldOfView, nearClip, farClip, priority, viewportMin, viewportMax))
};

}  // namespace Engine

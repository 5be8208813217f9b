/*
 * Picks the main camera and converts points between the world, the viewport (0 to 1 across the
 * camera's area) and screen pixels. PixelRect gives that area and, through Aspect, the shape of
 * the view; HalfExtent scales both directions of the conversion, so they undo each other. Depth is
 * measured along the camera's forward axis, not along the line of sight.
 */
#include "engine/render/Camera.h"

#include "engine/render/Enabled.h"

namespace Engine {

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* camera : Enabled<Camera>::All()) {
    // Among equal priorities the last one listed wins.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

std::optional<Vec3> Camera::ScreenPoint(Vec3 world) {
  const Camera* camera = Main();
  return camera ? std::optional(camera->WorldToScreen(world)) : std::nullopt;
}

void Camera::OnEnable() { Enabled<Camera>::Add(this); }
void Camera::OnDisable() { Enabled<Camera>::Remove(this); }

void Camera::SetViewport(Rect viewport) {
  viewportMin = viewport.min;
  viewportMax = viewport.max;
}

Rect Camera::PixelRect() const {
  // Edges are rounded, not sizes, so two viewports that share an edge share its pixel too.
  const auto toPixels = [](Vec2 share) { return glm::round(glm::clamp(share, 0.0f, 1.0f) * ScreenSize()); };
  const Vec2 min = toPixels(viewportMin);
  // At least one pixel each way, so Aspect and ScreenToViewport never divide by zero.
  return {min, glm::max(toPixels(viewportMax), min + 1.0f)};
}

float Camera::Aspect() const {
  const Vec2 size = PixelRect().Size();
  return size.x / size.y;
}

// Half the view's size at depth 1: a field of view of 90 degrees and an aspect of 2 give (2, 1).
Vec2 Camera::HalfExtent() const { return Vec2(Aspect(), 1) * std::tan(fieldOfView * kDegToRad / 2); }

Mat4 Camera::ViewMatrix() const {
  // Moves the camera to the origin first, then undoes its rotation; its scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(transform().Rotation())), -transform().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 seen = transform().InverseTransformDirection(world - transform().Position());
  // Keeps the divisor away from zero but preserves its sign. The returned z is the real depth,
  // negative behind the camera.
  const float depth = std::copysign(std::max(std::abs(seen.z), 1e-5f), seen.z);
  return {Vec2(seen) / (HalfExtent() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 point = WorldToViewport(world);
  const Rect pixels = PixelRect();
  return {pixels.min + Vec2(point) * pixels.Size(), point.z};
}

Vec2 Camera::ScreenToViewport(Vec2 pixels) const { return (pixels - PixelRect().min) / PixelRect().Size(); }

Vec3 Camera::ViewportToWorld(Vec2 point, float depth) const {
  // With a half extent of (1, 1), point (1, 0.5) at depth 10 lies at (10, 0, 10) in the camera's
  // axes.
  return transform().Position() + transform().TransformDirection(Vec3((point * 2.0f - 1.0f) * HalfExtent(), 1) * depth);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(Vec2(screen)), screen.z); }

Ray Camera::ScreenPointToRay(Vec2 pixels) const { return ViewportPointToRay(ScreenToViewport(pixels)); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Vec3 direction((point * 2.0f - 1.0f) * HalfExtent(), 1);
  // The ray starts on the near plane, so nothing closer than that can be hit first.
  return {ViewportToWorld(point, nearClip), transform().TransformDirection(glm::normalize(direction))};
}

}  // namespace Engine

/*
 * Makes one virtual camera live by giving it the highest priority among the registered ones, after
 * telling the scene's CameraBrain how to blend.
 */
#include "framework/camera/TrevCameraSwitcher.h"

#include "engine/core/Scene.h"

namespace Trevanik::TKUtility {

constexpr int kLivePriority = 10;

// Switching to another camera writes to this brain, so the scene has to contain one.
void TrevCameraSwitcher::OnBecameInstance() { _brain = FindFirst<CameraBrain>(); }

void TrevCameraSwitcher::SwitchCamera(VirtualCamera* camera, float switchSpeed) {
  SwitchCamera(camera, defaultBlendDefinition, switchSpeed);
}

void TrevCameraSwitcher::SwitchCamera(VirtualCamera* camera, const BlendDefinition& blendDefinition,
                                      float switchSpeed) {
  if (!camera || IsActiveCamera(camera)) return;

  _brain->defaultBlend = blendDefinition;
  _brain->defaultBlend.time = switchSpeed;
  // Also drops destroyed cameras, so the loop below meets no null handle.
  Register(camera);
  _activeCamera = camera;
  for (const auto& registered : _cameras) registered->priority = registered == camera ? kLivePriority : 0;
}

// A blend time of 0 makes it a cut. It stays in the brain only until the next switch, which writes
// its own.
void TrevCameraSwitcher::SwitchDirectly(VirtualCamera* camera) { SwitchCamera(camera, _brain->defaultBlend, 0); }

void TrevCameraSwitcher::SetDefaultCamera(const BlendDefinition& blendDefinition) {
  SwitchCamera(defaultCamera, blendDefinition, blendDefinition.time);
}

// Registering a camera twice keeps a single entry.
void TrevCameraSwitcher::Register(VirtualCamera* camera) {
  AddUnique(_cameras, camera);
  std::erase(_cameras, nullptr);
}

void CameraRequestReciever::OnEnable() {
  Listen(_onCameraRequest, [this] { return &transform(); });
}

}  // namespace Trevanik::TKUtility

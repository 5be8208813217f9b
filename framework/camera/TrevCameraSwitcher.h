#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "framework/utility/SceneSingleton.h"

namespace Trevanik::TKUtility {

/// Decides which virtual camera is live. A camera that is destroyed drops out by itself.
class TrevCameraSwitcher : public SceneSingleton<TrevCameraSwitcher> {
 public:
  Camera* MainCameraCompenent() const { return _mainCameraCompenent; }
  CameraBrain* Brain() const { return _brain; }
  VirtualCamera* ActiveCamera() const { return _activeCamera; }
  bool IsActiveCamera(const VirtualCamera* camera) const { return camera && camera == _activeCamera; }

  /// Blends over `switchSpeed` seconds. Null, and the camera that is active already, change nothing.
  void SwitchCamera(VirtualCamera* camera, float switchSpeed);
  void SwitchCamera(VirtualCamera* camera, const BlendDefinition& blendDefinition, float switchSpeed);
  void SwitchDirectly(VirtualCamera* camera);
  void SetDefaultCamera(const BlendDefinition& blendDefinition);
  void SetDefaultCameraWithDefaultBlend() { SetDefaultCamera(defaultBlendDefinition); }

  void Register(VirtualCamera* camera);
  void Unregister(VirtualCamera* camera) { RemoveFirst(_cameras, camera); }

 private:
  void OnBecameInstance() override;

  Handle<Camera> _mainCameraCompenent;
  BlendDefinition defaultBlendDefinition;
  Handle<VirtualCamera> defaultCamera;
  Handle<CameraBrain> _brain;
  std::vector<Handle<VirtualCamera>> _cameras;
  Handle<VirtualCamera> _activeCamera;

  REFLECT(TrevCameraSwitcher, Component, FIELDS(_mainCameraCompenent, defaultBlendDefinition, defaultCamera),
          METHODS(SetDefaultCameraWithDefaultBlend))
};

/// Answers requests for the camera with its own transform.
class CameraRequestReciever : public Component {
  void OnEnable() override;

  TransformReturnEventChannelSO* _onCameraRequest = nullptr;

  REFLECT(CameraRequestReciever, Component, FIELDS(_onCameraRequest))
};

}  // namespace Trevanik::TKUtility

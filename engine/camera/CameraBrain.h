#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Curve.h"

namespace Engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear, Custom };
ENUM_NAMES(BlendStyle, Cut, EaseInOut, EaseIn, EaseOut, Linear, Custom);

/// How the view passes from one virtual camera to the next. A time of 0 cuts.
struct BlendDefinition {
  /// The share of the new camera at a progress of 0 to 1.
  float WeightAt(float progress) const;

  BlendStyle style = BlendStyle::EaseInOut;
  float time = 0.5f;
  Curve customCurve;

  RECORD(FIELDS(style, time, customCurve))
};

/// Gives the Camera on its object the view of the enabled virtual camera with the highest priority.
class CameraBrain : public Component {
 public:
  /// As of the last camera phase.
  VirtualCamera* LiveCamera() const { return _live; }

  BlendDefinition defaultBlend;  ///< Read when the live camera changes.
  bool ignoreTimeScale = false;  ///< Blends and damping run on real time.

 protected:
  void OnEnable() override;

 private:
  void Step();
  void GoLive(VirtualCamera& camera);
  CameraView Blended(const CameraView& target, float seconds);

  Handle<VirtualCamera> _live;
  Handle<VirtualCamera> _outgoing;  ///< None when the blend starts from a fixed view.
  CameraView _from;
  CameraView _view;
  BlendDefinition _blend;
  float _blendSeconds = 0;
  bool _isBlending = false;

  REFLECT(CameraBrain, Component, FIELDS(defaultBlend, ignoreTimeScale))
};

}  // namespace Engine

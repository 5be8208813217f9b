#pragma once

#include <array>

#include "engine/core/SceneObject.h"

namespace Engine {

/// What a camera sees from.
struct CameraView {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;
};

/// The axes in which a follow offset is given: the target's own, its heading alone, or the world's.
enum class FollowBinding { Target, TargetYaw, World };
ENUM_NAMES(FollowBinding, Target, TargetYaw, World);

/// Keeps a camera at an offset from what it follows. A damping is the seconds it takes to all but catch up.
struct Transposer {
  void SetDamping(float seconds) { xDamping = yDamping = zDamping = yawDamping = seconds; }

  Vec3 followOffset{0};
  FollowBinding binding = FollowBinding::TargetYaw;
  float xDamping = 0, yDamping = 0, zDamping = 0, yawDamping = 0;

  RECORD(FIELDS(followOffset, binding, xDamping, yDamping, zDamping, yawDamping))
};

/// Turns a camera to what it looks at.
struct Composer {
  Vec3 trackedObjectOffset{0};  ///< In the axes of the follow offset.
  float damping = 0;

  RECORD(FIELDS(trackedObjectOffset, damping))
};

/// A smooth, irregular wobble of the view.
struct CameraNoise {
  float amplitudeGain = 0;
  Vec3 degrees{1, 1, 0.5f};  ///< Pitch, yaw and roll at a gain of 1.
  float frequency = 12;      ///< Hertz.

  RECORD(FIELDS(amplitudeGain, degrees, frequency))
};

/// A viewpoint that the CameraBrain shows while it has the highest priority. With no target to follow it stays where
/// its transform is; with none to look at it keeps its rotation, or takes that of what it follows.
class VirtualCamera : public Component {
 public:
  /// Moves the transform for this frame, and gives the view from there. `snap` skips the damping.
  CameraView Advance(float seconds, bool snap);

  int priority = 0;
  Handle<Transform> follow;
  Handle<Transform> lookAt;
  float fieldOfView = 60;  ///< Vertical.
  Transposer transposer;
  Composer composer;
  CameraNoise noise;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// `seconds` is infinite for a snap.
  virtual void Place(float seconds);
  virtual CameraNoise CurrentNoise() const { return noise; }

 private:
  Vec3 _anchor{0};
  Quat _axes{1, 0, 0, 0};
  float _noiseTime = 0;

  REFLECT(VirtualCamera, Component, FIELDS(priority, follow, lookAt, fieldOfView, transposer, composer, noise))
};

/// The run's enabled virtual cameras, the latest last.
struct EnabledCameras {
  std::vector<VirtualCamera*> all;
};

/// A value that input turns between two limits.
struct CameraAxis {
  void Center() { value = min + (max - min) * 0.5f; }

  float value = 0;
  float min = -180, max = 180;
  float speed = 1;  ///< Negative to invert.
  /// A drag times the length of its frame. It is used up in that frame, and only by a live camera: at the target frame
  /// rate it moves the value by input x speed x frame length, and the same drag moves it as far in a late frame.
  float input = 0;

  RECORD(FIELDS(value, min, max, speed))
};

/// Orbits what it follows. The X axis is degrees from straight behind that target; the Y axis runs from the bottom rig
/// (0) through the middle one to the top (1). It follows its input with no lag: the camera's own composer damps only
/// the change from one look-at target to another.
class FreeLookCamera : public VirtualCamera {
 public:
  /// One ring of the orbit. Its composer's offset shifts the whole view, in the axes of the camera's heading.
  struct Rig {
    float height = 0;
    float radius = 3;
    Composer composer;
    CameraNoise noise;
    RECORD(FIELDS(height, radius, composer, noise))
  };

  /// Top, middle, bottom.
  std::array<Rig*, 3> Rigs() { return {&top, &middle, &bottom}; }

  CameraAxis xAxis;
  CameraAxis yAxis{0.5f, 0, 1};
  Rig top{1.5f}, middle{0}, bottom{-1.5f};

 private:
  void Place(float seconds) override;
  CameraNoise CurrentNoise() const override;
  void AfterCameras() override { xAxis.input = yAxis.input = 0; }
  /// The rig that the view is between the middle one and, and how far toward it.
  std::pair<const Rig&, float> OuterRig() const;
  Vec3 LookPoint(float seconds);

  Handle<Transform> _lastLookAt;
  Vec3 _lookPoint{0};
  Vec3 _lookSlack{0};

  REFLECT(FreeLookCamera, VirtualCamera, FIELDS(xAxis, yAxis, top, middle, bottom))
};

/// Keeps its transform in the middle of several targets, for a camera to follow or look at.
class TargetGroup : public Component {
 public:
  struct Member {
    Handle<Transform> target;
    float weight = 1;
    float radius = 0;
    RECORD(FIELDS(target, weight, radius))
  };

  void AddMember(Transform* target, float weight, float radius) { members.push_back({target, weight, radius}); }
  void Clear() { members.clear(); }

  std::vector<Member> members;

 private:
  void LateUpdate() override;

  REFLECT(TargetGroup, Component, FIELDS(members))
};

}  // namespace Engine

#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Bends a chain of bones until something that it carries points at a target. It solves in each late update; disable
/// it to call Solve() by hand.
class AimIK : public Component {
 public:
  struct Bone {
    Handle<Transform> bone;
    float share = 1;  ///< Of the turn that is still missing when its time comes; the last bone's should be 1.
    RECORD(FIELDS(bone, share))
  };

  void Solve();

  Handle<Transform> aimTransform;  ///< What is aimed. Nothing is solved while it is not below the last bone.
  Vec3 axis{0, 0, 1};              ///< In its space.
  Handle<Transform> target;        ///< When set, it gives `position`.
  Vec3 position{0};
  float weight = 1;
  Event<> onSolved;

 private:
  void LateUpdate() override { Solve(); }
  void Turn(Transform& bone, float share) const;

  std::vector<Bone> _bones;   ///< From the root outward.
  float _minDistance = 1.5f;  ///< A nearer target counts as this far away.

  REFLECT(AimIK, Component, FIELDS(aimTransform, axis, target, weight, _bones, _minDistance))
};

/// Turns its object about the vertical when a target is further to the side than the spine should twist. It steps in
/// each late update; disable it to call Step() by hand.
class AimController : public Component {
 public:
  /// Only a frame's first call turns.
  void Step();

  Handle<Transform> target;
  float weight = 1;
  float maxRootAngle = 45;

 private:
  void LateUpdate() override { Step(); }

  float _turnTime = 0.08f;  ///< Seconds in which about two thirds of the excess are turned.
  int64_t _steppedFrame = -1;

  REFLECT(AimController, Component, FIELDS(target, weight, maxRootAngle, _turnTime))
};

}  // namespace Engine

#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {

/// Walks its object over a NavMeshSurface. Enabling it puts the object on the surface; disabled, it forgets its path
/// and leaves the transform alone.
class NavMeshAgent : public Component {
 public:
  /// The path is found in this frame's navigation phase. Ignored, answering false, while the agent is disabled.
  bool SetDestination(Vec3 destination);
  Vec3 Destination() const { return _destination; }
  /// Stops at once.
  void ResetPath();

  bool PathPending() const { return _isPathPending; }
  /// False again on arrival.
  bool HasPath() const { return !_corners.empty(); }
  /// Along the path; 0 with none. Infinite for a destination that cannot be reached, which is walked toward as far as
  /// possible and never arrived at.
  float RemainingDistance() const;
  /// Exactly zero on arrival.
  Vec3 Velocity() const { return _velocity; }
  /// No path is pending or left to walk.
  bool HasArrived() const { return !_isPathPending && !HasPath(); }

  float speed = 3.5f;
  float acceleration = 14;
  float angularSpeed = 540;  ///< Degrees a second.
  float stoppingDistance = 0;
  bool updateRotation = true;  ///< Turns to face where it is going.
  bool isStopped = false;      ///< Stands still, keeping the path.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step();
  void SnapToSurface();
  void FindPath();
  void Walk(float seconds);
  float PathLength() const;

  std::vector<Vec3> _corners;  ///< Those still ahead, the last first.
  Vec3 _destination{0};
  Vec3 _velocity{0};
  float _pace = 0;
  bool _needsSnap = false;
  bool _isPathPending = false;
  bool _isReachable = true;

  REFLECT(NavMeshAgent, Component, FIELDS(speed, acceleration, angularSpeed, stoppingDistance, updateRotation))
};

}  // namespace Engine

#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
class NavMeshAgent;
}  // namespace Engine

namespace Trevanik::Kestrum::Units {

struct PatrolPoint {
  /// Content may give the destination alone.
  void Read(const Node& node, Reader& reader);

  Handle<Transform> destination;
  float speed = 1.5f;
  float waitOnReachInSec = 0;
  RECORD(FIELDS(destination, speed, waitOnReachInSec))
};

/// A route that a guard or a drone follows, starting at its first point.
struct PatrolData {
  /// Null when the patrol is complete, and when the point has gone with its level.
  const PatrolPoint* PointAt(int index) const {
    return IsIndexOf(patrolPoints, index) && patrolPoints[index].destination ? &patrolPoints[index] : nullptr;
  }
  /// The point after `index`; past the last one when the patrol is complete.
  int NextIndex(int index) const;

  std::vector<PatrolPoint> patrolPoints;
  bool random = false;
  bool loop = false;
  RECORD(FIELDS(patrolPoints, random, loop))
};

/// One move or turn, entered, ticked and left by the state that owns it. The arrival callback runs once, as the last
/// thing that a tick does, so it may destroy the movement.
class Movement {
 public:
  virtual ~Movement() = default;
  virtual void Enter() = 0;
  virtual void Exit() { _onReachedToDestination = nullptr; }
  void Tick();

 protected:
  explicit Movement(Action onReached) : _onReachedToDestination(std::move(onReached)) {}
  /// One frame of the movement; true on arrival.
  virtual bool Advance() = 0;

  bool _arrive = false;

 private:
  Action _onReachedToDestination;
};

/// Walks a navigation agent to a point.
class Mover final : public Movement {
 public:
  Mover(NavMeshAgent* agent, Animator* animator, Vec3 destination, float speed, Action onReachedToDestination);
  void Enter() override;
  void Exit() override;

 private:
  bool Advance() override;

  Handle<NavMeshAgent> _navMeshAgent;
  Handle<Animator> _animator;
  Vec3 _destination;
  float _speed;
  float _initialSpeed = 1;
  bool _lookedAtDestination = false;
};

/// Flies a transform straight to a point, nose down. The animator may be null.
class TransformMover final : public Movement {
 public:
  TransformMover(Transform* transform, Animator* animator, Vec3 destination, float speed,
                 Action onReachedToDestination);
  void Enter() override;
  void Exit() override;

 private:
  bool Advance() override;

  Handle<Transform> _transform;
  Handle<Animator> _animator;
  Vec3 _destination;
  float _speed;
};

/// Turns a transform to a local rotation over some seconds.
class Rotator final : public Movement {
 public:
  Rotator(Transform* transform, Quat targetRot, float completionTime, Action onReachedToDestination);
  void Enter() override;

 private:
  bool Advance() override;

  Handle<Transform> _transform;
  Quat _targetRot;
  Quat _startRot = kNoRotation;
  float _completionTime;
  float _timer = 0;
};

}  // namespace Trevanik::Kestrum::Units

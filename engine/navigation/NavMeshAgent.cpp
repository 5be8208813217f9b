/*
 * Moves an object along a path, once a frame in the navigation phase. SetDestination only records
 * a request; Step snaps the object to its surface if that is still due, then FindPath turns the
 * request into corners and Walk follows them. While no settled surface holds the object, Step
 * returns early and the request waits.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {
namespace {

constexpr float kArrivalSlack = 1e-3f;
/// Braking stops here, so that the last centimetres do not take for ever.
constexpr float kSlowestPace = 0.5f;

}  // namespace

bool NavMeshAgent::SetDestination(Vec3 destination) {
  if (!IsActiveAndEnabled()) return false;
  _destination = destination;
  _isPathPending = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  _corners.clear();
  _velocity = Vec3(0);
  _pace = 0;
  _isPathPending = false;
  _isReachable = true;
}

float NavMeshAgent::RemainingDistance() const { return _isReachable ? PathLength() : INFINITY; }

void NavMeshAgent::OnEnable() {
  SnapToSurface();
  Listen(Runtime::Current().On(Phase::Navigation), &NavMeshAgent::Step);
}

void NavMeshAgent::OnDisable() { ResetPath(); }

void NavMeshAgent::Step() {
  if (!IsActiveAndEnabled()) return;
  if (_needsSnap) SnapToSurface();
  if (_needsSnap) return;
  if (_isPathPending) FindPath();
  if (HasPath() && Time::Delta() > 0) Walk(Time::Delta());
}

void NavMeshAgent::SnapToSurface() {
  NavMeshSurface* surface = NavMeshSurface::At(transform().Position());
  // Stays set until a settled surface holds the object, so Step tries again. If that surface has
  // nothing walkable nearby, the object stays put and the snap counts as done.
  _needsSnap = !surface || !surface->IsSettled();
  if (_needsSnap) return;
  if (const std::optional<Vec3> point = surface->Mesh().Nearest(transform().Position()))
    transform().SetPosition(*point);
}

void NavMeshAgent::FindPath() {
  const Vec3 position = transform().Position();
  NavMeshSurface* surface = NavMeshSurface::At(position);
  const NavMesh::Path path = surface ? surface->Mesh().FindPath(position, _destination) : NavMesh::Path{};
  _corners.assign(path.corners.rbegin(), path.corners.rend());
  // With no corner, HasPath would be false and the agent would pass for arrived. Its own position
  // stands in.
  if (_corners.empty()) _corners.push_back(position);
  _isReachable = path.isComplete;
  _isPathPending = false;
  if (!_isReachable) {
    Log::Warning("{} has no way to ({}, {}, {}).", Describe(), _destination.x, _destination.y, _destination.z);
  }
}

void NavMeshAgent::Walk(float seconds) {
  const float toGo = PathLength() - stoppingDistance;
  if (toGo <= kArrivalSlack && _isReachable) return ResetPath();
  // An unreachable goal keeps its corners here, so HasPath stays true and RemainingDistance
  // infinite.
  if (toGo <= kArrivalSlack || isStopped) {
    _velocity = Vec3(0);
    _pace = 0;
    return;
  }

  // The pace from which braking at this acceleration ends exactly at the goal: 0.25 to go at 14
  // gives 2.65.
  const float brakingPace = std::max(std::sqrt(2 * acceleration * toGo), kSlowestPace);
  _pace = std::min(MoveTowards(_pace, speed, acceleration * seconds), brakingPace);
  const Vec3 start = transform().Position();
  Vec3 position = start;
  // Spends the stride leg by leg: with 0.3 to spend and a corner 0.1 away, 0.2 goes into the next
  // leg. The last corner is not popped, so back() stays valid; ResetPath clears it on arrival.
  for (float stride = std::min(_pace * seconds, toGo); stride > 0;) {
    const Vec3 leg = Flattened(_corners.back() - position);
    position = MoveTowards(position, position + leg, stride);
    stride -= glm::length(leg);
    if (stride < 0 || _corners.size() == 1) break;
    _corners.pop_back();
  }
  // The legs are level, so the height is found afterwards.
  if (NavMeshSurface* surface = NavMeshSurface::At(position)) position = surface->Mesh().Grounded(position);

  const Vec3 heading = Normalized(Flattened(position - start));
  _velocity = heading * _pace;
  Quat rotation = transform().Rotation();
  if (updateRotation && heading != Vec3(0)) {
    rotation = RotateTowards(rotation, LookRotation(heading), angularSpeed * seconds);
  }
  transform().SetPose(position, rotation);
}

// Measured level, as Walk spends its strides, from the object through the corners in walking
// order.
float NavMeshAgent::PathLength() const {
  float length = 0;
  Vec3 from = transform().Position();
  for (auto corner = _corners.rbegin(); corner != _corners.rend(); from = *corner++) {
    length += glm::length(Flattened(*corner - from));
  }
  return length;
}

}  // namespace Engine

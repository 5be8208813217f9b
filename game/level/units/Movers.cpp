/*
 * Carries out the single moves and turns of units, and picks the next point of a patrol. A state
 * enters a movement, ticks it and exits it; Tick calls the subclass's Advance until that reports
 * arrival, then runs the callback once. Exit drops the callback, so a movement left early reports
 * nothing.
 */
#include "game/level/units/Movers.h"

#include "engine/animation/Animator.h"
#include "engine/content/Reader.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Trevanik::Kestrum::Units {
namespace {
constexpr float kFlightPitch = 25;
constexpr float kSqrArrivalDistance = 0.2f;
}  // namespace

void PatrolPoint::Read(const Node& node, Reader& reader) {
  // A lone scalar sets just the destination, leaving speed and wait at their defaults.
  if (node.IsScalar()) return reader.Read(destination, node);
  reader.ReadFields(MembersOfRecord(*this), node);
}

int PatrolData::NextIndex(int index) const {
  const int count = Count(patrolPoints);
  if (random) return Random::Range(0, count);
  // With three points, index 2 leads to 0 when looping and otherwise to 3, for which PointAt
  // returns null. A random patrol never gets here, so loop has no effect on it.
  return loop && index + 1 >= count ? 0 : index + 1;
}

void Movement::Tick() {
  if (_arrive || !Advance()) return;
  _arrive = true;
  // The callback is moved into a local first, because it may destroy this movement and, with it,
  // the member it came from. Nothing after the call may touch the object.
  if (const Action onReached = std::exchange(_onReachedToDestination, nullptr)) onReached();
}

Mover::Mover(NavMeshAgent* agent, Animator* animator, Vec3 destination, float speed, Action onReachedToDestination)
    : Movement(std::move(onReachedToDestination)),
      _navMeshAgent(agent),
      _animator(animator),
      _destination(destination),
      _speed(speed) {}

void Mover::Enter() {
  _navMeshAgent->SetEnabled(true);
  // Keeps the agent's own speed for Exit to put back, so Exit must follow an Enter.
  _initialSpeed = std::exchange(_navMeshAgent->speed, _speed);
  _navMeshAgent->SetDestination(_destination);
  _animator->SetBool("moving", true);
}

bool Mover::Advance() {
  NavMeshAgent& agent = *_navMeshAgent;
  Transform& walker = agent.transform();
  const Vec3 velocity = walker.InverseTransformDirection(agent.Velocity());
  _animator->SetFloat("speed", velocity.z);
  _animator->SetFloat("sideSpeed", velocity.x);
  if (agent.PathPending() || agent.RemainingDistance() > agent.stoppingDistance) return false;
  // Being within the stopping distance is not yet arrival: the agent must also have lost its path
  // or come to rest. Until then the code below runs.
  if (!agent.HasPath() || agent.Velocity() == Vec3(0)) return true;

  // Only the heading: a destination a little above or below the feet would tip the walker over.
  const Vec3 heading = Normalized(Flattened(_destination - walker.Position()));
  // The flag allows one turn per movement. A zero heading, when the walker stands right on or
  // above the point, has no direction to look in and is skipped.
  if (!std::exchange(_lookedAtDestination, true) && heading != Vec3(0)) walker.SetRotation(LookRotation(heading));
  return false;
}

void Mover::Exit() {
  Movement::Exit();
  _navMeshAgent->speed = _initialSpeed;
  _navMeshAgent->SetEnabled(false);
  _animator->SetBool("moving", false);
  _animator->SetFloat("sideSpeed", 0);
}

TransformMover::TransformMover(Transform* transform, Animator* animator, Vec3 destination, float speed,
                               Action onReachedToDestination)
    : Movement(std::move(onReachedToDestination)),
      _transform(transform),
      _animator(animator),
      _destination(destination),
      _speed(speed) {}

void TransformMover::Enter() {
  if (_animator) _animator->SetBool("moving", true);
}

bool TransformMover::Advance() {
  // Serves both as the distance flown this frame and as the blend share of the turn. At speed 4
  // and a frame of 0.05 seconds, it is 0.2 units and a fifth of the way to the wanted rotation.
  const float step = _speed * Time::Delta();
  const Vec3 direction = Normalized(_destination - _transform->Position());
  const Quat rotation = _transform->Rotation();
  _transform->SetRotation(Lerp(rotation, Euler(kFlightPitch, Yaw(direction), rotation.z), step));
  if (_animator) _animator->SetFloat("speed", _speed);
  _transform->SetPosition(_transform->Position() + direction * step);
  const Vec3 remaining = _destination - _transform->Position();
  // Compares squared lengths, so arrival counts from about 0.45 units away. The transform is not
  // snapped onto the destination.
  return glm::dot(remaining, remaining) <= kSqrArrivalDistance;
}

void TransformMover::Exit() {
  Movement::Exit();
  if (_animator) _animator->SetBool("moving", false);
}

Rotator::Rotator(Transform* transform, Quat targetRot, float completionTime, Action onReachedToDestination)
    : Movement(std::move(onReachedToDestination)),
      _transform(transform),
      _targetRot(targetRot),
      _completionTime(completionTime) {}

void Rotator::Enter() {
  _timer = 0;
  _arrive = false;
  _startRot = _transform->LocalRotation();
}

bool Rotator::Advance() {
  // A time of zero or less adds a full 1, which avoids the division and finishes the turn on the
  // first tick.
  _timer += _completionTime > 0 ? Time::Delta() / _completionTime : 1;
  _transform->SetLocalRotation(Lerp(_startRot, _targetRot, _timer));
  return _timer >= 1;
}

}  // namespace Trevanik::Kestrum::Units

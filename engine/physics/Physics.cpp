/*
 * Runs the physics phase and answers ray and sphere queries over the same list of enabled
 * colliders. Step advances the falling bodies, then compares trigger volumes with the colliders,
 * and sends the enter and exit calls once the scans are finished. The layer masks worked out in
 * the constructor serve both the simulation and the triggers, while queries go by the caller's
 * mask alone.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// Rules only take layers away, and each is applied from both sides, which keeps the answer
// symmetric. With one rule of layers {3} and meetOnly {3, 5}, layer 3 keeps at most 3 and 5, layer
// 4 loses 3, and layer 5 loses nothing.
LayerMask PhysicsSettings::Partners(int layer) const {
  LayerMask partners;
  for (const LayerRule& rule : rules) {
    if (rule.layers.Has(layer)) partners.bits &= rule.meetOnly.bits;
    if (!rule.meetOnly.Has(layer)) partners.bits &= ~rule.layers.bits;
  }
  return partners;
}

PhysicsWorld::PhysicsWorld() {
  const PhysicsSettings defaults;
  const PhysicsSettings* authored = Assets::Find<PhysicsSettings>("physics");
  const PhysicsSettings& settings = authored ? *authored : defaults;
  for (int layer = 0; layer < Count(_partners); ++layer) _partners[layer] = settings.Partners(layer);
  _dynamics = std::make_unique<Dynamics>(settings.gravity, _partners);
  Listen(Runtime::Current().On(Phase::Physics), &PhysicsWorld::Step);
}

// Defined here because destroying the unique_ptr needs the full Dynamics type, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  _colliders.push_back(&collider);
  if (collider.isTrigger && collider.GetComponent<ITriggerListener>()) _triggers.push_back({&collider});
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase(_colliders, &collider);
  std::erase_if(_triggers, [&](const Trigger& trigger) { return !trigger.collider || trigger.collider == &collider; });
  // Forgets the collider without queueing an exit call; if it is added again, it enters afresh.
  for (Trigger& trigger : _triggers) RemoveFirst(trigger.inside, &collider);
  _dynamics->RemoveObstacle(collider);
}

void PhysicsWorld::Step() {
  _dynamics->Advance(Time::Delta(), _colliders);

  // Calls are collected first because a listener may enable or disable colliders, which would
  // change the lists while Scan walks them.
  std::vector<TriggerCall> calls;
  for (Trigger& trigger : _triggers) Scan(trigger, calls);
  for (const TriggerCall& call : calls) Deliver(call);
}

void PhysicsWorld::Scan(Trigger& trigger, std::vector<TriggerCall>& calls) const {
  const LayerMask partners = _partners.at(trigger.collider->object().layer);
  const CollisionShape& volume = trigger.collider->WorldShape();
  for (Collider* other : _colliders) {
    if (!partners.Has(other->object().layer) || other == trigger.collider) continue;
    if (ShapesTouch(volume, other->WorldShape())) {
      // `inside` holds what touched at the last scan, so only a change in touching makes a call.
      if (AddUnique(trigger.inside, other))
        calls.push_back({trigger.collider, other, &ITriggerListener::OnTriggerEnter});
    } else if (RemoveFirst(trigger.inside, other)) {
      calls.push_back({trigger.collider, other, &ITriggerListener::OnTriggerExit});
    }
  }
}

void PhysicsWorld::Deliver(const TriggerCall& call) {
  const auto isLive = [](const Collider* collider) { return collider && collider->IsActiveAndEnabled(); };
  if (!call.trigger) return;
  for (ITriggerListener* listener : call.trigger->object().GetComponents<ITriggerListener>()) {
    // Checked again before each listener, since the one before may have disabled or destroyed
    // either collider.
    if (!isLive(call.trigger) || !isLive(call.other)) return;
    Guarded(call.trigger, [&] { (listener->*call.method)(*call.other); });
  }
}

namespace Physics {

const std::vector<Collider*>& Colliders() { return PerRun<PhysicsWorld>().Colliders(); }

std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers) {
  std::vector<RaycastHit> hits;
  // Cross needs a unit direction, which also makes `enter` a true distance.
  ray.direction = Normalized(ray.direction);
  if (ray.direction == Vec3(0)) return hits;

  for (Collider* collider : Colliders()) {
    if (!layers.Has(collider->object().layer)) continue;
    const CollisionShape& shape = collider->WorldShape();
    const std::optional<CollisionShape::Crossing> crossing = shape.Cross(ray);
    // From the middle of a sphere of radius 1, `enter` is -1, so the shape around the origin is
    // skipped, as is one behind it.
    if (!crossing || crossing->enter < 0 || crossing->enter > maxDistance) continue;
    const Vec3 point = ray.At(crossing->enter);
    hits.push_back({collider, point, shape.NormalAt(point), crossing->enter});
  }
  // Stable, so hits at equal distances stay in enabling order, and Raycast returns the earliest of
  // them.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  std::vector<Handle<Collider>> found;
  for (Collider* collider : Colliders()) {
    if (!layers.Has(collider->object().layer)) continue;
    if (Distance(collider->WorldShape().ClosestPoint(center), center) <= radius) found.push_back(collider);
  }
  return found;
}

}  // namespace Physics
}  // namespace Engine

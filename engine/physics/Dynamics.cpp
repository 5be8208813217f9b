/*
 * Simulates Rigidbodies with Bullet and writes the results to their transforms. Each Advance takes
 * over poses changed from outside, connects joints, runs fixed steps until the simulation has
 * caught up with game time, and writes poses blended between the last two steps. Before a step,
 * colliders near awake bodies are entered as obstacles. Bodies are kept sorted by depth, so that a
 * parent's transform is written before its children's.
 */
#include "engine/physics/Dynamics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Lists.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

constexpr int kMaxStepsPerFrame = 6;
/// Jointed bodies can fidget for ever, so after this long awake their drag rises until they lie still.
constexpr float kCalmAfterSeconds = 2.5f;
constexpr float kCalmBelowSpeed = 1;
/// Slender limbs with their true inertia spin faster than the joints can be solved.
constexpr float kMinGyrationRadius = 0.12f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last, the engine's takes it first.
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform PoseOf(Vec3 position, Quat rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }
btTransform PoseOf(const CollisionShape& shape) { return PoseOf(shape.center, shape.rotation); }

// Bullet wants the length of a capsule's core without its caps, along Y. Boxes get a least half
// size of 0.01 so that a flat one keeps some volume.
std::unique_ptr<btConvexShape> MakeConvex(const CollisionShape& shape) {
  if (shape.kind == CollisionShape::Kind::Capsule)
    return std::make_unique<btCapsuleShape>(shape.radius, shape.halfSize.y * 2);
  return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfSize, 0.01f)));
}

int DepthOf(const Transform& transform) { return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0; }

/// A Rigidbody while it falls.
struct Body {
  explicit Body(Rigidbody& rigidbody);

  /// Where the transform puts the centre of mass.
  btTransform AuthoredPose() const;
  void TakePoseIfMoved();
  void BeforeStep();
  void WritePose(float progress);
  void RememberTransform();

  Rigidbody& owner;
  int depth;
  Vec3 centerOfMass{0};  ///< In metres along the object's axes.
  // Radius round the centre of mass that holds all parts.
  float reach = 0;
  // The compound points to these parts, the rigid body to the compound and the joint to the rigid
  // body, so the order of declaration lets users go before what they use.
  std::vector<std::unique_ptr<btConvexShape>> parts;
  btCompoundShape shape{false};
  std::unique_ptr<btRigidBody> rigid;
  // The pose before the latest step, from which WritePose blends.
  btTransform previous;
  std::unique_ptr<btGeneric6DofSpring2Constraint> joint;
  float awakeSeconds = 0;
  // True once the resting pose has been written.
  bool isPoseWritten = true;
  // The local pose as last written or taken over; a difference means that something else moved the
  // object.
  Vec3 writtenPosition{0};
  Quat writtenRotation{1, 0, 0, 0};
  uint32_t writtenVersion = 0;
};

Body::Body(Rigidbody& rigidbody) : owner(rigidbody), depth(DepthOf(rigidbody.transform())) {
  std::vector<Collider*> colliders = owner.object().GetComponentsInChildren<Collider>();
  // Colliders under a nested Rigidbody belong to that one and are left out.
  std::erase_if(colliders, [&](const Collider* collider) {
    return collider->isTrigger || !collider->IsEnabled() || collider->AttachedRigidbody() != &owner;
  });
  const Transform& transform = owner.transform();
  for (const Collider* collider : colliders) {
    const Vec3 offset = transform.InverseTransformDirection(collider->WorldShape().center - transform.Position());
    // The plain average of the collider centres, whatever their volumes: centres at heights 0 and
    // 1 give 0.5. Without colliders it stays at the object's origin.
    centerOfMass += offset / static_cast<float>(colliders.size());
  }

  // Needs the finished centre of mass, since Bullet places a body, and the parts of its compound,
  // relative to that point.
  previous = AuthoredPose();
  for (const Collider* collider : colliders) {
    const CollisionShape& part = collider->WorldShape();
    parts.push_back(MakeConvex(part));
    shape.addChildShape(previous.inverse() * PoseOf(part), parts.back().get());
    reach = std::max(reach, Distance(part.center, FromBullet(previous.getOrigin())) + part.reach);
  }

  const float mass = std::max(owner.mass, 0.001f);
  btVector3 inertia(0, 0, 0);
  if (!parts.empty()) shape.calculateLocalInertia(mass, inertia);
  // Raises each axis to at least mass times radius squared: a mass of 2 gets no less than 0.0288.
  inertia.setMax(ToBullet(Vec3(mass * kMinGyrationRadius * kMinGyrationRadius)));
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
  info.m_startWorldTransform = previous;
  info.m_friction = owner.friction;
  info.m_linearSleepingThreshold = 0.3f;
  rigid = std::make_unique<btRigidBody>(info);
  // Must be set before the body is added, because adding it hands it the world's gravity.
  if (!owner.useGravity) rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
  RememberTransform();
}

btTransform Body::AuthoredPose() const {
  const Transform& transform = owner.transform();
  return PoseOf(transform.Position() + transform.TransformDirection(centerOfMass), transform.Rotation());
}

void Body::TakePoseIfMoved() {
  const Transform& transform = owner.transform();
  // Compares the local pose, so a moved parent does not count: the body stays where the simulation
  // has it, and WritePose puts the object back there.
  if (transform.LocalPosition() == writtenPosition && transform.LocalRotation() == writtenRotation) return;
  // Set together with the rigid body's pose, or the next frame would blend from the old place.
  previous = AuthoredPose();
  rigid->setCenterOfMassTransform(previous);
  rigid->activate();
  RememberTransform();
}

void Body::BeforeStep() {
  previous = rigid->getWorldTransform();
  awakeSeconds = rigid->isActive() ? awakeSeconds + Dynamics::kStepSeconds : 0;
  const bool isFidgeting = awakeSeconds > kCalmAfterSeconds && rigid->getLinearVelocity().length() < kCalmBelowSpeed;
  // Bullet's damping is the share of speed lost in a second, so 0.95 leaves a twentieth. The
  // authored drag returns once the body moves faster or its awake time is reset.
  rigid->setDamping(isFidgeting ? 0.95f : owner.drag, isFidgeting ? 0.9999f : owner.angularDrag);
}

void Body::WritePose(float progress) {
  Transform& transform = owner.transform();
  // A resting body is skipped until its transform changes.
  if (isPoseWritten && !rigid->isActive() && transform.PoseVersion() == writtenVersion) return;
  isPoseWritten = !rigid->isActive();
  // At rest both ends of the blend are the same, so the exact final pose is written whatever the
  // progress.
  if (isPoseWritten) previous = rigid->getWorldTransform();

  const btTransform& next = rigid->getWorldTransform();
  const Quat rotation = Lerp(FromBullet(previous.getRotation()), FromBullet(next.getRotation()), progress);
  const Vec3 center = Lerp(FromBullet(previous.getOrigin()), FromBullet(next.getOrigin()), progress);
  // The simulation moves the centre of mass; the object's origin is found back from it with the
  // blended rotation.
  transform.SetPose(center - rotation * centerOfMass, rotation);
  // Without this, the next TakePoseIfMoved would take this write for an outside move and wake the
  // body.
  RememberTransform();
}

void Body::RememberTransform() {
  writtenPosition = owner.transform().LocalPosition();
  writtenRotation = owner.transform().LocalRotation();
  writtenVersion = owner.transform().PoseVersion();
}

/// A collider that falling bodies hit but cannot move.
struct Obstacle {
  const Collider* collider;
  // The shape as it was when entered in the world, compared later to notice movement.
  CollisionShape placed;
  std::unique_ptr<btConvexShape> shape;
  btCollisionObject object;
};

std::unique_ptr<btGeneric6DofSpring2Constraint> MakeJoint(const CharacterJoint& authored, Body& body, Body& anchor) {
  // The joint sits at the body's origin, expressed along the anchor's axes. Both frames passed on
  // are relative to the centres of mass.
  const Vec3 pivot = anchor.owner.transform().InverseTransformDirection(body.owner.transform().Position() -
                                                                        anchor.owner.transform().Position());
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
      *body.rigid, *anchor.rigid, PoseOf(-body.centerOfMass, kNoRotation),
      PoseOf(pivot - anchor.centerOfMass, authored.RestRotation()), RO_XYZ);
  for (int axis = 0; axis < 3; ++axis) {
    // An animation may have gone past a limit, and snapping back from there would throw the limb.
    const float angle = joint->getAngle(axis);
    // Bullet counts three linear axes before the angular ones. The linear ones keep their default
    // limits of zero, which lock them.
    const int dof = 3 + axis;
    // With limits of -20 to 40 degrees and a present angle of 55, the upper limit becomes 55.
    joint->setLimit(dof, std::min(authored.minAngles[axis] * kDegToRad, angle),
                    std::max(authored.maxAngles[axis] * kDegToRad, angle));
    joint->enableMotor(dof, true);
    // The motor's target speed stays at its default of zero, so it works as friction that grows
    // with the mass.
    joint->setMaxMotorForce(dof, authored.stiffness * body.owner.mass);
  }
  return joint;
}

}  // namespace

bool ShapesTouch(const CollisionShape& a, const CollisionShape& b) {
  if (Distance(a.center, b.center) > a.reach + b.reach) return false;
  // A shape without a core is a sphere, for which the closest point gives the exact answer.
  if (a.halfSize == Vec3(0)) return Distance(b.ClosestPoint(a.center), a.center) <= a.radius;
  // After the swap the sphere comes first, so this recurses only once.
  if (b.halfSize == Vec3(0)) return ShapesTouch(b, a);

  // The distance is measured between the cores, without the rounding that Bullet gives every shape.
  const std::unique_ptr<btConvexShape> first = MakeConvex(a), second = MakeConvex(b);
  btGjkEpaSolver2::sResults result;
  const bool areCoresApart =
      btGjkEpaSolver2::Distance(first.get(), PoseOf(a), second.get(), PoseOf(b), btVector3(1, 0, 0), result);
  // Bullet answers false when the cores overlap. Otherwise two capsules of radius 0.5 with cores
  // 0.9 apart touch, since 0.9 is below 0.5 + 0.5.
  return !areCoresApart || result.distance <= first->getMargin() + second->getMargin();
}

struct Dynamics::Simulation {
  Simulation(Vec3 gravity, const std::array<LayerMask, 32>& layerPartners) : partners(layerPartners) {
    world.setGravity(ToBullet(gravity));
    // Only active objects get their bounds updated in a step, so an obstacle that moved has to be
    // entered anew.
    world.setForceUpdateAllAabbs(false);
  }
  // The world is declared before the bodies and obstacles and outlives them, so they are taken out
  // of it before they are destroyed.
  ~Simulation() {
    while (!bodies.empty()) Remove(bodies.back()->owner);
    for (const auto& obstacle : obstacles) world.removeCollisionObject(&obstacle->object);
  }

  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet reserves these pools up front, and by default they are far larger.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  // Null is a valid argument and finds nothing, which callers with an optional Rigidbody rely on.
  Body* Find(const Rigidbody* owner) const {
    for (const auto& body : bodies) {
      if (&body->owner == owner) return body.get();
    }
    return nullptr;
  }

  btRigidBody* Woken(const Rigidbody& owner) const {
    Body* body = Find(&owner);
    if (!body) return nullptr;
    // Starts the calming delay again, or the raised drag could swallow the new push.
    body->awakeSeconds = 0;
    body->rigid->activate();
    return body->rigid.get();
  }

  void Add(Rigidbody& owner);
  void Remove(const Rigidbody& owner);
  void RemoveObstacle(const Collider& collider);
  void ConnectJoints();
  void GatherObstacles(const std::vector<Collider*>& colliders);
  void PlaceObstacle(const Collider& collider);
  void Step(const std::vector<Collider*>& colliders);

  const std::array<LayerMask, 32> partners;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<Body>> bodies;  ///< Parents before their children.
  std::vector<std::unique_ptr<Obstacle>> obstacles;
  bool hasNewBodies = false;
  float lead = 0;  ///< How far the simulation is ahead of game time.
};

void Dynamics::Simulation::Add(Rigidbody& owner) {
  if (Find(&owner)) return;
  // These colliders may become parts of the body, which would otherwise collide with its own
  // obstacles. Those of nested bodies that are not simulated return with the next gathering.
  for (const Collider* collider : owner.object().GetComponentsInChildren<Collider>()) RemoveObstacle(*collider);

  auto body = std::make_unique<Body>(owner);
  const int layer = owner.object().layer;
  // Layer 3 becomes group bit 8. Bullet lets two objects collide only if each one's mask holds the
  // other's group.
  world.addRigidBody(body->rigid.get(), 1 << layer, static_cast<int>(partners.at(layer).bits));
  const auto deeper =
      std::find_if(bodies.begin(), bodies.end(), [&](const auto& other) { return other->depth > body->depth; });
  // Goes in before the first deeper body: adding depth 1 to 0, 1, 2 gives 0, 1, 1, 2.
  bodies.insert(deeper, std::move(body));
  hasNewBodies = true;
}

void Dynamics::Simulation::Remove(const Rigidbody& owner) {
  Body* removed = Find(&owner);
  if (!removed) return;
  for (const auto& body : bodies) {
    // Finds the body's own joint and those anchored to it. They must go before the rigid body they
    // refer to; bodies that hung from it then move freely.
    if (!body->joint || (body.get() != removed && &body->joint->getRigidBodyB() != removed->rigid.get())) continue;
    world.removeConstraint(body->joint.get());
    body->joint.reset();
  }
  world.removeRigidBody(removed->rigid.get());
  std::erase_if(bodies, [&](const auto& body) { return body.get() == removed; });
}

void Dynamics::Simulation::RemoveObstacle(const Collider& collider) {
  std::erase_if(obstacles, [&](const auto& obstacle) {
    if (obstacle->collider != &collider) return false;
    world.removeCollisionObject(&obstacle->object);
    return true;
  });
}

// Waits until Advance, so that bodies added in any order before it can find their anchors. A joint
// whose anchor is not simulated is tried again after the next body is added.
void Dynamics::Simulation::ConnectJoints() {
  if (!std::exchange(hasNewBodies, false)) return;
  for (const auto& body : bodies) {
    const CharacterJoint* authored = body->joint ? nullptr : body->owner.GetComponent<CharacterJoint>();
    Body* anchor = authored ? Find(authored->connectedBody) : nullptr;
    if (!anchor || anchor == body.get()) continue;
    body->joint = MakeJoint(*authored, *body, *anchor);
    // The true turns off collisions between the two jointed bodies.
    world.addConstraint(body->joint.get(), true);
  }
}

void Dynamics::Simulation::GatherObstacles(const std::vector<Collider*>& colliders) {
  // The box starts inside out. If no body is awake, the layer mask stays empty too and nothing is
  // placed.
  Vec3 min{INFINITY}, max{-INFINITY};
  LayerMask layers{0};
  for (const auto& body : bodies) {
    if (!body->rigid->isActive()) continue;
    const Vec3 center = FromBullet(body->rigid->getWorldTransform().getOrigin());
    // Allows for the distance covered in one step, plus a margin, so that an obstacle is there
    // before the body reaches it.
    const float range = body->reach + 0.2f + body->rigid->getLinearVelocity().length() * kStepSeconds;
    min = glm::min(min, center - range);
    max = glm::max(max, center + range);
    layers.bits |= partners.at(body->owner.object().layer).bits;
  }
  for (const Collider* collider : colliders) {
    if (collider->isTrigger || !layers.Has(collider->object().layer)) continue;
    const CollisionShape& shape = collider->WorldShape();
    // Tests the collider's bounding sphere against one box shared by all awake bodies, so
    // obstacles between distant bodies are placed as well.
    if (Distance(glm::clamp(shape.center, min, max), shape.center) <= shape.reach) PlaceObstacle(*collider);
  }
  // Moved obstacles in range have just been replaced, so these have left it. They are collected
  // first because RemoveObstacle erases from the list being walked. Unmoved ones stay, even out of
  // range.
  std::vector<const Collider*> movedAway;
  for (const auto& obstacle : obstacles) {
    // Reads through the stored pointer, so RemoveObstacle has to be called before a collider is
    // destroyed.
    if (obstacle->placed != obstacle->collider->WorldShape()) movedAway.push_back(obstacle->collider);
  }
  for (const Collider* collider : movedAway) RemoveObstacle(*collider);
}

void Dynamics::Simulation::PlaceObstacle(const Collider& collider) {
  const CollisionShape& shape = collider.WorldShape();
  for (const auto& obstacle : obstacles) {
    if (obstacle->collider == &collider && obstacle->placed == shape) return;
  }
  // A collider of a simulated body already takes part in the world as one of its parts.
  if (Find(collider.AttachedRigidbody())) return;
  RemoveObstacle(collider);

  // Held by pointer, so the address that Bullet keeps stays valid when the list grows.
  Obstacle& obstacle = *obstacles.emplace_back(new Obstacle{&collider, shape, MakeConvex(shape)});
  obstacle.object.setCollisionShape(obstacle.shape.get());
  obstacle.object.setWorldTransform(PoseOf(shape));
  obstacle.object.setFriction(1);
  // Asleep, it is passed over when bounds are updated.
  obstacle.object.setActivationState(ISLAND_SLEEPING);
  const int layer = collider.object().layer;
  world.addCollisionObject(&obstacle.object, 1 << layer, static_cast<int>(partners.at(layer).bits));
}

void Dynamics::Simulation::Step(const std::vector<Collider*>& colliders) {
  GatherObstacles(colliders);
  for (const auto& body : bodies) body->BeforeStep();
  // With 0 substeps Bullet makes a single step of exactly this length and leaves the timekeeping
  // to Advance.
  world.stepSimulation(kStepSeconds, 0);
}

Dynamics::Dynamics(Vec3 gravity, const std::array<LayerMask, 32>& partners)
    : _simulation(std::make_unique<Simulation>(gravity, partners)) {}

Dynamics::~Dynamics() = default;

void Dynamics::AddBody(Rigidbody& body) { _simulation->Add(body); }

void Dynamics::RemoveBody(const Rigidbody& body) { _simulation->Remove(body); }

void Dynamics::RemoveObstacle(const Collider& collider) { _simulation->RemoveObstacle(collider); }

void Dynamics::Advance(float seconds, const std::vector<Collider*>& colliders) {
  Simulation& simulation = *_simulation;
  bool isAnyAwake = false;
  for (const auto& body : simulation.bodies) {
    // Comes before the check below, because a moved body is woken and must count as awake.
    body->TakePoseIfMoved();
    isAnyAwake |= body->rigid->isActive();
  }
  simulation.ConnectJoints();

  // Time owed beyond six steps is dropped, so a long frame slows the motion instead of piling up
  // work. With all bodies asleep, the lead returns to 0.
  simulation.lead = isAnyAwake ? std::max(simulation.lead - seconds, -kMaxStepsPerFrame * kStepSeconds) : 0;
  // The small tolerance keeps rounding from causing an extra step.
  for (; simulation.lead < -1e-6f; simulation.lead += kStepSeconds) simulation.Step(colliders);
  // With a lead of a quarter step, a frame one step long leaves -0.75, and one step brings it back
  // to 0.25. Poses are then written three quarters of the way from the previous to the latest.
  for (const auto& body : simulation.bodies) body->WritePose(1 - simulation.lead / kStepSeconds);
}

void Dynamics::ApplyImpulse(const Rigidbody& body, Vec3 impulse) {
  // Without a simulated body the impulse is dropped. Otherwise the body is woken first, since
  // Bullet does not move a sleeping one.
  if (btRigidBody* rigid = _simulation->Woken(body)) rigid->applyCentralImpulse(ToBullet(impulse));
}

void Dynamics::SetVelocity(const Rigidbody& body, Vec3 velocity) {
  if (btRigidBody* rigid = _simulation->Woken(body)) rigid->setLinearVelocity(ToBullet(velocity));
}

void Dynamics::SetAngularVelocity(const Rigidbody& body, Vec3 velocity) {
  if (btRigidBody* rigid = _simulation->Woken(body)) rigid->setAngularVelocity(ToBullet(velocity));
}

Vec3 Dynamics::Velocity(const Rigidbody& body) const {
  const Body* found = _simulation->Find(&body);
  return found ? FromBullet(found->rigid->getLinearVelocity()) : Vec3(0);
}

bool Dynamics::IsSleeping(const Rigidbody& body) const {
  const Body* found = _simulation->Find(&body);
  // A Rigidbody that is not simulated counts as asleep.
  return !found || !found->rigid->isActive();
}

}  // namespace Engine

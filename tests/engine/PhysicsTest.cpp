/*
 * Checks collision queries, triggers, rigid bodies, joints, navigation and virtual cameras against
 * small scenes written inline, with expected values that follow from the scenes' geometry. Each
 * test loads its scene, moves objects or sets component fields, steps frames and then reads
 * positions, distances or recorded calls. PhysicsTest supplies lookup by name and a floor whose
 * top is at y = 0. The navigation and camera fixtures build on it with scenes of their own, and
 * both run frames before a test starts so that agents and cameras are already in place.
 */
#include "engine/physics/Physics.h"

#include "engine/camera/CameraBrain.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

// Passes when the point lies within the tolerance, measured as a straight distance and not per
// axis. The coordinates are written out for the failure message.
MATCHER_P2(IsNear, point, tolerance, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return Distance(arg, point) <= tolerance;
}

struct TriggerLog : Component, ITriggerListener {
  void OnTriggerEnter(Collider& other) override { calls.push_back("+" + other.object().name); }
  void OnTriggerExit(Collider& other) override { calls.push_back("-" + other.object().name); }
  std::vector<std::string> calls;
};

class PhysicsTest : public EngineTest {
 protected:
  Transform& Place(std::string_view name) { return FindObject(name).transform(); }
  void LoadFloor() { Load("Floor: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 80]}}"); }
};

TEST_F(PhysicsTest, RaysFindEveryShapeWhereItIsNow) {
  Load(R"(
Around: {SphereCollider: {radius: 1}}
Box: {position: [0, 0, 10], rotation: [0, 45, 0], scale: 2, BoxCollider: {}}
Ball: {position: [0, 0, 3], layer: Detector, SphereCollider: {isTrigger: true}}
Pill: {position: [0.8, 0, 6], CapsuleCollider: {radius: 0.5, height: 2, direction: X}}
)");
  const auto distances = [](float range, LayerMask layers) {
    std::vector<int> found;
    for (const RaycastHit& hit : Physics::RaycastAll({}, range, layers))
      found.push_back(RoundToInt(hit.distance * 100));
    return found;
  };
  // Nearest first, in hundredths. Around encloses the ray's start and is not hit. Ball: 3 - 0.5 =
  // 2.5. Pill: its end cap is centred at x = 0.3, so the ray enters 0.4 before z = 6. Box: turned
  // by 45 degrees, its edge is 1.414 before z = 10.
  EXPECT_THAT(distances(100, {}), ElementsAre(250, 560, 859));
  // The range leaves out Box and the layer mask leaves out Ball.
  EXPECT_THAT(distances(8, {1}), ElementsAre(560));
  EXPECT_THAT(Physics::Raycast({}, 100, {1})->normal, IsNear(Vec3(-0.6f, 0, -0.8f), 1e-3f));

  Place("Box").SetPose({0, 0, 2.5f}, kNoRotation);
  FindObject("Pill").SetActive(false);
  // No frame is stepped after the move, so queries must read the current poses. Box now begins at
  // 2.5 - 1 = 1.5, and the inactive Pill is not found.
  EXPECT_THAT(distances(100, {}), ElementsAre(150, 250));
  // The top of Box is at y = 1, which is 0.4 below the sphere's centre and within its radius of
  // 0.5.
  EXPECT_THAT(Physics::OverlapSphere({0, 1.4f, 2.5f}, 0.5f), ElementsAre(&Get<Collider>("Box")));
}

TEST_F(PhysicsTest, TriggersReportOnlyTheLayersTheyMeet) {
  types.Add<TriggerLog>();
  Load(R"(
Zone: {active: false, layer: InRange, BoxCollider: {size: 4, isTrigger: true}, TriggerLog: {}}
Crate: {BoxCollider: {}}
Hero: {layer: Player, CapsuleCollider: {}}
)");
  const auto& calls = Get<TriggerLog>("Zone").calls;
  FindObject("Zone").SetActive(true);
  Step(2);
  // Zone reaches to x = 2. Hero still overlaps it at 2.4 and is clear of it at 2.6. Crate lies
  // inside all along, but its layer is not one that Zone reports.
  Place("Hero").SetPosition({2.4f, 0, 0});
  Step();
  EXPECT_THAT(calls, ElementsAre("+Hero"));
  Place("Hero").SetPosition({2.6f, 0, 0});
  Step();
  EXPECT_THAT(calls, ElementsAre("+Hero", "-Hero"));
}

TEST_F(PhysicsTest, ABodyTakesAnImpulseAsItIsReleasedAndFallsFreeOfItsParent) {
  LoadFloor();
  Load("Carrier: {position: [0, 2, 0], children: {Part: {BoxCollider: {}, Rigidbody: {isKinematic: true, mass: 2}}}}");
  Rigidbody& part = Get<Rigidbody>("Part");
  // Given while the body is kinematic, this impulse must leave nothing behind: after the release
  // only the second counts, 6 / mass 2 = 3 along z.
  part.AddForce({50, 0, 0}, ForceMode::Impulse);
  part.SetKinematic(false);
  part.AddForce({0, 0, 6}, ForceMode::Impulse);
  EXPECT_THAT(part.Velocity(), IsNear(Vec3(0, 0, 3), 1e-4f));

  // Slow motion keeps the body in the air for the whole loop and makes each frame's share of the
  // motion tiny. Its z must still advance smoothly, by 3 * Delta() in every frame.
  Time::SetScale(0.05f);
  Step(2);
  for (int frame = 0; frame < 45; ++frame) {
    const float before = Place("Part").Position().z;
    // The former carrier moves one unit a frame. A body still tied to it would be dragged along x,
    // which the last check rules out.
    Place("Carrier").SetPosition({frame, 2, 0});
    Step();
    ASSERT_NEAR(Place("Part").Position().z - before, 3 * Time::Delta(), 1e-4);
  }
  Time::SetScale(1);
  EXPECT_TRUE(RunUntil([&] { return part.IsSleeping(); }, 5));
  // Half the height of a unit box resting on the floor's top at y = 0.
  EXPECT_NEAR(Place("Part").Position().y, 0.5, 0.02);
  EXPECT_NEAR(Place("Part").Position().x, 0, 0.3);
}

TEST_F(PhysicsTest, AJointHoldsAndBendsOnlyWithinItsLimits) {
  // The y axis is left out because both of its limits are 0.
  for (const int axis : {0, 2}) {
    Scene& scene = Load(R"(
Thigh:
  BoxCollider: {}
  Rigidbody: {mass: 500, useGravity: false}
  children:
    Shin:
      position: [0, -1, 0]
      CapsuleCollider: {radius: 0.05, height: 0.4, center: [0, -0.2, 0]}
      Rigidbody: {useGravity: false}
      CharacterJoint: {minAngles: [0, 0, 0], maxAngles: [60, 0, 60]}
)");
    // Spun forwards, the shin must stop at its upper limit of 60; spun back from there, at its
    // lower limit of 0. The heavy, weightless thigh gives it a nearly fixed mount.
    for (const auto& [spin, angle] : {std::pair{30.0f, 60.0f}, {-30.0f, 0.0f}}) {
      Vec3 about{0};
      about[axis] = 1;
      Get<Rigidbody>("Shin").SetAngularVelocity(about * spin);
      RunFor(0.25);
      EXPECT_LT(Angle(Place("Shin").LocalRotation(), Euler(about * angle)), 6) << axis << " " << spin;
      EXPECT_THAT(Place("Shin").LocalPosition(), IsNear(Vec3(0, -1, 0), 0.02f));
    }
    // Unloaded so that the next round's lookups by name find the new Thigh and Shin.
    Scenes::Unload(&scene);
  }
}

class NavigationTest : public PhysicsTest {
 protected:
  NavMeshAgent& LoadYard() {
    LoadFloor();
    Load(R"(
Surface: {NavMeshSurface: {}}
Fence: {position: [0, 1, 5], BoxCollider: {size: [6, 2, 0.05]}}
Tower: {position: [12, 2, 0], BoxCollider: {size: 4}}
Deck: {position: [-12, 1, 10], BoxCollider: {size: [4, 2, 4]}}
Ramp: {position: [-12, 0.9, 5], rotation: [-18.4, 0, 0], BoxCollider: {size: [3, 0.2, 6.4]}}
Walker: {position: [0, 0.6, 0], NavMeshAgent: {enabled: false, speed: 4}}
)");
    // The walker is loaded disabled and enabled only after these frames, so that there is a mesh
    // for it to stand on.
    Step(2);
    NavMeshAgent& agent = Get<NavMeshAgent>("Walker");
    agent.SetEnabled(true);
    return agent;
  }
};

TEST_F(NavigationTest, AnAgentRunsRoundAFenceAndUpARamp) {
  NavMeshAgent& agent = LoadYard();
  // Loaded at y = 0.6, the agent is set down on the floor when it is enabled.
  EXPECT_THAT(Place("Walker").Position(), IsNear(Vec3(0), 1e-3f));

  agent.SetDestination({0, 0, 10});
  EXPECT_TRUE(agent.PathPending());
  Step();
  // A path by way of x = 3.5, half a unit past the fence's end, measures 2 * sqrt(3.5² + 5²) =
  // 12.2.
  EXPECT_NEAR(agent.RemainingDistance(), 12.2, 0.6);
  float clearance = INFINITY;
  EXPECT_TRUE(RunUntil(
      [&] {
        const Vec3 position = Place("Walker").Position();
        // Keeps the smallest gap seen in any frame, so cutting the corner even briefly would fail
        // the test.
        clearance = std::min(clearance, Distance(Get<Collider>("Fence").WorldShape().ClosestPoint(position), position));
        return agent.HasArrived();
      },
      4));
  EXPECT_GT(clearance, 0.1);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
  EXPECT_THAT(Place("Walker").Position(), IsNear(Vec3(0, 0, 10), 0.01f));
  EXPECT_GT(Place("Walker").Forward().z, 0.7);

  agent.stoppingDistance = 0.5f;
  // A point on Deck, whose top is at y = 2 and which Ramp leads up to. The agent has to halt half
  // a unit short of it.
  agent.SetDestination({-12, 2, 11});
  EXPECT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 10));
  EXPECT_NEAR(Place("Walker").Position().y, 2, 1e-3);
  EXPECT_NEAR(Distance(Place("Walker").Position(), {-12, 2, 11}), 0.5, 0.02);
}

TEST_F(NavigationTest, AnUnreachablePlaceIsNeverArrivedAt) {
  NavMeshAgent& agent = LoadYard();
  // The top of Tower, with no ramp to it. The agent may come as near as it can, but must never
  // report a settled path with 1 or less to go.
  agent.SetDestination({12, 4, 0});
  EXPECT_FALSE(RunUntil([&] { return !agent.PathPending() && agent.RemainingDistance() <= 1; }, 8));
  EXPECT_NEAR(Place("Walker").Position().y, 0, 1e-3);
}

TEST_F(NavigationTest, TheSameCollidersAreBakedOnce) {
  LoadYard();
  NavMeshSurface& surface = Get<NavMeshSurface>();
  // Switches the surface and the fence off and on again, then returns the mesh's address. An
  // unchanged address means the earlier bake was reused; moving the fence must produce another
  // mesh.
  const auto meshAfterRestart = [&] {
    for (const bool active : {false, true}) {
      FindObject("Surface").SetActive(active);
      FindObject("Fence").SetActive(active);
    }
    return &surface.Mesh();
  };
  const NavMesh* first = &surface.Mesh();
  EXPECT_EQ(meshAfterRestart(), first);
  Place("Fence").SetPosition({0, 1, 7});
  EXPECT_NE(meshAfterRestart(), first);
}

class CameraRigTest : public PhysicsTest {
 protected:
  void SetUp() override {
    Load(R"(
Eye: {Camera: {}, CameraBrain: {defaultBlend: {style: Linear, time: 1}}}
Hero: {rotation: [0, 90, 0]}
Chase: {VirtualCamera: {priority: 1, follow: Hero, lookAt: Hero, transposer: {followOffset: [0, 0, -4], zDamping: 1}}}
Still: {position: [6, 0, 0], VirtualCamera: {fieldOfView: 30}}
Orbit:
  FreeLookCamera: {follow: Hero, lookAt: Hero, xAxis: {min: -40, max: 40, speed: 3600}, top: {height: 3}}
)");
    Step();
  }
};

TEST_F(CameraRigTest, TheBrainDampsBlendsAndCuts) {
  // Hero faces along +x, so an offset of 4 behind it puts the camera at x = -4.
  EXPECT_THAT(Place("Eye").Position(), IsNear(Vec3(-4, 0, 0), 1e-3f));
  Place("Hero").SetPosition({1, 0, 0});
  Step(30);
  // The target is now x = -3. After half a second a tenth of the one-unit gap is left, hence -3.1;
  // the 90 frames that follow let it close.
  EXPECT_NEAR(Place("Eye").Position().x, -3.1, 0.01);
  Step(90);

  Time::SetScale(0);
  Get<CameraBrain>().ignoreTimeScale = true;
  Get<VirtualCamera>("Still").priority = 2;
  // Half of the one-second linear blend, from x = -3 to x = 6, gives 1.5. It advances although the
  // time scale is 0, because the brain has been told to ignore it.
  Step(30);
  EXPECT_NEAR(Place("Eye").Position().x, 1.5, 0.01);
  EXPECT_NEAR(Get<Camera>().fieldOfView, 45, 0.1);

  Get<CameraBrain>().defaultBlend.time = 0;
  Get<VirtualCamera>("Chase").priority = 3;
  Step();
  EXPECT_THAT(Place("Eye").Position(), IsNear(Vec3(-3, 0, 0), 1e-3f));
}

TEST_F(CameraRigTest, TheOrbitTurnsWithinLimitsAndOnlyWhileLive) {
  FreeLookCamera& orbit = Get<FreeLookCamera>();
  const auto drag = [&](float degrees) {
    // At a speed of 3600 a second and 60 frames a second, this input turns the orbit by the given
    // degrees in one frame.
    orbit.xAxis.input = degrees / 60;
    Step(2);
    return Yaw(Place("Eye").Forward());
  };
  // Dragged while Chase is still live, so it must not count: the next drag ends at 90 + 10 = 100,
  // not further.
  drag(10);
  Get<CameraBrain>().defaultBlend.time = 0;
  orbit.priority = 5;
  EXPECT_NEAR(drag(10), 100, 0.01);
  // The drag is stopped by the axis minimum of -40, and 90 - 40 = 50.
  EXPECT_NEAR(drag(-90), 50, 0.01);
  orbit.yAxis.value = 0.75f;
  Step();
  EXPECT_NEAR(Place("Eye").EulerAngles().x, 22.5, 0.01);
}

}  // namespace
}  // namespace Engine

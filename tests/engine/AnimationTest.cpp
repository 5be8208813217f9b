/*
 * Runs small rigs of named bones through the animator, the aiming and the body IK, and measures
 * where the bones end up. The puppet tests play clips whose poses differ by plain distances, so a
 * position tells which clip is at work and how far it has faded in. The shooter tests move a
 * target or push a limb and measure angles and distances.
 */
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FullBodyIK.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// Top stands at 1 at rest, at 2 in the slow clip, at 4 in the fast one and at 9 in the wave, so
// its height alone shows which clip moved it. The wave moves Top although its layer's mask leaves
// Top out, which lets a test see whether the mask holds.
constexpr const char* kAssets = R"(
testRest: !AnimationClip {keys: {0: {LeftTip: {at: [-1, 0, 0]}, Top: {at: [0, 1, 0]}}}}
testSlow: !AnimationClip {length: 1, loop: true, keys: {0: {Top: {at: [0, 2, 0]}}}, events: {0: Tick}}
testFast: !AnimationClip {length: 0.5, loop: true, keys: {0: {Top: {at: [0, 4, 0]}}}, events: {0: Tick}}
testWave: !AnimationClip
  rest: testRest
  keys: {0.5: {LeftTip: {at: [-3, 0, 0]}, Top: {at: [0, 9, 0]}}}
  events: {0.5: Swap}
testBigWave: !AnimationClip {like: testWave, keys: {0.5: {LeftTip: {at: [-7, 0, 0]}}}}
testGraph: !AnimatorController
  bones: [Top, LeftTip, RightTip]
  parameters: {moving: 0, speed: 0, wave: 0, waveSpeed: 1, left: 0}
  layers:
    - states:
        Rest: {clip: testRest}
        Move: {blend: {1: testSlow, 3: testFast}, blendBy: speed, paced: true}
      transitions: [{to: Move, when: moving}, {to: Rest, when: not moving}]
    - mask: [LeftTip, RightTip]
      weight: 0
      states:
        Empty: {}
        Wave: {clip: testWave, speedBy: waveSpeed, mirrorBy: left}
      transitions: [{to: Wave, when: wave, fade: 0}, {from: Wave, to: Empty, exitTime: 1}]
testBigGraph: !AnimatorController {like: testGraph, overrides: {testWave: testBigWave}}
)";

constexpr const char* kPuppet = R"(
Puppet:
  Animator: {controller: testGraph}
  ClipListener: {}
  children: {Top: {}, LeftTip: {}, RightTip: {}}
)";

// The muzzle is turned away from the chest's forward, so aiming has to bring the muzzle, not the
// chest, onto the target. AimController starts disabled, which keeps the root still until a test
// enables it.
constexpr const char* kShooter = R"(
Target: {position: [0, 1, 9]}
Shooter:
  AimIK: {aimTransform: Muzzle, target: Target, bones: [[Spine, 0.4], [Chest, 1]]}
  AimController: {target: Target, maxRootAngle: 30, enabled: false}
  FullBodyIK:
    spine: Spine
    chest: Chest
    leftArm: [LeftArm, LeftForearm, LeftHand]
    rightArm: [RightArm, RightForearm, RightHand]
  HitReaction: {bones: [[Spine, 10]], strength: [[0, 0], [0.1, 1], [0.4, 0]]}
  children:
    Spine:
      position: [0, 1, 0]
      children:
        Chest:
          position: [0, 0.3, 0]
          children:
            Muzzle: {position: [0.2, 0.1, 0.8], rotation: [10, -20, 0]}
            LeftArm:
              position: [-0.2, 0, 0]
              children: {LeftForearm: {position: [0, -0.3, 0], children: {LeftHand: {position: [0, -0.3, 0]}}}}
            RightArm:
              position: [0.2, 0, 0]
              children: {RightForearm: {position: [0, -0.3, 0], children: {RightHand: {position: [0, -0.3, 0]}}}}
)";

struct ClipListener : Component {
  void Tick() { ++ticks; }
  // Replaces the controller from within the animator's own event, while the clip that fired it is
  // still playing.
  void Swap() {
    ++swaps;
    GetComponent<Animator>()->SetController(swapTo);
  }

  int ticks = 0;
  int swaps = 0;
  AnimatorController* swapTo = nullptr;
  REFLECT(ClipListener, Component, METHODS(Tick, Swap))
};

class AnimationTest : public EngineTest {
 protected:
  // The component type and the assets are added before the scene is loaded, since the scene refers
  // to both by name.
  Animator& LoadPuppet() {
    types.Add<ClipListener>();
    AddFile("assets.yaml", kAssets);
    Load(kPuppet);
    return Get<Animator>("Puppet");
  }
  Transform& Bone(const char* name) { return FindObject(name).transform(); }
  float AimError() { return Angle(Bone("Muzzle").Forward(), Bone("Target").Position() - Bone("Muzzle").Position()); }
};

TEST_F(AnimationTest, FadesIntoABlendWhoseCycleKeepsPaceWithTheGround) {
  Animator& animator = LoadPuppet();
  animator.SetBool("unheardOf", true);
  Step(1);
  animator.SetBool("moving", true);
  // Speed 2 lies midway between the blend's points 1 and 3, so Top goes to 3, midway between 2 and
  // 4. After 0.1 s it is near 2, about half of the way up from its rest at 1.
  animator.SetFloat("speed", 2);
  RunFor(0.1f);
  EXPECT_NEAR(Bone("Top").Position().y, 2, 0.4f);
  RunFor(0.2f);
  EXPECT_NEAR(Bone("Top").Position().y, 3, 1e-4f);

  // The fast clip covers 1.5 m a cycle, forward or backward.
  for (const float speed : {6.0f, -6.0f}) {
    animator.SetFloat("speed", speed);
    Get<ClipListener>("Puppet").ticks = 0;
    RunFor(5);
    // At 6 m/s the clip runs 6 / 1.5 = 4 cycles a second, which is 20 in 5 s, with one Tick in
    // each. A speed beyond the blend's last point, or below 0, is still paced.
    EXPECT_NEAR(Get<ClipListener>("Puppet").ticks, 20, 1);
  }
}

TEST_F(AnimationTest, AWeightlessLayerRunsAndFiresItsEventsUnseen) {
  Animator& animator = LoadPuppet();
  animator.SetTrigger("wave");
  // Taken back before any frame has run, so the trigger must not start the wave.
  animator.ResetTrigger("wave");
  Step(1);
  EXPECT_EQ(animator.StateName(1), "Empty");

  // At double speed the wave of 0.5 s takes 0.25 s, so 0.3 s is enough to reach the Swap at its
  // end.
  animator.SetFloat("waveSpeed", 2);
  animator.SetTrigger("wave");
  RunFor(0.3f);
  EXPECT_EQ(Get<ClipListener>("Puppet").swaps, 1);
  EXPECT_EQ(Bone("LeftTip").Position().x, -1);
  RunFor(0.3f);
  EXPECT_EQ(animator.StateName(1), "Empty");
}

TEST_F(AnimationTest, ALayerIsMaskedAndMirrored) {
  Animator& animator = LoadPuppet();
  animator.SetLayerWeight(1, 1);
  animator.SetBool("left", true);
  animator.SetTrigger("wave");
  RunFor(0.5f);
  // The clip's left tip at -3 appears as the right tip at 3. The clip has no key for RightTip, so
  // the mirrored left tip stays at rest.
  EXPECT_NEAR(Bone("RightTip").Position().x, 3, 0.05f);
  EXPECT_EQ(Bone("LeftTip").Position().x, -1);
  EXPECT_EQ(Bone("Top").Position().y, 1);
}

TEST_F(AnimationTest, SwappingInsideAnEventAndDisablingKeepTheState) {
  Animator& animator = LoadPuppet();
  Get<ClipListener>("Puppet").swapTo = Assets::Find<AnimatorController>("testBigGraph");
  animator.SetLayerWeight(1, 1);
  animator.SetTrigger("wave");
  // Just past the event at 0.5 s, so the controller has been swapped. The 2 s spent disabled would
  // carry the layer well out of the wave if its time ran on; instead the tip is found near the -7
  // of the new clip.
  RunFor(0.52f);
  animator.SetEnabled(false);
  RunFor(2);
  animator.SetEnabled(true);
  Step(2);
  EXPECT_NEAR(Bone("LeftTip").Position().x, -7, 0.4f);
  EXPECT_EQ(Get<ClipListener>("Puppet").swaps, 1);
}

TEST_F(AnimationTest, AimsWithinADegreeOfAMovingPoint) {
  Load(kShooter);
  for (int frame = 0; frame < 120; ++frame) {
    const float t = static_cast<float>(frame) / 10;
    Bone("Target").SetPosition({8 * std::sin(t), 1 + 3 * std::cos(2 * t), 2 + t});
    Step(1);
    ASSERT_LT(AimError(), 1) << frame;
  }
}

TEST_F(AnimationTest, TheRootTurnsOnlyBeyondItsMaximumAngle) {
  Load(kShooter);
  Get<AimController>("Shooter").SetEnabled(true);
  // Each case starts from the facing that the one before left. A bearing of 20 is within 30 of 0,
  // so the root stays; 100 draws it to 100 - 30 = 70; -20 draws it back to -20 + 30 = 10.
  for (const auto& [bearing, facing] : {std::pair{20.0f, 0.0f}, {100.0f, 70.0f}, {-20.0f, 10.0f}}) {
    Bone("Target").SetPosition(Euler(0, bearing, 0) * kForward * 9.0f);
    RunFor(1);
    EXPECT_NEAR(Yaw(Bone("Shooter").Forward()), facing, 0.1f);
  }
}

TEST_F(AnimationTest, AHandOffsetBendsTheArmForOneSolve) {
  Load(kShooter);
  FullBodyIK& ik = Get<FullBodyIK>("Shooter");
  const Vec3 goal = Bone("LeftHand").Position() + Vec3(0.1f, 0.3f, 0.1f);
  ik.Offset(Effector::LeftHand) = {0.1f, 0.3f, 0.1f};
  ik.Solve();
  // Were the offset kept, this second solve would carry the hand past the goal by the same
  // distance again.
  ik.Solve();
  EXPECT_LT(Distance(Bone("LeftHand").Position(), goal), 1e-3f);

  // Far out of reach, so the arm ends up straight: 0.3 + 0.3 = 0.6 from its root.
  ik.Offset(Effector::LeftHand) = {-9, 0, 0};
  ik.Solve();
  EXPECT_NEAR(Distance(Bone("LeftHand").Position(), Bone("LeftArm").Position()), 0.6f, 1e-3f);
}

TEST_F(AnimationTest, ABlowTipsTheBodyAwayOnTopOfTheAim) {
  Load(kShooter);
  Step(1);
  const float before = Bone("Chest").Position().z;
  Get<HitReaction>("Shooter").Hit(Bone("Chest"), -kForward, Bone("Chest").Position());
  // The strength curve peaks at 0.1 s and is back to 0 at 0.4 s, so the blow is measured at its
  // height and again once it is over. The aim is off at the peak because the blow is laid over it.
  RunFor(0.1f);
  EXPECT_LT(Bone("Chest").Position().z, before - 0.03f);
  EXPECT_GT(AimError(), 5);
  RunFor(0.4f);
  EXPECT_LT(AimError(), 1);
}

}  // namespace
}  // namespace Engine

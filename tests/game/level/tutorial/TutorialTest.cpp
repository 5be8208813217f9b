/*
 * Plays a three-step tutorial with simulated taps and checks which button is lifted, when progress
 * is saved and how the menu interrupts it. The fixture builds the buttons from one template and
 * counts raises of onSave. Tests drive events and touches, then ask `Pointed` which step is
 * showing.
 */
#include "game/level/tutorial/TutorialManager.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

class TutorialTest : public EngineTest {
 protected:
  /// The game's mandatory tutorial over three buttons. B is the play button, and C counts from the finger's touch.
  void SetUp() override {
    AddFile("step.template.yaml", R"(
      params: {order: required, x: required, menu: false, onDown: false, onClick: ~}
      Rect: {anchor: Center, at: [$x, 0], size: [80, 80]}
      Button: {onClick: $onClick}
      PointerEvents: {}
      TutorialCommand: {order: $order, tutorialButton: self, isThisMenuCommand: $menu, triggerOnPointerDown: $onDown,
                        tutorialManagerOrderEvent: playTutorialSteps})");
    // The buttons are written as C, A, B, so the steps can run as A, B, C just by their `order`.
    Load(R"(
      Tutorials: {use: systems/tutorials}
      Screen:
        Canvas: {mode: Overlay}
        children:
          C: {use: step, with: {order: 3, x: 100, onDown: true}}
          A: {use: step, with: {order: 1, x: -100}}
          B: {use: step, with: {order: 2, x: 0, menu: true, onClick: onPlayCurrentLevel.RaiseEvent}})");
    GetAsset<VoidEventChannelSO>("onSave").onRaiseEvent.Add(this, [this] { ++saves; });
    Step();
  }

  /// The name of the button that is lifted under the hand; empty when the tutorial shows nothing.
  std::string Pointed() {
    const auto& lifted = FindObject("Lifted").transform().Children();
    EXPECT_EQ(FindObject("Dim").IsActiveSelf(), !lifted.empty());
    EXPECT_EQ(FindObject("Hand").IsActiveSelf(), !lifted.empty());
    if (lifted.empty()) return "";
    EXPECT_LT(Distance(FindObject("Hand").transform().Position(), lifted[0]->Position()), 0.01f);
    return lifted[0]->object().name;
  }

  int saves = 0;
};

TEST_F(TutorialTest, StepsRunInOrderOnceEachAndOnlyTheFirstTime) {
  Drive("raise onPlayTutorial\nraise onPlayTutorial\nwait 0.1");
  EXPECT_EQ(Pointed(), "A");
  // While A is the current step, B cannot be tapped.
  EXPECT_ANY_THROW(Drive("tap B"));
  Drive("tap A");
  EXPECT_EQ(Pointed(), "B");
  Drive("tap B");
  EXPECT_EQ(Pointed(), "C");
  // The point lies on C, 100 right of the centre. The finger is still down at the next check, so
  // the touch alone ends the step and, with it, the tutorial.
  Drive("down 370 480");
  EXPECT_EQ(Pointed(), "");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Get<Tutorial::MandatoryTutorialManager>().CaptureState(), Value(true));

  Drive("up\nraise onPlayTutorial");
  EXPECT_EQ(Pointed(), "");
}

TEST_F(TutorialTest, TheMenuInterruptsAStepAndTheNextTriggerResumesIt) {
  // The menu event clears C's step before the tap, so that tap completes nothing and nothing is
  // saved. The steps of A and B stay done, which is why the next trigger resumes at C.
  Drive("raise onPlayTutorial\nwait 0.1\ntap A\ntap B\nraise onMainMenuReady\nwait 0.1\ntap C");
  EXPECT_EQ(Pointed(), "");
  EXPECT_EQ(saves, 0);
  Drive("raise onPlayTutorial");
  EXPECT_EQ(Pointed(), "C");
}

}  // namespace
}  // namespace Trevanik::Kestrum

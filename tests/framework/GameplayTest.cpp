/*
 * Checks gameplay building blocks: event channels, asset identity, scripted action sequences,
 * state machines, health and stack arithmetic. Several fixtures write what happens into a Journal,
 * so that a test can compare the exact order of calls and not only the final state. Listeners are
 * therefore attached before the action under test begins. The stack tests need no engine and work
 * on a plain object.
 */
#include "framework/flow/GameFlowAction.h"
#include "framework/health/Health.h"
#include "framework/identity/Source.h"
#include "framework/statemachine/StateMachine.h"
#include "framework/utility/Stacker.h"
#include "tests/support/EngineTest.h"

namespace Trevanik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

class ChannelTest : public EngineTest {};

TEST_F(ChannelTest, EveryResponderRunsAndTheLatestAnswers) {
  auto& channel = GetAsset<IntReturnEventChannelSO>("onLevelIndexRequested");
  Listener first, second;
  int asked = 0;
  // The comma operator counts the request first and then gives the answer.
  first.Listen(&channel, [&] { return ++asked, 1; });
  second.Listen(&channel, [&] { return ++asked, 2; });
  // Both responders run, and the one added last decides the result.
  EXPECT_EQ(channel.RaiseEvent(), 2);
  EXPECT_EQ(asked, 2);

  second.StopListening();
  EXPECT_EQ(channel.RaiseEvent(), 1);
  first.StopListening();
  // With nobody listening the channel still answers, with 0.
  EXPECT_EQ(channel.RaiseEvent(), 0);
}

class IdentityTest : public EngineTest {};

TEST_F(IdentityTest, AssetsMatchByTheirExactGuid) {
  // The copy takes its guid from a and so matches it; note and Note differ in case and do not
  // match.
  AddFile("notes.yaml", R"(
a: !DescriptionBaseSO {guid: note}
copy: !DescriptionBaseSO {like: a}
other: !DescriptionBaseSO {guid: Note})");
  auto* a = &GetAsset<DescriptionBaseSO>("a");
  auto* other = &GetAsset<DescriptionBaseSO>("other");
  EXPECT_TRUE(SameGuid(a, &GetAsset<DescriptionBaseSO>("copy")));
  EXPECT_FALSE(SameGuid(a, other));
  EXPECT_FALSE(SameGuid(a, nullptr));
  EXPECT_EQ(IdLookup<DescriptionBaseSO>::Find("Note"), other);
}

// An action that either finishes within its own start or waits until the test completes it, which
// covers both ways a sequence can move on.
struct ScriptedAction : GameFlowAction {
  void StartAction() override {
    // The base call comes first so that the start is reported before completion starts the next
    // action; otherwise the journal would be out of order.
    GameFlowAction::StartAction();
    if (instant) CompleteAction();
  }
  bool instant = false;
  REFLECT(ScriptedAction, GameFlowAction, FIELDS(instant))
};

class FlowTest : public EngineTest {
 protected:
  void Play(std::string scene) {
    // Registration has to precede loading, because the scene names the type.
    types.Add<ScriptedAction>();
    Load(std::move(scene));
    Step();
    // Groups and the actions inside them are all found here, and listening begins before the
    // controller starts, so the first start is recorded too.
    for (GameFlowAction* action : FindAll<GameFlowAction>()) {
      action->onActionStarted.Add(this, [this](GameFlowAction* started) { journal.push_back(started->object().name); });
    }
    Get<GameFlowActionController>().onAllGameFlowActionsComplete.Add(this, [this] { journal.push_back("end"); });
    Get<GameFlowActionController>().StartGameFlowAction();
  }
  void Complete(const char* name) { Get<GameFlowAction>(name).CompleteAction(); }

  Journal journal;
};

TEST_F(FlowTest, RunsNestedActionsInOrderWhetherTheyCompleteAtOnceOrLater) {
  Play(R"(
Script: {GameFlowActionController: {actions: [A, Group, Empty, D]}}
A: {ScriptedAction: {instant: true}}
Group: {MultipleActionExecuterAction: {actions: [B, C]}}
B: {ScriptedAction: {}}
C: {ScriptedAction: {instant: true}}
Empty: {MultipleActionExecuterAction: {}}
D: {ScriptedAction: {}})");
  EXPECT_THAT(journal, ElementsAre("A", "Group", "B"));
  // B's completion sets off a chain: C starts and finishes at once, which finishes the group;
  // Empty has nothing to run and finishes as well; D then waits.
  Complete("B");
  Complete("D");
  // A second completion of the last action must not report the end again.
  Complete("D");
  EXPECT_THAT(journal, ElementsAre("A", "Group", "B", "C", "Empty", "D", "end"));
}

TEST_F(FlowTest, CompletingOutOfTurnAdvancesAndWrapsAround) {
  Play(R"(
Script: {GameFlowActionController: {actions: [A, B, C]}}
A: {ScriptedAction: {}}
B: {ScriptedAction: {}}
C: {ScriptedAction: {}})");
  // Each completion moves the sequence on by one, whichever action reports it: C's starts B, B's
  // starts C, and A's, the third, ends the run.
  Complete("C");
  Complete("B");
  EXPECT_THAT(journal, ElementsAre("A", "B", "C"));
  Complete("A");
  EXPECT_EQ(journal.back(), "end");
}

// Records its calls in the journal and can run one extra action inside each of them, which lets a
// test switch states in the middle of a switch.
struct NotingState : State {
  NotingState(Journal& notes, std::string label, Event<>& event) : journal(notes), name(label), alarm(event) {}
  void Enter() override {
    // Listening starts in Enter, so a "hear" entry shows which state is still subscribed when the
    // alarm sounds.
    Listen(alarm, [this] { journal.push_back("hear " + name); });
    Note("enter", onEnter);
  }
  void Exit() override { Note("exit", onExit); }
  void Tick() override { Note("tick", onTick); }
  void Note(const std::string& call, Action& once) {
    // The action runs before the note is written, so entries from a nested switch come ahead of
    // the call that caused them. It is emptied before it runs, so a nested call to the same method
    // does not run it twice.
    if (once) std::exchange(once, nullptr)();
    journal.push_back(call + " " + name);
  }

  Journal& journal;
  std::string name;
  Event<>& alarm;
  Action onEnter, onExit, onTick;
};

class StateMachineTest : public EngineTest {
 protected:
  void SetUp() override {
    Launch();
    machine = &SceneObject::Create("Machine").AddComponent<StateMachine>();
  }
  std::shared_ptr<NotingState> Make(std::string name) { return std::make_shared<NotingState>(journal, name, alarm); }
  Action SwitchTo(std::string name) {
    // The name is captured by value, since the action runs long after this call has returned.
    return [this, name] { machine->SwitchState(Make(name)); };
  }

  Journal journal;
  Event<> alarm;
  StateMachine* machine = nullptr;
};

TEST_F(StateMachineTest, AStateThatReplacesItselfLivesOutTheFrameButHearsNoMore) {
  auto a = Make("a");
  a->onTick = [this] {
    // The switch happens inside a's own tick: a is left and b entered at once, the alarm then
    // reaches b alone, and a's tick still finishes and writes its note. The new state does not
    // tick in this frame.
    SwitchTo("b")();
    alarm.Raise();
  };
  // A handle does not keep the state alive. After the move below the test holds no owner, so the
  // handle shows that the state is released once its tick is over.
  const Handle<State> old = a.get();
  machine->SwitchState(std::move(a));
  Step();
  EXPECT_THAT(journal, ElementsAre("enter a", "exit a", "enter b", "hear b", "tick a"));
  EXPECT_FALSE(old);

  journal.clear();
  // Switching to null leaves the current state and enters none, so the next frame adds no tick.
  machine->SwitchState(nullptr);
  Step();
  EXPECT_THAT(journal, ElementsAre("exit b"));
}

TEST_F(StateMachineTest, SwitchesFromEnterAndExitNest) {
  auto a = Make("a");
  // a's Enter switches to b before it writes its own note, hence the order exit a, enter b, enter
  // a.
  a->onEnter = SwitchTo("b");
  machine->SwitchState(a);
  EXPECT_THAT(journal, ElementsAre("exit a", "enter b", "enter a"));

  journal.clear();
  // The cast holds because the states in this fixture come from Make. Leaving b now enters c
  // first: the nested switch exits b a second time, enters c, and returns; then the outer switch
  // finishes with d. c is replaced without an exit, yet no longer hears the alarm.
  static_cast<NotingState*>(machine->CurrentState())->onExit = SwitchTo("c");
  machine->SwitchState(Make("d"));
  alarm.Raise();
  EXPECT_THAT(journal, ElementsAre("exit b", "enter c", "exit b", "enter d", "hear d"));
}

TEST_F(StateMachineTest, TheCurrentStateCanBeEnteredAgain) {
  const auto a = Make("a");
  machine->SwitchState(a);
  // Entering the same state again must drop the old subscription, or the alarm would be heard
  // twice.
  machine->SwitchState(a);
  alarm.Raise();
  EXPECT_THAT(journal, ElementsAre("enter a", "exit a", "enter a", "hear a"));
}

class HealthTest : public EngineTest {
 protected:
  void SetUp() override {
    AddFile("puff.template.yaml", "children: {Smoke: {}}");
    Load("Unit: {Health: {maxValue: 200, deadParticlePrefab: puff}, DeathCounter: {health: self}}");
    Step();
    health = &Get<Health>();
    // Attached after the first frame, so setting the initial health leaves no entry.
    health->onStatusValueChanged.Add(this, [this](float value) { journal.push_back(fmt::format("value {}", value)); });
    health->onDead.Add(this, [this] { journal.push_back("dead"); });
    health->onTakeDamage.Add(this, [this](float left, float amount, SceneObject*) {
      journal.push_back(fmt::format("took {}, {} left", amount, left));
    });
  }

  Health* health = nullptr;
  Journal journal;
};

TEST_F(HealthTest, AKillingBlowReportsDeathBeforeDamageAndOnlyOnce) {
  // Zero damage is still reported. Next, 25 percent of the maximum 200 takes 50, and 200 percent
  // of the remaining 150 asks for 300, which is reported in full although health stops at 0. The
  // last hit meets a dead unit and leaves no entry.
  health->TakeDamage(0);
  health->TakeDamageByMaxHealthPercentage(25);
  health->TakeDamageByCurrentHealthPercentage(200, &health->object());
  health->TakeDamage(5);
  EXPECT_THAT(journal,
              ElementsAre("took 0, 200 left", "value 150", "took 50, 150 left", "value 0", "dead", "took 300, 0 left"));
  EXPECT_EQ(health->LastHitter(), &health->object());
  EXPECT_EQ(Get<DeathCounter>().DeathCount(), 1);

  // The handle turns empty when the effect is destroyed, which must happen within 2.1 seconds.
  const Handle<SceneObject> effect = &FindObject("Smoke");
  RunFor(2.1);
  EXPECT_FALSE(effect);
}

TEST_F(HealthTest, ImmunityStopsDamageButNotKillMe) {
  health->SetUntouchableStatus(true);
  health->TakeDamage(10, &health->object());
  // The first protection is lifted before the second is set, so each is tested alone. A blocked
  // hit does not record its hitter either.
  health->SetUntouchableStatus(false);
  health->SetGodMode(true);
  health->TakeDamage(10, &health->object());
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(health->LastHitter(), nullptr);

  health->KillMe();
  EXPECT_TRUE(health->AmIDead());
}

TEST_F(HealthTest, OnlyRevivingBringsTheDeadBack) {
  health->TakeDamage(150);
  // Reviving the living changes nothing.
  health->Revive(50);
  EXPECT_EQ(health->CurrentHealth(), 50);

  health->KillMe();
  // Healing the dead adds 10 percent of 200, which is 20, but does not wake them. Reviving then
  // adds 100, giving the 120 below.
  health->HealByPercentage(10);
  EXPECT_TRUE(health->AmIDead());
  health->Revive(50);
  EXPECT_FALSE(health->AmIDead());
  EXPECT_EQ(health->CurrentHealth(), 120);
}

TEST_F(HealthTest, ANewMaximumKeepsTheProportion) {
  // 67.8 of 200 is 33.9 percent: the whole number is cut to 33, while the exact share carries over
  // to 339 of 1000.
  health->TakeDamage(132.2f);
  EXPECT_EQ(health->HealthPercentage100(), 33);
  health->UpdateMaxHealth(1000);
  EXPECT_NEAR(health->CurrentHealth(), 339, 0.01);

  // A maximum of zero leaves no proportion to keep; the next maximum must then give 0 and not an
  // undefined number.
  health->UpdateMaxHealth(0);
  health->UpdateMaxHealth(100);
  EXPECT_EQ(health->CurrentHealth(), 0);
}

TEST(StackerTest, TheReserveTakesRoomAndWhatDoesNotFitComesBack) {
  int emptied = 0;
  Stacker stacker(10, [&] { ++emptied; });
  // The reserve of 3 leaves room for 7 of 10, so adding 9 returns 2. The stack then counts as full
  // with 7 in it.
  EXPECT_EQ(stacker.AddToReserve(3), 0);
  EXPECT_EQ(stacker.AddToStack(9), 2);
  EXPECT_TRUE(stacker.IsStackFull());
  EXPECT_EQ(stacker.AddToStack(1), 1);
  EXPECT_EQ(stacker.displayName, "7_STACK");

  // The setters keep to the same limit: 8 is cut to the 7 that fit beside the reserve, and the
  // negative reserve leaves the 3 as they were.
  stacker.SetStackValue(8);
  stacker.SetReservedValue(-1);
  EXPECT_EQ(stacker.TotalStack(), 10);

  // Only 7 are there, so 2 of the 9 could not be taken. The callback comes once, when the reserve
  // has gone too.
  EXPECT_EQ(stacker.RemoveFromStack(9), 2);
  EXPECT_EQ(stacker.RemoveFromReserve(9), 0);
  EXPECT_TRUE(stacker.IsEmpty());
  EXPECT_EQ(emptied, 1);
}

TEST(StackerTest, AnUnboundedStackStopsAtTheLargestInt) {
  // A capacity of 0 means no limit but that of int: with 5 in reserve, 5 of INT32_MAX do not fit
  // and come back, so the total never overflows.
  Stacker stacker(0);
  stacker.AddToReserve(5);
  EXPECT_EQ(stacker.AddToStack(INT32_MAX), 5);
  EXPECT_EQ(stacker.TotalStack(), INT32_MAX);
}

}  // namespace
}  // namespace Trevanik

/*
 * Checks the engine's object life cycle, events, routines, transforms, scene loads, saved waits,
 * pooling, tweens and touch input by driving whole frames and comparing what happened. Most
 * life-cycle tests work through Probe components, which write each callback to one shared Journal
 * and then run whatever reaction the test has stored under that callback's name. The fixture loads
 * a small scene and drains the journal of its waking lines. From there a test acts, steps frames
 * and takes the journal again, so a forgotten Take() leaks earlier lines into the next
 * expectation.
 */
#include "engine/core/ObjectPool.h"
#include "engine/core/SavedWait.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

EVENT_CHANNEL(PingChannel, int);

struct Journal {
  // Hands over the lines and leaves the journal empty, so an expectation sees only what was noted
  // since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};

/// Writes down each callback, then does what the test has told it to.
struct Probe : Component {
  void Note(const std::string& what) {
    // The line is written before the reaction runs, so a reaction that throws still leaves its
    // trace: "B update" is expected beside the logged error.
    PerRun<Journal>().lines.push_back(object().name + " " + what);
    // Calls a copy, which lives until the call returns even if the reaction changes the map or
    // destroys this probe.
    if (const Action* reaction = reactions.Find(what)) Action{*reaction}();
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override {
    Listen(onPing, &Probe::OnPing);
    Listen(Runtime::Current().On(Phase::Cameras), &Probe::OnCameras);
    Listen(Runtime::Current().onPause, &Probe::OnPause);
    Note("enable");
  }
  void Start() override { Note("start"); }
  void Update() override {
    // Noted only on request, as a line for each frame would swamp the other tests' expectations.
    // An empty reaction is enough to switch it on.
    if (reactions.Contains("update")) Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPing(int) { Note("ping"); }
  void OnCameras() {
    if (reactions.Contains("cameras")) Note("cameras");
  }
  void OnPause(bool paused) { Note(paused ? "pause" : "resume"); }

  // Belongs to the probe that is asked: the wait and the "answered" line are on its object, while
  // the asker's Ask() stays suspended until the 7 comes back.
  Task<int> Answer(float seconds) {
    co_await Seconds(seconds);
    Note("answered");
    co_return 7;
  }
  Routine Ask(Handle<Probe> other) {
    const int answer = co_await other->Answer(1);
    Note("heard " + std::to_string(answer));
  }

  PingChannel* onPing = nullptr;
  OrderedMap<std::string, Action> reactions;
  REFLECT(Probe, Component, FIELDS(onPing))
};

class CoreTest : public EngineTest {
 protected:
  void SetUp() override {
    types.Add<PingChannel, Probe>();
    AddFile("ping.yaml", "onPing: !PingChannel A test.");
    // Off is inactive and so adds nothing to the waking lines. It is there for tests that need an
    // object which has not yet woken.
    scene = &Load("A: {Probe: {}, children: {B: {Probe: {}}, Off: {active: false, Probe: {}}}}\nC: {Probe: {}}");
    waking = Take();
  }
  std::vector<std::string> Take() { return PerRun<Journal>().Take(); }
  void Settle() {
    Step();
    Take();
  }
  void Ping() { GetAsset<PingChannel>("onPing").RaiseEvent(1); }

  Handle<Scene> scene;
  std::vector<std::string> waking;
};

TEST_F(CoreTest, ComponentsWakeEnableStartAndEndInAuthoredOrder) {
  // Every object is awake before the first is enabled, and a parent comes before its child.
  EXPECT_THAT(waking, ElementsAre("A awake", "B awake", "C awake", "A enable", "B enable", "C enable"));
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("A start", "B start", "C start"));
  // Switching A off disables its child B too. Off, made active beneath an inactive parent, still
  // does not wake, so the ping reaches C alone.
  FindObject("A").SetActive(false);
  FindObject("Off").SetActive(true);
  Ping();
  EXPECT_THAT(Take(), ElementsAre("A disable", "B disable", "C ping"));
  Scenes::Unload(scene);
  // A and B were disabled earlier and get no second "disable". Off never woke, so it has no
  // "destroy" line either.
  EXPECT_THAT(Take(), ElementsAre("C disable", "A destroy", "B destroy", "C destroy"));
}

TEST_F(CoreTest, ObjectsMayDestroyThemselvesAndOtherListenersInsideCallbacks) {
  Settle();
  const Handle<Probe> b = &Get<Probe>("B");
  const Handle<SceneObject> a = &FindObject("A");
  // The ping reaches B before C. B destroys C, then itself, and its own disabling destroys A, so
  // all three go while the event is still being raised.
  b->reactions["ping"] = [&] { Destroy(&FindObject("C")), Destroy(&b->object()); };
  b->reactions["disable"] = [&] { Destroy(a); };
  Ping();
  EXPECT_THAT(Take(), ::testing::Contains("C ping")) << "a dispatch runs over its snapshot";
  // The handle tests false as soon as its target is destroyed, yet the object can still be read
  // through it until the next frame has run. After that, access throws.
  EXPECT_FALSE(b);
  EXPECT_EQ(b->object().name, "B");

  Step();
  Ping();
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THROW(b->object(), std::logic_error);
  EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(CoreTest, AnExceptionInACallbackIsLoggedWithItsObjectAndTheFrameGoesOn) {
  Settle();
  Get<Probe>("B").reactions["update"] = [] { throw std::runtime_error("broken"); };
  // An empty reaction makes C note its update, which proves that the frame went on past B's
  // exception.
  Get<Probe>("C").reactions["update"] = [] {};
  ExpectError("A/B (Probe): broken");
  Step();
  EXPECT_THAT(Take(), ElementsAre("B update", "C update"));
}

TEST_F(CoreTest, AFrameEventSubscriberThatThrowsIsLoggedWithItsObjectAndTheOthersStillRun) {
  Settle();
  // Empty reactions switch the "cameras" line on for all three; B's is then replaced with one that
  // throws. Pausing is noted without a reaction, so only A needs one there.
  for (const char* name : {"A", "B", "C"}) Get<Probe>(name).reactions["cameras"] = [] {};
  Get<Probe>("B").reactions["cameras"] = [] { throw std::runtime_error("no camera"); };
  Get<Probe>("A").reactions["pause"] = [] { throw std::runtime_error("no pause"); };
  ExpectError("A/B (Probe): no camera");
  ExpectError("A (Probe): no pause");
  Step();
  EXPECT_THAT(Take(), ElementsAre("A cameras", "B cameras", "C cameras"));
  Runtime::Current().SetPaused(true);
  EXPECT_THAT(Take(), ElementsAre("A pause", "B pause", "C pause"));
}

TEST_F(CoreTest, RemovalTakesTheLatestSubscriptionAndTheLastResponderAnswers) {
  Settle();
  Event<int> event;
  for (const char* name : {"A", "C", "A"}) event.Add(&Get<Probe>(name), &Probe::OnPing);
  // Subscribed as A, C, A. Dropping the latest leaves A, C; dropping the earliest would have left
  // C, A, which the order below would show.
  event.Remove(&Get<Probe>("A"), &Probe::OnPing);
  event.Raise(0);
  EXPECT_THAT(Take(), ElementsAre("A ping", "C ping"));

  Query<int> query;
  // With no responder, Ask() gives back the fallback passed to it.
  EXPECT_EQ(query.Ask(-1), -1);
  Tracked first;
  query.Add(&first, [] { return 1; });
  {
    // Leaving the block ends this owner's life and its response with it, so the earlier responder
    // answers 1 again.
    Tracked second;
    query.Add(&second, [] { return 2; });
    EXPECT_EQ(query.Ask(-1), 2);
  }
  EXPECT_EQ(query.Ask(-1), 1);
}

TEST_F(CoreTest, RoutinesFollowGameTimeAndEndWithWhatTheyUse) {
  Settle();
  Probe& a = Get<Probe>("A");
  Probe& c = Get<Probe>("C");
  Time::SetScale(0.5f);
  c.StartRoutine(c.Ask(&a));
  // At half speed the one game second in Answer() takes two seconds of running: nothing after 1.9,
  // both lines at 2.0.
  RunFor(1.9);
  EXPECT_THAT(Take(), IsEmpty());
  RunFor(0.1);
  EXPECT_THAT(Take(), ElementsAre("A answered", "C heard 7"));

  const RoutineHandle routine = c.StartRoutine(c.Ask(&a));
  // The same coroutine started in two ways: the routine ends when C is switched off, while the
  // task runs on and ends up waiting on A.
  const RoutineHandle task = StartTask(&c, c.Ask(&a));
  c.object().SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(task.IsRunning());
  Destroy(&a.object());
  Take();
  // Three seconds at half speed are 1.5 game seconds, longer than the wait of 1, so an answer
  // would have shown by now.
  RunFor(3);
  EXPECT_THAT(Take(), IsEmpty()) << "the awaited method's object is gone";
}

TEST_F(CoreTest, ReparentingKeepsTheWorldPoseAndMovesTheObjectToTheParentsScene) {
  Scene& other = Load("Stand: {position: [1, 2, 3], rotation: [10, 90, 20], scale: 2}");
  Transform& b = FindObject("B").transform();
  b.SetPose({4, 0, 1}, Euler(30, 200, 350));
  b.SetParent(&FindObject("Stand").transform());
  EXPECT_LT(Distance(b.Position(), {4, 0, 1}), 1e-4f);
  EXPECT_LT(Distance(b.EulerAngles(), {30, 200, 350}), 1e-2f);
  // The parent's scale is 2, so the local scale must have been halved for the world scale to stay
  // at 1.
  EXPECT_LT(Distance(b.WorldScale(), Vec3(1)), 1e-5f);
  b.SetParent(nullptr);
  // Taking the parent away does not send B back to the scene it was loaded in.
  EXPECT_EQ(&b.object().scene(), &other);
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(LookRotation({1, 1, 0}) * kForward, Normalized({1, 1, 0})), 1e-5f);
}

TEST_F(CoreTest, MountingPutsAnObjectOnItsParentsOriginTurnedAsItIsAndKeepsItsScale) {
  Load("Stand: {position: [1, 2, 3], rotation: [10, 90, 20]}");
  const Transform& stand = FindObject("Stand").transform();
  Transform& b = FindObject("B").transform();
  b.SetPose({4, 0, 1}, Euler(30, 200, 350));
  b.SetLocalScale(Vec3(3));
  b.SetParentAtOrigin(&FindObject("Stand").transform());
  EXPECT_EQ(b.Parent(), &stand);
  EXPECT_LT(Distance(b.Position(), stand.Position()), 1e-5f);
  EXPECT_LT(Distance(b.EulerAngles(), stand.EulerAngles()), 1e-2f);
  EXPECT_LT(Distance(b.WorldScale(), Vec3(3)), 1e-5f);
}

TEST_F(CoreTest, AHeldSingleLoadWaitsAndSparesWhatIsKept) {
  AddFile("next.scene.yaml", "Next: {}");
  const Handle<SceneObject> kept = &FindObject("B");
  Scenes::KeepAcrossLoads(*kept);
  const auto load = Scenes::BeginLoad("next", Scenes::Mode::Single, false);
  // With activation withheld, the load stands at 0.9 however many frames pass. The old scene goes
  // only in the frame after activation is allowed.
  Step(5);
  EXPECT_EQ(load->progress, 0.9f);
  load->allowActivation = true;
  Step();
  EXPECT_FALSE(scene);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::Active().Address(), "next");
}

TEST_F(CoreTest, ASavedWaitComesBackToOneWaitAsItLoadsIsSavedAsItIsSetAndKeepsWhatIsLeftAsTheClockJumps) {
  using Platform::TimeSpan;
  const TimeSpan hour = TimeSpan::FromSeconds(3600);
  int saves = 0;
  SavedWait wait(SavedWait::Zone::Utc, [&] { ++saves; });
  struct Load {
    TimeSpan saved;  ///< From now.
    TimeSpan left;
    int saves;
  };
  const TimeSpan day = TimeSpan::FromDays(1), ago = TimeSpan() - hour;
  // The hour given to Load() caps what is left. An end a day away is cut to an hour, which returns
  // true and saves once; an end within the cap, or already past, is kept without saving.
  for (const auto& [saved, left, count] : {Load{hour, hour, 0}, Load{day, hour, 1}, Load{ago, ago, 0}}) {
    SCOPED_TRACE(saved.TotalSeconds());
    saves = 0;
    EXPECT_EQ(wait.Load(wait.Now() + saved, hour), count > 0);
    EXPECT_EQ(wait.Left(), left);
    EXPECT_EQ(saves, count);
  }

  // Running, and over; on UTC and on local time, which a change of time zone moves alone. A frame first, for the
  // device to have looked at its clock.
  Step();
  SavedWait local(SavedWait::Zone::Local, [&] { ++saves; });
  saves = 0;
  wait.Start(hour);
  local.Set(local.Now() + ago);
  // Start() and Set() save once each. The count must still be 2 after all the clock and zone
  // changes below.
  EXPECT_EQ(saves, 2);
  const double start = Time::RealNow();
  const auto expectKept = [&](const std::string& moved) {
    SCOPED_TRACE(moved);
    // What is left may shrink only by the time really run, whatever the calendar has done in
    // between.
    const double passed = Time::RealNow() - start;
    EXPECT_NEAR(wait.Left().TotalSeconds(), 3600 - passed, 1e-3);
    EXPECT_NEAR(local.Left().TotalSeconds(), -3600 - passed, 1e-3) << "a wait that was over stays over";
  };
  for (const char* script :
       {"clock -60", "clock +3600", "clock -86400\nframes 1\nclock +86400", "clock +604800", "clock -1209600"}) {
    Drive(script);
    Drive("frames 1");
    expectKept(script);
  }
  for (const int hours : {9, -14}) {
    TheDevice().calendar.simulatedZone = TimeSpan::FromSeconds(3600.0 * hours);
    Drive("frames 1");
    expectKept(fmt::format("zone {}", hours));
  }
  EXPECT_EQ(saves, 2) << "no end moves";
  // The calendar end is worked out against the present local time, so it agrees with Left() even
  // after the zone has changed.
  EXPECT_EQ(local.EndOnCalendar() - TheDevice().LocalNow(), local.Left());
}

TEST_F(CoreTest, ThePoolIsLastInFirstOutAndSurvivesMisuse) {
  ObjectPool<SceneObject> pool({.create = [] { return &SceneObject::Create("Item"); }});
  SceneObject* first = pool.Get();
  SceneObject* second = pool.Get();
  pool.Release(first);
  pool.Release(second);
  // The second release of the same object is reported and otherwise ignored; were it stored twice,
  // two callers could be given one object.
  ExpectError("already been released");
  pool.Release(second);
  EXPECT_EQ(pool.Get(), second);
  Destroy(first);
  // An object destroyed while idle is passed over and a new one created. The count of 2 is then
  // the second object and its new companion.
  EXPECT_NE(pool.Get(), first);
  EXPECT_EQ(pool.CountAll(), 2);
}

TEST_F(CoreTest, TweensDelayYoyoCompleteOnceAndDieWithTheirTarget) {
  Transform& c = FindObject("C").transform();
  int completions = 0;
  Tweens::LocalMoveY(c, 4, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, Loop::Yoyo).OnComplete([&] {
    ++completions;
  });
  // Half a second of delay, one second up to 4 and one second back, sampled each half second. The
  // last sample lies past the end and shows that the tween rests at 0.
  for (const float height : {0.0f, 2.0f, 4.0f, 2.0f, 0.0f, 0.0f}) {
    RunFor(0.5);
    EXPECT_NEAR(c.LocalPosition().y, height, 0.01f);
  }
  EXPECT_EQ(completions, 1);

  Tweens::Scale(c, Vec3(2), 1).OnComplete([&] { ++completions; });
  // The target goes before the one-second tween is done, so its completion callback must not run.
  Destroy(&c.object());
  RunFor(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(CoreTest, ATapWithinOneFrameBeginsAndEndsInSeparateFrames) {
  Input::FeedDown(0, {10, 20});
  Input::FeedMove(0, {15, 20});
  Input::FeedUp(0);
  Step();
  // The first frame shows only the press, at its own position. The move and the release wait for
  // the second, where the move appears as a delta of 5, and the touch is gone in the third.
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
  Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
  Step();
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

}  // namespace
}  // namespace Engine

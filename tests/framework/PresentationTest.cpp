/*
 * Checks what the player sees, hears and feels: settings and sound, camera switches, icon lookup,
 * the screen fade, arrows toward targets off screen and the chapter map. Most tests load a small
 * scene from inline YAML, act on it through a component, an asset or a driver command, and let
 * frames pass with Step or RunFor before they look at the result. The arrow geometry is checked
 * first as plain functions with fixed numbers, then in a small scene, and last through the real
 * game's camera, where those functions supply the expected place.
 */
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "framework/audio/AudioEvent.h"
#include "framework/camera/Fade.h"
#include "framework/camera/TrevCameraSwitcher.h"
#include "framework/indicator/OffScreenIndicator.h"
#include "framework/map/MainMenuChapterManager.h"
#include "framework/settings/GeneralSettings.h"
#include "tests/support/EngineTest.h"

namespace Trevanik {
namespace {

using ::testing::ElementsAre;

class SettingsTest : public EngineTest {
 protected:
  SettingsTest() {
    // The clips go in before the scene is loaded, and tests fetch them by name. The effect plays a
    // clip of length 1 at a pitch whose range is the single value 2, so it lasts 1 / 2 = 0.5 s.
    AddFile("beeps.yaml", R"(
second: !AudioClip {layers: [{wave: Sine, length: 1}]}
effect: !SimpleAudioEvent {isSound: true, clips: second, pitch: [2, 2]}
tune: !SimpleAudioEvent {isMusic: true, clips: second, loop: true})");
    Load("Settings: {use: systems/settings}\nSpeaker: {FrameRateSetter: {}, SettingsTriggerer: {}}");
    Step();
  }
  // Reads the sound from the presence of an AudioSource on the speaker, so a test has to look
  // before another sound adds one to the same object.
  bool IsHeard() { return FindObject("Speaker").GetComponent<AudioSource>(); }
};

// High FPS starts switched on, so the first trigger gives 30 frames a second and "off", and the
// second gives 60 and "on". Both listeners write to one list, which also pins the order: the
// general change comes before the value. The restore comes last and must add nothing to the four
// entries.
TEST_F(SettingsTest, AChangeIsAnnouncedButARestoreIsNot) {
  GeneralSettings& settings = *GeneralSettings::Instance();
  std::vector<std::string> heard;
  settings.onSettingsChanged.Add(this, [&] { heard.push_back("changed"); });
  settings.onHighFPSUpdated.Add(this, [&](bool on) { heard.push_back(on ? "on" : "off"); });

  Get<SettingsTriggerer>().TriggerHighFPS();
  EXPECT_EQ(Runtime::Current().targetFrameRate, 30);
  Get<SettingsTriggerer>().TriggerHighFPS();
  EXPECT_EQ(Runtime::Current().targetFrameRate, 60);
  settings.RestoreState(ToValue(GeneralSettingsSaveData{}));
  EXPECT_THAT(heard, ElementsAre("changed", "off", "changed", "on"));
}

TEST_F(SettingsTest, ASecondSingletonDestroysItself) {
  // Held across the second load, so that the comparison below shows the older instance surviving
  // and not merely that one is left.
  const Handle<GeneralSettings> first = GeneralSettings::Instance();
  Load("Another: {GeneralSettings: {}}");
  EXPECT_EQ(GeneralSettings::Instance(), first);
  EXPECT_EQ(Count(FindAll<GeneralSettings>(true)), 1);
}

TEST_F(SettingsTest, ASoundLastsItsLengthOverItsPitchAndALoopUntilStopped) {
  SceneObject& speaker = FindObject("Speaker");
  PlaySound(speaker, &GetAsset<AudioEvent>("effect"));
  // The effect ends at 0.5 s: the first look is at 0.45 s, just before, and the second at 0.55 s,
  // just after.
  RunFor(0.45);
  EXPECT_TRUE(IsHeard());
  RunFor(0.1);
  EXPECT_FALSE(IsHeard());

  MusicManager::Instance()->PlayAudioEvent(&speaker, &GetAsset<AudioEvent>("tune"));
  // Three seconds is three times the clip's length, so only the loop can still keep the source
  // there.
  RunFor(3);
  EXPECT_TRUE(IsHeard());
  MusicManager::Instance()->StopAudioEvent(&speaker, &GetAsset<AudioEvent>("tune"));
  Step();
  EXPECT_FALSE(IsHeard());
}

// The silenced effect has to come before the tune. The tune leaves an AudioSource on the speaker,
// after which IsHeard could no longer show that the effect stayed silent.
TEST_F(SettingsTest, EachSwitchSilencesOnlyItsOwnKind) {
  GeneralSettings::Instance()->CloseSound();
  PlaySound(FindObject("Speaker"), &GetAsset<AudioEvent>("effect"));
  EXPECT_FALSE(IsHeard());
  PlaySound(FindObject("Speaker"), &GetAsset<AudioEvent>("tune"));
  EXPECT_TRUE(IsHeard());

  Vibrate(&GetAsset<SimpleVibrationEvent>("shotVibration"));
  GeneralSettings::Instance()->CloseVibration();
  Vibrate(&GetAsset<SimpleVibrationEvent>("shotVibration"));
  VibrationManager::Instance()->TriggerVibration(Platform::HapticPreset::Success);
  // The one play is the vibration asked for before the switch was closed. Neither the event nor
  // the preset that follow may add to it.
  EXPECT_EQ(TheDevice().haptics.playCount, 1);
}

class CameraSwitchTest : public EngineTest {};

TEST_F(CameraSwitchTest, OneCameraIsLiveAndUnloadedOnesDropOut) {
  // Camera A shares a scene with the switcher, while B has a scene of its own, so unloading that
  // scene takes away the live camera and leaves the rest.
  Load("Cameras: {use: systems/camera}\nA: {VirtualCamera: {}}");
  Scene& level = Load("B: {VirtualCamera: {}}");
  TrevCameraSwitcher& switcher = *TrevCameraSwitcher::Instance();
  auto& a = Get<VirtualCamera>("A");

  switcher.SwitchCamera(&a, 2);
  // A is live already, so this second request must change nothing: the blend time stays 2 and does
  // not become 7.
  switcher.SwitchCamera(&a, 7);
  EXPECT_EQ(switcher.Brain()->defaultBlend.time, 2);
  // A direct switch is a cut, which shows as a blend time of 0, and the camera that was live falls
  // back to priority 0.
  switcher.SwitchDirectly(&Get<VirtualCamera>("B"));
  EXPECT_EQ(switcher.Brain()->defaultBlend.time, 0);
  EXPECT_EQ(a.priority, 0);

  Scenes::Unload(&level);
  Step();
  EXPECT_EQ(switcher.ActiveCamera(), nullptr);
  // With no live camera left to switch from, a request must still work and raise A from 0 to 10.
  switcher.SwitchCamera(&a, 1);
  EXPECT_EQ(a.priority, 10);
}

class IconLookupTest : public EngineTest {};

TEST_F(IconLookupTest, TheFirstEntryForAReferenceWins) {
  // Both entries have the key hud/arrow, so the answer tells which of them is used: mapBoss, the
  // first. A key without an entry and a request without a key both give null.
  Load("Icons: {AssetRefIconContainer: {assetRefSpriteDatas: [[hud/arrow, mapBoss], [hud/arrow, mapDone]]}}");
  auto& request = GetAsset<SpriteReturnAssetRefEventChannelSO>("onAssetRefSpriteRequested");
  EXPECT_EQ(request.RaiseEvent({"hud/arrow"}), &GetAsset<Sprite>("mapBoss"));
  EXPECT_EQ(request.RaiseEvent({"menu/tab"}), nullptr);
  EXPECT_EQ(request.RaiseEvent({}), nullptr);
}

class FadeTest : public EngineTest {};

TEST_F(FadeTest, RunsWhilePausedAndTurnsBackFromWhereItIs) {
  Load("Fade: {use: systems/fade}");
  auto& fade = GetAsset<FadeChannelSO>("fadeChannel");
  auto& cover = Get<Image>();
  // At a time scale of 0 scaled time stands still, so the cover can only move if the fade runs on
  // unscaled time.
  Time::SetScale(0);
  Step();

  fade.FadeOut(0.5f);
  RunFor(0.25);
  EXPECT_NEAR(cover.color.a, 0.5, 0.1);
  // The way back starts at the current alpha of about 0.5 and takes the full 0.5 s from there.
  // After 0.25 s half of it is left, 0.5 * 0.5 = 0.25, where a fade that restarted from 1 would be
  // at 0.5.
  fade.FadeIn(0.5f);
  RunFor(0.25);
  EXPECT_NEAR(cover.color.a, 0.25, 0.1);
  RunFor(0.3);
  EXPECT_FALSE(cover.IsEnabled());

  // With no duration the cover is opaque and enabled before the call returns, so no Step stands
  // between this and the checks.
  fade.FadeOut(0);
  EXPECT_EQ(cover.color.a, 1);
  EXPECT_TRUE(cover.IsEnabled());
}

TEST_F(FadeTest, BlendsFromTheFrameOfTheRequestAndFreesTheScreenAfterAPassAtTheTarget) {
  Load("Fade: {use: systems/fade}");
  auto& fade = GetAsset<FadeChannelSO>("fadeChannel");
  auto& cover = Get<Image>();
  fade.FadeOut(0);
  Step();
  // The length of one real frame, read after a Step. The fade below lasts four of them, so each
  // frame takes off exactly a quarter.
  const float frame = Time::UnscaledDelta();

  // Frame by frame from the request's: how opaque the cover is, and whether it still takes touches.
  const struct {
    float alpha;
    bool enabled;
  } frames[] = {{0.75f, true}, {0.5f, true}, {0.25f, true}, {0, true}, {0, true}, {0, false}};
  fade.FadeIn(4 * frame);
  for (size_t i = 0; i < std::size(frames); ++i) {
    // Entry 0 is read without a step, as the request itself already moves the cover from 1 to
    // 0.75. The fourth entry reaches 0, the fifth is still enabled at 0, and the sixth is the
    // first with the cover disabled.
    if (i > 0) Step();
    EXPECT_FLOAT_EQ(cover.color.a, frames[i].alpha) << "frame " << i + 1;
    EXPECT_EQ(cover.IsEnabled(), frames[i].enabled) << "frame " << i + 1;
  }

  fade.FadeOut(0);
  fade.FadeIn(0);
  EXPECT_EQ(cover.color.a, 0) << "no time jumps to the target at once";
  EXPECT_TRUE(cover.IsEnabled());
  Step();
  EXPECT_FALSE(cover.IsEnabled());
}

TEST(ArrowPlacementTest, SitsWhereTheLineToTheTargetLeavesTheBounds) {
  const struct {
    // A negative z is a point behind the camera, whose direction from the centre is turned round.
    // {440, 1960, -5} lies 100 left of the centre and 1000 above it, so the arrow points 100 right
    // and 1000 down. That line meets the bottom edge, 528 below the centre, 52.8 to the right, at
    // (592.8, 432).
    Vec3 target;
    Vec2 position;
    float degrees;
  } cases[] = {
      {{2540, 2960, 5}, {837, 1257}, 45}, {{540, 5000, 5}, {540, 1488}, 90},         {{540, -90, 5}, {540, 432}, -90},
      {{600, 960, -5}, {243, 960}, -180}, {{440, 1960, -5}, {592.8f, 432}, -84.29f},
  };
  // The bounds are 0.55 of the centre, 297 by 528, so the edges lie at x 243 and 837 and at y 432
  // and 1488. A target 2000 right and 2000 up meets the right edge first, at (540 + 297, 960 +
  // 297).
  const Vec2 centre{540, 960};
  for (const auto& [target, position, degrees] : cases) {
    const auto arrow =
        Indicator::OffScreenIndicatorCore::GetArrowIndicatorPositionAndAngle(target, centre, centre * 0.55f);
    EXPECT_NEAR(glm::distance(arrow.position, position), 0, 0.01) << degrees;
    // Compares the angles as directions, so that 180 and -180 degrees count as the same.
    EXPECT_NEAR(DeltaAngle(arrow.angle * kRadToDeg, degrees), 0, 0.01);
  }
}

TEST(ArrowPlacementTest, ArrowsThatWouldOverlapMoveApartAlongTheEdgeAndNoFurther) {
  using Indicator::OffScreenIndicatorCore::EdgePoint;
  // Bounds 150 by 250 about (270, 480), with a spacing of 60.
  const struct {
    const char* what;
    // The number after a point is the arrow's rank in the last order, counted counterclockwise
    // round the edge. Points 20 apart that have changed places are put back in that order, while
    // points 80 apart, beyond the spacing, stay where they are.
    std::vector<EdgePoint> points;
    // Arrows spread evenly about their middle, measured along the edge. Two at (420, 480) move 30
    // each way, to 450 and 510; two on the corner (420, 730) end 30 down the right side and 30
    // along the top, which is again 60 along the edge.
    std::vector<Vec2> spread;
  } cases[] = {
      {"apart already", {{{420, 480}}, {{270, 730}}}, {{420, 480}, {270, 730}}},
      {"one over the other", {{{420, 480}}, {{420, 480}}}, {{420, 450}, {420, 510}}},
      {"three on the top", {{{270, 730}}, {{270, 730}}, {{270, 730}}}, {{330, 730}, {270, 730}, {210, 730}}},
      {"round the top right corner", {{{420, 730}}, {{420, 730}}}, {{420, 700}, {390, 730}}},
      {"round the top left corner", {{{120, 730}}, {{120, 730}}}, {{150, 730}, {120, 700}}},
      {"round the bottom left corner", {{{120, 230}}, {{120, 230}}}, {{120, 260}, {150, 230}}},
      {"round the bottom right corner", {{{420, 230}}, {{420, 230}}}, {{390, 230}, {420, 260}}},
      {"near the start of the loop", {{{420, 470}}, {{420, 490}}}, {{420, 450}, {420, 510}}},
      {"a little out of the last order", {{{420, 490}, 0}, {{420, 470}, 1}}, {{420, 450}, {420, 510}}},
      {"far out of the last order", {{{420, 520}, 0}, {{420, 440}, 1}}, {{420, 520}, {420, 440}}},
  };
  // Takes each case by value, because KeepApart moves the points in place.
  for (auto [what, points, spread] : cases) {
    Indicator::OffScreenIndicatorCore::KeepApart(points, {270, 480}, {150, 250}, 60);
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(glm::distance(points[i].position, spread[i]), 0, 0.01) << what << ", arrow " << i;
    }
  }
}

TEST(ArrowPlacementTest, ArrowsLeaveTheRectanglesToKeepOutOfByTheNearerEnd) {
  using Indicator::OffScreenIndicatorCore::EdgePoint;
  const struct {
    const char* what;
    Vec2 point;
    Rect keepOut;
    // The nearer end is measured along the edge, corners included. From (420, 500) it is 30 down
    // to 470 and 40 up to 540, so down wins. From (420, 720) it is 80 down to 640, but only 10 up
    // to the corner and 40 along the top, so the arrow ends at (380, 730).
    Vec2 kept;
  } cases[] = {
      {"down, the nearer way", {420, 500}, {{400, 470}, {440, 540}}, {420, 470}},
      {"up, the nearer way", {420, 530}, {{400, 470}, {440, 540}}, {420, 540}},
      {"across the start of the loop", {420, 470}, {{400, 460}, {440, 520}}, {420, 460}},
      {"round a corner", {420, 720}, {{380, 640}, {460, 760}}, {380, 730}},
      {"nowhere, when it covers the whole edge", {420, 500}, {{0, 0}, {540, 960}}, {420, 500}},
  };
  for (const auto& [what, point, keepOut, kept] : cases) {
    EdgePoint points[] = {{point}};
    Indicator::OffScreenIndicatorCore::KeepApart(points, {270, 480}, {150, 250}, 60, std::span(&keepOut, 1));
    EXPECT_NEAR(glm::distance(points[0].position, kept), 0, 0.01) << what;
  }
  const Rect control{{400, 470}, {440, 540}};
  // The third value is where the arrow stood last. From 500 the lower end is nearer, 30 against
  // 40, yet the arrow stays at 540; otherwise a target swaying about the middle would throw it
  // from end to end.
  EdgePoint swaying[] = {{{420, 500}, 0, Vec2(420, 540)}};
  Indicator::OffScreenIndicatorCore::KeepApart(swaying, {270, 480}, {150, 250}, 60, std::span(&control, 1));
  EXPECT_NEAR(glm::distance(swaying[0].position, Vec2(420, 540)), 0, 0.01) << "the end that it stood at";
}

class IndicatorTest : public EngineTest {
 protected:
  IndicatorTest() {
    Load(R"(
Cameras: {use: systems/camera}
Arrows: {use: systems/arrows}
Ahead: {position: [0, 2, 10], Target: {}}
Left: {position: [-30, 2, 10], Target: {}}
High: {position: [-30, 20, 10], Target: {}}
Twin: {position: [-30, 20, 10], Target: {}}
Right: {position: [30, 2, 10], Target: {}})");
    Step();
    Drive("raise onIndicatorStatus true");
  }
  Indicator::Target& Track(const char* name) {
    auto& target = Get<Indicator::Target>(name);
    // The target follows its own transform, and the Step gives the arrow a frame to be placed
    // before the caller looks at it.
    target.Setup(&target.transform());
    Step();
    return target;
  }
};

TEST_F(IndicatorTest, EachTargetKeepsItsOwnArrowEvenWhileItIsHidden) {
  auto& ahead = Track("Ahead");
  auto& left = Track("Left");
  EXPECT_FALSE(ahead.indicator->Active());
  EXPECT_TRUE(left.indicator->Active());
  // The left edge lies 0.55 of the half width from the centre at 270, so 270 - 0.55 * 270 = 270 *
  // 0.45 = 121.5.
  EXPECT_NEAR(left.indicator->transform().Position().x, 270 * 0.45, 0.5);

  const Handle<Indicator::Indicator> arrow = left.indicator;
  left.Release();
  EXPECT_FALSE(arrow->Active());
  // Release puts the arrow back in the pool, and the next target must get that very arrow.
  // Destroying a target has to free its arrow just as an explicit Release does.
  EXPECT_EQ(Track("Right").indicator, arrow);
  Destroy(&FindObject("Right"));
  EXPECT_FALSE(arrow->Active());
}

TEST_F(IndicatorTest, ATargetGoesWithoutWhenThePoolMayNotGrow) {
  Drive("set ArrowObjectPool.willGrow false");
  // Left uses up what the pool holds, so Right must be left with an empty handle and not with an
  // arrow that another target still owns.
  Track("Left");
  EXPECT_FALSE(Track("Right").indicator);
}

TEST_F(IndicatorTest, ArrowsPointingTheSameWayLieSideBySideAndStayPutAsTheirTargetsSway) {
  const Handle<Indicator::Indicator> high = Track("High").indicator;
  // Measured before the second target is tracked, since the pair must then settle with its middle
  // on this very spot.
  const Vec2 alone = Vec2(high->transform().Position());
  const Handle<Indicator::Indicator> twin = Track("Twin").indicator;
  const float width = RectOf(high->object()).Size().x * high->transform().WorldScale().x;
  const auto position = [](const Indicator::Indicator& arrow) { return Vec2(arrow.transform().Position()); };
  EXPECT_GE(glm::distance(position(*high), position(*twin)), width);
  EXPECT_NEAR(glm::distance((position(*high) + position(*twin)) / 2.0f, alone), 0, 0.5) << "either side of one alone";
  EXPECT_NEAR(position(*twin).x, alone.x, 0.5) << "along the edge";

  Transform& sway = FindObject("Twin").transform();
  Vec2 before[] = {position(*high), position(*twin)};
  for (int frame = 0; frame < 8; ++frame) {
    // Moves the twin 0.1 above and below the other target in turn, so their order along the edge
    // flips each frame. If the arrows followed that flip they would change places, a jump of at
    // least one width, where less than a quarter is allowed.
    sway.SetPosition({-30, frame % 2 ? 20.1f : 19.9f, 10});
    Step();
    const Vec2 now[] = {position(*high), position(*twin)};
    for (int i = 0; i < 2; ++i) EXPECT_LT(glm::distance(now[i], before[i]), width / 4) << "frame " << frame;
    std::copy(std::begin(now), std::end(now), std::begin(before));
  }
}

/// How far apart two colours stand in lightness, from 1 (alike) to 21 (black on white).
float Contrast(Color a, Color b) {
  // Undoes the colour's gamma curve and weighs the channels by how bright they look. The added
  // 0.05 keeps the divisor above zero and sets the range: white gives 1.05 and black 0.05, a ratio
  // of 21.
  const auto lightness = [](Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b) + 0.05f;
  };
  return std::max(lightness(a), lightness(b)) / std::min(lightness(a), lightness(b));
}

TEST_F(IndicatorTest, TheTintedArrowLiesOnAPlateThatSetsItOffFromDarkAndLightScenes) {
  const Indicator::Target& left = Track("Left");
  const Image* plate = left.indicator->GetComponent<Image>();
  const Image* arrow = nullptr;
  for (const Image* image : left.indicator->object().GetComponentsInChildren<Image>()) {
    // Finds the arrow by its tint, so it stays null if no image took the colour, and equals the
    // plate if the tint landed there. The two assertions below stop the test in either case.
    if (image->color == left.targetColor) arrow = image;
  }
  ASSERT_TRUE(plate && arrow);
  ASSERT_NE(plate, arrow) << "the tint must leave the plate as it is";
  EXPECT_EQ(arrow->color, left.targetColor);
  // Contrast ignores alpha, so a plate that is nearly transparent would pass the ratios below
  // without this check.
  EXPECT_GE(plate->color.a, 0.75f);
  EXPECT_GE(Contrast(plate->color, arrow->color), 3) << "the arrow against its plate";
  EXPECT_GE(Contrast(plate->color, plate->borderColor), 7) << "the ring against the plate, for dark scenes";
  EXPECT_GT(plate->border, 0);
}

/// The arrows that the real game shows, through its own camera, on a phone's screen as its first level opens.
class ArrowsInPlayTest : public GameTest {
 protected:
  static constexpr Vec2 kScreen{1080, 1920};
  static constexpr Vec2 kCentre = kScreen / 2.0f;
  /// The edge that the arrows follow, 0.55 of the way out from the centre.
  static constexpr Vec2 kBounds = kCentre * 0.55f;

  // The screen size has to be set here, before SetUp starts to drive the game.
  ArrowsInPlayTest() { driver.options.runtime.screenSize = kScreen; }
  void SetUp() override {
    Drive("advance\nwait 0.5\nraise onIndicatorStatus true");
    // Frees the arrows of the level's own units first, so that none of them can push the arrows of
    // A and B along the edge.
    for (Indicator::Target* unit : FindAll<Indicator::Target>()) unit->Release();
    Load("A: {Target: {}}\nB: {Target: {}}");
  }

  /// Where a target off screen in the direction of this point of the edge stands, in front of the camera.
  static Vec3 Beyond(Vec2 edge) { return Vec3(kCentre + (edge - kCentre) * 3.0f, 10); }

  /// Tracks a target at each of these screen points for a frame, and checks that each arrow stands where the line from
  /// the centre toward its target leaves the edge, clear of the other.
  void ExpectArrowsOnTheLineToTheirTargets(const char* what, std::vector<Vec3> screenPoints) {
    std::vector<Indicator::Target*> targets;
    for (size_t i = 0; i < screenPoints.size(); ++i) {
      // There are two names only, so a call can take at most two points; a third would move B
      // again.
      auto& target = Get<Indicator::Target>(i == 0 ? "A" : "B");
      target.transform().SetPosition(Camera::Main()->ScreenToWorld(screenPoints[i]));
      target.Setup(&target.transform());
      targets.push_back(&target);
    }
    Step();
    std::vector<Rect> shown;
    float width = 0;
    for (const Indicator::Target* target : targets) {
      // The camera follows the player, so the target is where the camera sees it now.
      const Vec3 seen = Camera::Main()->WorldToScreen(target->transform().Position());
      const Vec2 rule =
          Indicator::OffScreenIndicatorCore::GetArrowIndicatorPositionAndAngle(seen, kCentre, kBounds).position;
      // A failed assertion leaves this function at once, so the release at its end is then
      // skipped.
      ASSERT_TRUE(target->indicator && target->indicator->Active()) << what;
      const RectTransform& arrow = RectOf(target->indicator->object());
      shown.push_back(arrow.ScreenRect());
      width = arrow.Size().x * arrow.transform().WorldScale().x;
      EXPECT_NEAR(glm::distance(shown.back().Center(), rule), 0, 0.5)
          << what << ": the arrow is at " << shown.back().Center().x << ", " << shown.back().Center().y << ", not "
          << rule.x << ", " << rule.y;
    }
    if (shown.size() == 2) {
      EXPECT_GE(glm::distance(shown[0].Center(), shown[1].Center()), width) << what << ": the arrows overlap";
    }
    // Gives the arrows back and lets a frame pass, so that the next call starts with an empty
    // edge.
    for (Indicator::Target* target : targets) target->Release();
    Step();
  }
};

TEST_F(ArrowsInPlayTest, AnArrowStandsOnTheLineToItsTargetOnEveryEdgeAndEitherSideOfEveryCorner) {
  const Vec2 low = kCentre - kBounds, high = kCentre + kBounds;
  // Beyond puts the target three times as far out as the edge point. For "right", (837, 1100)
  // becomes (1431, 1380), outside the 1080 wide screen and on the same line from the centre, so
  // the arrow belongs on (837, 1100) again.
  for (const auto& [what, edge] : std::initializer_list<std::pair<const char*, Vec2>>{
           {"right", {high.x, 1100}}, {"top", {700, high.y}}, {"left", {low.x, 800}}, {"bottom", {450, low.y}}}) {
    ExpectArrowsOnTheLineToTheirTargets(what, {Beyond(edge)});
  }
  // Seen from the centre this is 1000 right and 500 down. Being behind the camera turns it round
  // to the left and up, so the arrow belongs on the left edge near (243, 1108.5).
  ExpectArrowsOnTheLineToTheirTargets("behind, to the right of the centre", {{1540, 460, -10}});

  // Along the edge, each is 90 px from the corner: further apart than the arrows must keep, and so left in place.
  const float along = 90;
  const struct {
    const char* what;
    // The two directions lead away from the corner along its two edges. For the top left, (243,
    // 1488), they give (243, 1398) and (333, 1488).
    Vec2 corner, first, second;
  } corners[] = {
      {"top left", {low.x, high.y}, {0, -1}, {1, 0}},
      {"top right", high, {-1, 0}, {0, -1}},
      {"bottom left", low, {1, 0}, {0, 1}},
      {"bottom right", {high.x, low.y}, {0, 1}, {-1, 0}},
  };
  for (const auto& [what, corner, first, second] : corners) {
    ExpectArrowsOnTheLineToTheirTargets(what, {Beyond(corner + first * along), Beyond(corner + second * along)});
  }
}

class ChapterMapTest : public EngineTest {
 protected:
  ChapterMapTest() : ChapterMapTest("") {}
  /// `chapters` is a content file of further assets.
  explicit ChapterMapTest(std::string chapters) {
    // Has to come before the Load below, and so the further chapters are handed to the constructor
    // and not added by the derived class afterwards.
    if (!chapters.empty()) AddFile("chapters.yaml", std::move(chapters));
    Load(R"(
Settings: {use: systems/settings}
Menu:
  Canvas: {}
  MainMenuChapterManager:
    {onChapterParent: self, chapterText: Title, levelText: Mission, active: true, onMapChapterDraw: Done.SetActive(true)}
  children: {Title: {Text: {}}, Mission: {Text: {}}, Done: {active: false}})");
  }
  // Announces the chapter and mission first, and then raises the menu's ready event, which starts
  // the drawing. Done is switched off in between, because an earlier drawing may have left it on;
  // after that only onMapChapterDraw switches it on again. Missions count from 0, so 1 reads as
  // "MISSION 2".
  ChapterMap::MapChapterDrawer* Show(ChapterDataSO* chapter, int mission) {
    GetAsset<ChapterDataIntEventChannelSO>("onChapterDataMissionShow").RaiseEvent(chapter, mission);
    FindObject("Done").SetActive(false);
    Drive("raise onMainMenuReady");
    return &Get<ChapterMap::MapChapterDrawer>();
  }
  std::vector<float> FillsOf(const char* leg) {
    std::vector<float> fills;
    for (const auto& line : Get<ChapterMap::LinesHandler>(leg).Lines()) fills.push_back(line->front->FillAmount());
    return fills;
  }
  bool IsDone() { return FindObject("Done").IsActiveSelf(); }
};

TEST_F(ChapterMapTest, DrawsTheCurrentPathASegmentAtATime) {
  auto& chapter = GetAsset<ChapterDataSO>("saltHarbour");
  const Handle<ChapterMap::MapChapterDrawer> map = Show(&chapter, 1);
  EXPECT_EQ(Get<Text>("Mission").text, "MISSION 2");
  EXPECT_EQ(Get<Text>("Title").text, "SALT HARBOUR:");

  // The current path takes 2 s for its four lines, 0.5 s each. At 0.75 s the first is full and the
  // second half drawn, the leg before it is full from the start, and the leg after it stays empty.
  RunFor(0.75);
  EXPECT_THAT(FillsOf("Leg1"), ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(FillsOf("Leg2"), ElementsAre(1, ::testing::FloatNear(0.5, 0.1), 0, 0));
  EXPECT_THAT(FillsOf("Leg3"), ElementsAre(0, 0, 0, 0));
  EXPECT_FALSE(IsDone());
  RunFor(1.35);
  EXPECT_TRUE(IsDone());
  EXPECT_EQ(TheDevice().haptics.playCount, 4);

  // The same chapter keeps its map object, while another chapter replaces it, which empties the
  // handle.
  EXPECT_EQ(Show(&chapter, 2), map);
  Show(&GetAsset<ChapterDataSO>("frostOutpost"), 0);
  EXPECT_FALSE(map);
}

TEST_F(ChapterMapTest, ADrawingThatWasCutShortDoesNotSpoilTheNext) {
  auto& chapter = GetAsset<ChapterDataSO>("saltHarbour");
  Show(&chapter, 1);
  // Halfway through, the drawing starts again. Left running, the first one would report its end 1
  // s into the second, so Done must still be off at 1.5 s and come on only after the full 2 s.
  RunFor(1);
  Show(&chapter, 1);
  RunFor(1.5);
  EXPECT_FALSE(IsDone());
  RunFor(0.6);
  EXPECT_TRUE(IsDone());
}

// A node too many would leave the menu's buttons dead.
TEST_F(ChapterMapTest, EveryChaptersMapHasOneNodeForEachMission) {
  for (ChapterDataSO* chapter : Assets::All<ChapterDataSO>()) {
    EXPECT_EQ(Show(chapter, 0)->NodeCount(), chapter->LevelCount()) << chapter->Name();
  }
}

// The outpost's map has four nodes.
class MisfitChapterTest : public ChapterMapTest {
 protected:
  // One chapter has a mission fewer than the four nodes of its map, the other a mission more.
  MisfitChapterTest()
      : ChapterMapTest(R"(
shortChapter: !ChapterDataSO {chapterName: SHORT, chapterPrefab: menu/maps/outpost, levelDatas: [mission, mission, mission]}
longChapter: !ChapterDataSO
  chapterName: LONG
  chapterPrefab: menu/maps/outpost
  levelDatas: [mission, mission, mission, mission, bossMission])") {}
};

TEST_F(MisfitChapterTest, TheCheckRefusesAChapterWhoseMapDoesNotFitItsMissions) {
  EXPECT_THAT(PerRun<ContentLibrary>().CheckAll().errors,
              ::testing::IsSupersetOf({
                  ::testing::HasSubstr("shortChapter: levelDatas: expected one mission for each node of its map "
                                       "menu/maps/outpost: 3 missions, 4 nodes"),
                  ::testing::HasSubstr("longChapter: levelDatas: expected one mission for each node of its map "
                                       "menu/maps/outpost: 5 missions, 4 nodes"),
              }));
}

TEST_F(MisfitChapterTest, TheMapStillFinishesItsDrawing) {
  const struct {
    const char* chapter;
    int mission;
    double seconds;  ///< The current node's path takes two.
  } cases[] = {{"shortChapter", 2, 2.1}, {"longChapter", 3, 2.1}, {"longChapter", 4, 0.1}};
  for (const auto& [chapter, mission, seconds] : cases) {
    Show(&GetAsset<ChapterDataSO>(chapter), mission);
    RunFor(seconds);
    EXPECT_TRUE(IsDone()) << chapter << " at mission " << mission;
  }
  // Three missions leave the fourth node and its leg without a use, so both are hidden while the
  // third node stays.
  Show(&GetAsset<ChapterDataSO>("shortChapter"), 0);
  RunFor(0.1);
  EXPECT_FALSE(FindObject("Node4").IsActiveSelf());
  EXPECT_FALSE(FindObject("Leg4").IsActiveSelf());
  EXPECT_TRUE(FindObject("Node3").IsActiveSelf());
}

}  // namespace
}  // namespace Trevanik

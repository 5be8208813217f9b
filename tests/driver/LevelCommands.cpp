#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "framework/chapters/LevelLoadController.h"
#include "game/economy/bounty/Bounty.h"
#include "game/level/flow/SceneSwitching.h"
#include "game/level/units/UnitChannels.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Widgets.h"

namespace Driving {
namespace {

using namespace Trevanik;
using namespace Trevanik::Kestrum;

/// The widgets that lead on toward a level, as `tap` names them. The first that is visible and uncovered is tapped, so
/// prompts come before the screens under them, and the way that costs nothing before any other.
constexpr const char* kWaysOn[] = {
    // Prompts and adverts.
    "Accept",
    "CloseAd",
    "Later",
    // The settings.
    "Resume",
    "Done",
    // The end of a level.
    "SkipItem",
    "NoThanks",
    "Continue",
    "Sums/Restart",
    // The main menu.
    "Collect",
    "Play",
    "HomeTab",
};
constexpr double kSecondsBetweenTaps = 0.3;
constexpr double kTimeLimit = 120;

/// Knows whether a level is ready and has not ended.
struct LevelWatch : Listener {
  LevelWatch() {
    Set<VoidEventChannelSO>("onLevelReady", true);
    Set<UnitEventChannelSO>("onPlayerRevived", true);
    Set<LevelLoadEventChannelSO>("onLevelLoad", false);
    for (const char* end : {"onLevelComplete", "onBountyLevelComplete", "onLevelFail", "onMainMenuLoad"}) {
      Set<VoidEventChannelSO>(end, false);
    }
    Listen(&ChannelNamed<VoidEventChannelSO>("onGamePause"), [this] { isPaused = true; });
    Listen(&ChannelNamed<VoidEventChannelSO>("onGameContinue"), [this] { isPaused = false; });
  }

  template <class Kind>
  void Set(const char* channel, bool playing) {
    Listen(ChannelNamed<Kind>(channel).onRaiseEvent, [this, playing] {
      isPlaying = playing;
      hasStartedUp |= playing;
    });
  }

  bool isPlaying = false;
  bool isPaused = false;
  bool hasStartedUp = false;
};

std::string ControlPaths() {
  std::string paths;
  for (const Widget& control : TappableControls()) paths += " " + control.object->Path();
  return paths;
}

void Advance(Driver& driver, Command& command) {
  const double deadline = Time::RealNow() + kTimeLimit;
  while (!driver.RunUntil(IsLevelInPlay, kSecondsBetweenTaps)) {
    if (Time::RealNow() > deadline) throw CommandError("nothing leads to a level among:" + ControlPaths());
    for (const char* widget : kWaysOn) {
      if (TryTap(driver, widget)) break;
    }
  }
  command.answer["level"] = ChannelNamed<IntReturnEventChannelSO>("onLevelIndexRequested").RaiseEvent();
}

void AwaitIdleLoader(Driver& driver, Command& command) {
  if (!PerRun<LevelWatch>().hasStartedUp) Advance(driver, command);
  driver.RunUntil([] { return !FindFirst<Core::SceneLoaderController>()->IsLoading(); }, kTimeLimit);
}

/// By index, or by the name of a level, which leaves the index as it is.
void JumpToLevel(Driver& driver, Command& command) {
  const std::string& wanted = command.Word(0);
  auto* named = Assets::Find<LevelSceneSO>(wanted);
  const std::optional<double> index = ParseDouble(wanted);
  if (!named && !index) throw FormError(fmt::format("there is no level called {}", wanted));
  AwaitIdleLoader(driver, command);
  if (named) {
    ChannelNamed<LevelLoadEventChannelSO>("onLevelLoad").RaiseEvent(named, false, true);
  } else {
    auto* levels = FindFirst<LevelLoadController>();
    levels->UpdateIndex(static_cast<int>(command.Number(0, {0, std::numeric_limits<int>::max(), true})));
    levels->PlayInitialLevel();
  }
  Advance(driver, command);
}

/// Plays bounty level 1, 2 or 3, the number after "bounty" in its scene's name, as an easy bounty that is not on the
/// player's list.
void JumpToBounty(Driver& driver, Command& command) {
  constexpr std::string_view kPrefix = "bounty";
  AwaitIdleLoader(driver, command);
  std::vector<std::string_view> levels;
  for (Bounty::BountyDataSO* entry : Assets::All<Bounty::BountyDataSO>()) {
    const std::string_view place = entry->bountySceneSO->bountyLevelScene->Name();
    if (place == fmt::format("{}{}", kPrefix, command.Word(0))) {
      ChannelNamed<Bounty::BountyEventChannelSO>("onPlayBountyLevel")
          .RaiseEvent(std::make_shared<Bounty::Bounty>(false, entry));
      return Advance(driver, command);
    }
    if (place.starts_with(kPrefix) && !Contains(levels, place.substr(kPrefix.size()))) {
      levels.push_back(place.substr(kPrefix.size()));
    }
  }
  throw CommandError(
      fmt::format("there is no bounty level {}; there are {}", command.Word(0), fmt::join(levels, ", ")));
}

}  // namespace

bool IsLevelInPlay() { return PerRun<LevelWatch>().isPlaying && !PerRun<LevelWatch>().isPaused; }

void AddLevelCommands(Driver& driver) {
  driver.onLaunch.Add(&driver, [] { PerRun<LevelWatch>(); });
  driver.AddCommand("advance", Advance);
  driver.AddCommand("bounty", JumpToBounty);
  driver.AddCommand("level", JumpToLevel);
}

}  // namespace Driving

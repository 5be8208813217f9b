#include <fstream>

#include "engine/core/Random.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Widgets.h"

namespace Driving {
namespace {

constexpr int kFirstFinger = 1;  ///< The bot has finger 0.
constexpr int kSecondFinger = 2;
constexpr int kHighestLevel = 30;
constexpr int kDaySeconds = 24 * 3600;

/// What the game is right to log while an outside SDK is failing, or so slow that a module stops waiting for it.
constexpr const char* kProvokedErrors[] = {"Failed: ",
                                           "FailedToDisplay",
                                           "[ErrorInfo code",
                                           "Service initialization failed",
                                           "ErrorRequestingFlow",
                                           "ErrorLaunchingFlow",
                                           "Timeout: no result in"};

/// Does at random what a careless player and an unreliable phone might. Each deed is a few script lines, so that the
/// transcript of a run replays it under the same seed.
class Monkey : public Listener {
 public:
  Monkey(Driver& driver, const std::string& transcriptPath)
      : _driver(driver), _random(driver.options.runtime.seed), _transcript(WrittenPath(transcriptPath)) {
    if (!_transcript) throw CommandError("cannot write " + transcriptPath);
    Listen(driver.onStepped, [this] { seconds += Time::UnscaledDelta(); });
    for (const char* error : kProvokedErrors) Do("tolerate error \"{}\"", error);
    ChooseHabits();
  }

  void Act() { std::invoke(_habits[_random.Range(0, Count(_habits))], this); }
  /// Puts the phone right, and fails unless a level can still be reached and played to its end.
  void Recover();

  double seconds = 0;
  OrderedMap<std::string, int> counts;  ///< Of each command given.
  int highestLevel = 0;                 ///< That an `advance` reached.

 private:
  using Deed = void (Monkey::*)();

  void ChooseHabits();
  void TapControl();
  void TapRepeatedly();
  void TapTwoAtOnce();
  void TapAnywhere() { Tap(Anywhere()); }
  void Drag();
  void Wait() { Do("wait {:.2f}", _random.Range(0.0f, OneIn(5) ? 6.0f : 0.7f)); }
  void PlayAWhile();
  void FinishLevel();
  void GetShot();
  void BrowseMenu();
  void JumpToLevel();
  void FindMoney();
  void Pause();
  void SwitchNetwork() { Do("network {}", OneIn(3) ? "off" : "on"); }
  void MoveClock();
  void UpsetAnSdk();
  void Restart();

  void Tap(Vec2 at);
  void Touch(const char* verb, Vec2 at, int finger) { Do("{} {:.0f} {:.0f} {}", verb, at.x, at.y, finger); }
  /// A whole pixel of the screen, which ends a pixel short of its size.
  Vec2 Anywhere() {
    const Vec2 picked{_random.Range(0.0f, ScreenSize().x), _random.Range(0.0f, ScreenSize().y)};
    return glm::min(glm::floor(picked), ScreenSize() - Vec2(1));
  }
  Vec2 OnAControl() { return OnOneOf(TappableControls()); }
  Vec2 OnOneOf(const std::vector<Widget>& controls);
  bool OneIn(int chances) { return _random.Range(0, chances) == 0; }
  const char* OneOf(std::initializer_list<const char*> words) { return words.begin()[_random.Range(0, Count(words))]; }

  template <class... Args>
  Value Do(fmt::format_string<Args...> format, Args&&... args) {
    return Run(fmt::format(format, std::forward<Args>(args)...));
  }
  Value Run(const std::string& line);

  Driver& _driver;
  RandomStream _random;
  std::ofstream _transcript;
  std::vector<Deed> _habits;
};

/// Each deed is left out, usual or frequent, so that different seeds get far down different roads.
void Monkey::ChooseHabits() {
  constexpr std::pair<int, Deed> kWeightedDeeds[] = {
      {10, &Monkey::TapRepeatedly}, {12, &Monkey::TapTwoAtOnce}, {12, &Monkey::TapAnywhere}, {20, &Monkey::Drag},
      {10, &Monkey::PlayAWhile},    {3, &Monkey::FinishLevel},   {2, &Monkey::GetShot},      {6, &Monkey::BrowseMenu},
      {2, &Monkey::JumpToLevel},    {2, &Monkey::FindMoney},     {4, &Monkey::Pause},        {3, &Monkey::MoveClock},
      {3, &Monkey::SwitchNetwork},  {3, &Monkey::UpsetAnSdk},    {1, &Monkey::Restart},
  };
  constexpr int kFactors[] = {0, 1, 1, 5};
  _habits.assign(60, &Monkey::TapControl);
  _habits.insert(_habits.end(), 30, &Monkey::Wait);
  for (const auto& [weight, deed] : kWeightedDeeds) {
    _habits.insert(_habits.end(), weight * kFactors[_random.Range(0, Count(kFactors))], deed);
  }
}

void Monkey::Recover() {
  Do("network on");
  Do("sdk-script clear");
  FinishLevel();
  Do("advance");
}

void Monkey::TapControl() {
  Tap(OnAControl());
  if (!OneIn(3)) Do("wait {:.2f}", _random.Range(0.0f, 0.6f));
}

void Monkey::TapRepeatedly() {
  const Vec2 at = OnAControl();
  for (int taps = _random.Range(2, 6); taps > 0; --taps) Tap(at);
}

/// The second finger stays down while whatever the first has started takes its course.
void Monkey::TapTwoAtOnce() {
  Touch("down", OnAControl(), kSecondFinger);
  Tap(OnAControl());
  if (OneIn(2)) Wait();
  Do("up {}", kSecondFinger);
}

void Monkey::Drag() {
  const Vec2 from = OneIn(2) ? OnAControl() : Anywhere();
  const Vec2 to = Anywhere();
  const int moves = _random.Range(1, 20);
  Touch("down", from, kFirstFinger);
  for (int i = 1; i <= moves; ++i) Touch("move", glm::mix(from, to, static_cast<float>(i) / moves), kFirstFinger);
  if (OneIn(3)) Wait();
  if (OneIn(20)) Pause();
  Do("up {}", kFirstFinger);
}

void Monkey::PlayAWhile() {
  if (!IsLevelInPlay()) return;
  const char* style = OneOf({"skilled", "casual", "exposed"});
  Do("play {} {:.2f}", style, _random.Range(0.5f, 12.0f));
}

void Monkey::FinishLevel() {
  Do("advance");
  // A video's reward that comes very late waits over the fight to be collected.
  for (int spell = 0; spell < 6; ++spell) {
    if (Do("play skilled 20")["outcome"] != Value("unfinished")) return;
    if (Do("try-tap Collect")["tapped"].AsBool() && !IsLevelInPlay()) return;
  }
  Do("play skilled");
}

void Monkey::GetShot() {
  if (IsLevelInPlay()) Do("play exposed 30");
}

void Monkey::BrowseMenu() {
  if (IsLevelInPlay() && Do("try-tap Hud/Settings")["tapped"].AsBool()) {
    Do("wait 0.5");
    Do("try-tap Quit");
    Do("wait 1.5");
  }
  for (int tabs = _random.Range(1, 4); tabs > 0; --tabs) {
    Do("try-tap {}", OneOf({"StoreTab", "ShopTab", "SeasonTab", "BountyTab"}));
    Wait();
    for (int deeds = _random.Range(2, 12); deeds > 0; --deeds) {
      if (OneIn(5)) Drag();
      Tap(OnOneOf(PageControls()));
      Wait();
    }
  }
}

void Monkey::JumpToLevel() {
  Do("advance");
  if (OneIn(4)) return void(Do("bounty {}", _random.Range(1, 4)));
  Do("level {}", _random.Range(0, kHighestLevel + 1));
}

void Monkey::FindMoney() { Do("earn {}", _random.Range(1, 4000)); }

void Monkey::Pause() {
  Do("pause");
  if (OneIn(2)) MoveClock();
  Do("resume");
}

void Monkey::MoveClock() {
  const int reach = OneIn(2) ? 3600 : OneIn(4) ? 400 * kDaySeconds : 3 * kDaySeconds;
  Do("clock {:+}", _random.Range(-reach / 2, reach));
}

void Monkey::UpsetAnSdk() {
  if (OneIn(3)) return void(Do("sdk-script clear"));
  const char* call = OneOf({"max", "max", "max.loadRewarded", "max.showRewarded", "max.reward", "max.showInterstitial",
                            "max.loadBanner", "review"});
  Do("sdk-script {} {}", call, OneOf({"fail", "fail", "delay 3", "delay 40"}));
}

void Monkey::Restart() {
  do {
    Do("{}", OneOf({"relaunch", "kill"}));
    Wait();
  } while (OneIn(4));
}

void Monkey::Tap(Vec2 at) {
  Touch("down", at, kFirstFinger);
  Do("up {}", kFirstFinger);
}

Vec2 Monkey::OnOneOf(const std::vector<Widget>& controls) {
  return controls.empty() ? Anywhere() : controls[_random.Range(0, Count(controls))].rect.Center();
}

Value Monkey::Run(const std::string& line) {
  _transcript << line << std::endl;
  Value answer = _driver.Run(line);
  if (!answer["ok"].AsBool()) {
    throw CommandError(fmt::format("after {:.0f} s, at `{}`: {}", seconds, line, answer["error"].AsString()));
  }
  ++counts[answer["cmd"].AsString()];
  if (answer["cmd"] == Value("advance")) highestLevel = std::max(highestLevel, answer["level"].AsInt());
  return answer;
}

}  // namespace

/// `monkey SECONDS [TRANSCRIPT]`
void AddMonkeyCommand(Driver& driver) {
  driver.AddCommand("monkey", [](Driver& running, Command& command) {
    Monkey monkey(running, command.Word(1, "/dev/null"));
    // A day at most, as a soak's runs are ten minutes. The deed under way when the time is up is finished, and the
    // recovery, which plays a level, comes on top.
    const double seconds = command.Number(0, {0, 86400});
    while (monkey.seconds < seconds) monkey.Act();
    const double careless = monkey.seconds;
    monkey.Recover();
    command.answer["seconds"] = careless;
    command.answer["recovery_seconds"] = monkey.seconds - careless;
    command.answer["highest_level"] = monkey.highestLevel;
    for (const auto& [name, count] : monkey.counts) command.answer[name] = count;
  });
}

}  // namespace Driving

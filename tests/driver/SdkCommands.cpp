#include "sdk/backends/local/LocalSdk.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

using namespace OrvalleGames::Backends;

/// What outlasts a run of the game.
struct SdkState {
  Value::List calls;
  std::map<std::string, SdkRule> rules;
};

/// `sdk [PREFIX]`: the calls since the last `sdk`, or those of them whose "sdk.call" starts so. The others are kept
/// for the next.
void ListCalls(SdkState& state, Command& command) {
  Value::List calls;
  std::erase_if(state.calls, [&, prefix = command.Word(0, "")](const Value& call) {
    const bool isShown = (call["sdk"].AsString() + "." + call["call"].AsString()).starts_with(prefix);
    if (isShown) calls.push_back(call);
    return isShown;
  });
  command.answer["count"] = Count(calls);
  command.answer["calls"] = std::move(calls);
}

SdkRule ReadRule(const Command& command) {
  using enum SdkRule::Outcome;
  const OrderedMap<std::string, SdkRule::Outcome> outcomes{
      {"ok", Success}, {"fail", Failure}, {"silent", Silence}, {"throw", Exception}};
  SdkRule rule;
  for (size_t i = 1; i < command.words.size() && rule.value.IsNone(); ++i) {
    const std::string& word = command.Word(i);
    if (outcomes.Contains(word)) {
      rule.outcome = outcomes.GetOr(word);
    } else if (word == "delay") {
      rule.delay = command.Number(++i);
    } else if (word == "value") {
      rule.value = command.Rest(i + 1);
    } else {
      throw CommandError("expected ok, fail, silent, throw, delay S, value V or send V");
    }
  }
  return rule;
}

/// `sdk-script SDK[.CALL] [ok|fail|silent|throw] [delay S] [value V]`, `sdk-script SDK.NAME send V`, `sdk-script
/// clear`.
void Script(SdkState& state, Driver& driver, Command& command) {
  const std::string& target = command.Word(0);
  if (target == "clear") {
    state.rules.clear();
  } else if (command.Word(1) != "send") {
    state.rules[target] = ReadRule(command);
  } else {
    return PerRun<SdkScript>().onSend.Raise(target, command.words.size() > 2 ? command.Rest(2) : Value());
  }
  if (driver.IsRunning()) PerRun<SdkScript>().rules = state.rules;
}

void SetNetwork(Driver& driver, Command& command) {
  using enum Platform::Reachability;
  const bool isOn = command.Word(0) == "on";
  if (!isOn && command.Word(0) != "off") throw CommandError("expected on or off");
  driver.device->SetReachability(isOn ? LocalNetwork : NotReachable);
  // What being offline is bound to log, for as long as it lasts.
  for (const char* error : {"App is offline", "Reason: No internet", "LoadFailed: ", "message: No network"}) {
    isOn ? driver.StopTolerating(error) : driver.TolerateError(error, Driver::Span::Script);
  }
}

void MoveClock(Driver& driver, Command& command) {
  driver.device->calendar.Advance(TimeSpan::FromSeconds(command.Number(0)));
  command.answer["now"] = driver.device->LocalNow();
}

}  // namespace

void AddSdkCommands(Driver& driver) {
  // Logged as an error, though a win within the interstitial's cap is ordinary play.
  driver.TolerateError("Can't show interstitial. Wait");
  const auto state = std::make_shared<SdkState>();
  driver.onLaunch.Add(&driver, [state] {
    PerRun<SdkScript>().rules = state->rules;
    PerRun<SdkJournal>().onRecorded.Add(state.get(), [state](const Value& call) { state->calls.push_back(call); });
  });
  driver.AddCommand("sdk", [state](Driver&, Command& command) { ListCalls(*state, command); });
  const Driver::Handler script = [state](Driver& running, Command& command) { Script(*state, running, command); };
  driver.AddCommand("sdk-script", script, false);
  driver.AddCommand("network", SetNetwork, false);
  driver.AddCommand("clock", MoveClock, false);
}

}  // namespace Driving

#include <ranges>
#include <utility>

#include "engine/serialization/Json.h"
#include "platform/Locale.h"
#include "sdk/backends/local/LocalSdk.h"
#include "sdk/core/Managers.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

using namespace OrvalleGames::Backends;

/// What outlasts a run of the game.
struct SdkState {
  Value::List calls;
  std::map<std::string, SdkRule> rules;
};

/// `sdk [PREFIX [NAME]]`: the calls since the last `sdk`, or those of them whose "sdk.call" starts so and, with a NAME,
/// whose "name" argument is that, such as an analytics event's. The others are kept for the next. A prefix that no
/// SDK's calls can start with is refused, naming the SDKs, or naming its SDK's calls when the part after the dot fits
/// none of them, rather than answer none, which a check that none came holds.
void ListCalls(SdkState& state, Command& command) {
  const std::string prefix = command.Word(0, "");
  const size_t dot = prefix.find('.');
  const std::vector<LocalBackend>& sdks = LocalBackends();
  const auto own = std::ranges::find(sdks, prefix.substr(0, dot), &SdkCalls::sdk);
  const bool fitsAnSdk =
      dot == prefix.npos ? std::ranges::any_of(sdks, [&](const SdkCalls& sdk) { return sdk.sdk.starts_with(prefix); })
                         : own != sdks.end();
  if (!fitsAnSdk) {
    throw CommandError(fmt::format("no SDK's calls start with {}; the SDKs are {}", prefix,
                                   fmt::join(sdks | std::views::transform(&SdkCalls::sdk), ", ")));
  }
  if (dot != prefix.npos) {
    // A back end journals only calls that a script decides, and of those not the ones that it declares it never does.
    const auto isJournalled = [](const ScriptableCall& call) { return call.isDecided && call.isJournalled; };
    auto names = own->calls | std::views::filter(isJournalled) | std::views::transform(&ScriptableCall::name);
    const std::string_view call = std::string_view(prefix).substr(dot + 1);
    if (std::ranges::none_of(names, [call](std::string_view name) { return name.starts_with(call); })) {
      throw CommandError(
          fmt::format("no call of {} starts with {}; its calls are {}", own->sdk, call, fmt::join(names, ", ")));
    }
  }
  Value::List calls;
  std::erase_if(state.calls, [&, name = command.Word(1, "")](const Value& call) {
    const bool isShown = (call["sdk"].AsString() + "." + call["call"].AsString()).starts_with(prefix) &&
                         (command.words.size() < 2 || call["args"]["name"] == Value(name));
    if (isShown) calls.push_back(call);
    return isShown;
  });
  command.answer["count"] = Count(calls);
  command.answer["calls"] = std::move(calls);
}

/// Refuses a value that the back end would not read as `form`, naming the form: `what` names the value.
void CheckForm(ScriptedForm form, const Value& value, std::string_view what) {
  switch (form) {
    case ScriptedForm::Any:
      return;
    case ScriptedForm::Number:
      if (!IsNumber(value))
        throw CommandError(fmt::format("{} is read as a number, and {} is not one", what, ToJson(value)));
      return;
    case ScriptedForm::WholeNumber:
      if (!IsWhole(value) || !std::in_range<int32_t>(value.AsInt64())) {
        throw CommandError(fmt::format("{} is read as a whole number, and {} is not one", what, ToJson(value)));
      }
      return;
    case ScriptedForm::Text:
      if (!value.If<std::string>())
        throw CommandError(fmt::format("{} is read as a text, and {} is not one", what, ToJson(value)));
  }
}

/// Refuses a target that names no back end or none of its calls, a map of a value that holds a key that the call does
/// not read, and a value, or an entry of a map, that the call would not read as what it reads it as.
void CheckTarget(const std::string& target, const Value& value, bool isSent) {
  const std::string_view sdk = std::string_view(target).substr(0, target.find('.'));
  const auto takes = [isSent](const ScriptableCall& call) { return isSent ? call.canBeSent : call.isDecided; };
  const std::vector<LocalBackend>& sdks = LocalBackends();
  const auto own = std::ranges::find(sdks, sdk, &SdkCalls::sdk);
  if (own == sdks.end()) {
    throw CommandError(fmt::format("there is no SDK {}; there are {}", sdk,
                                   fmt::join(sdks | std::views::transform(&SdkCalls::sdk), ", ")));
  }
  std::vector<std::string_view> calls;
  std::vector<ScriptedKey> keys;
  for (const ScriptableCall& call : own->calls | std::views::filter(takes)) {
    calls.push_back(call.name);
    for (const ScriptedKey& key : call.keys) {
      if (std::ranges::find(keys, key.name, &ScriptedKey::name) == keys.end()) keys.push_back(key);
    }
  }
  if (target != sdk) {
    const ScriptableCall* call = FindScriptableCall(target);
    if (!call || !takes(*call)) {
      throw CommandError(fmt::format("{} has no call {} that a script {}; it has {}", sdk,
                                     target.substr(sdk.size() + 1), isSent ? "sends" : "decides",
                                     calls.empty() ? "none" : fmt::format("{}", fmt::join(calls, ", "))));
    }
    keys.assign(call->keys.begin(), call->keys.end());
    if (!value.IsNone() && !value.If<Value::Map>()) CheckForm(call->form, value, "the value of " + target);
  }
  if (!value.If<Value::Map>()) return;
  if (keys.empty()) throw CommandError(fmt::format("the value of {} is not read as a map", target));
  for (const auto& [key, entry] : value.AsMap()) {
    const auto known = std::ranges::find(keys, key, &ScriptedKey::name);
    if (known == keys.end()) {
      throw CommandError(fmt::format("the value of {} holds no {}; it may hold {}", target, key,
                                     fmt::join(keys | std::views::transform(&ScriptedKey::name), ", ")));
    }
    CheckForm(known->form, entry, fmt::format("{} in the value of {}", key, target));
  }
}

/// `[ok|fail|silent|throw] [delay S] [value V]`, after the target, in that order as the form has them.
SdkRule ReadRule(const Command& command) {
  using enum SdkRule::Outcome;
  const OrderedMap<std::string, SdkRule::Outcome> outcomes{
      {"ok", Success}, {"fail", Failure}, {"silent", Silence}, {"throw", Exception}};
  SdkRule rule;
  size_t at = 1;
  if (outcomes.Contains(command.Word(at, ""))) rule.outcome = outcomes.GetOr(command.Word(at++));
  if (command.Word(at, "") == "delay") {
    rule.delay = command.Number(at + 1, kRunSeconds);
    at += 2;
  }
  if (command.Word(at, "") == "value") rule.value = command.Rest(at + 1);
  CheckTarget(command.Word(0), rule.value, false);
  return rule;
}

/// `sdk-script SDK[.CALL] [ok|fail|silent|throw] [delay S] [value V]`, `sdk-script SDK.NAME send V`, `sdk-script
/// clear`.
void Script(SdkState& state, Driver& driver, Command& command) {
  const std::string& target = command.Word(0);
  if (target == "clear") {
    state.rules.clear();
  } else if (command.Word(1, "") != "send") {
    state.rules[target] = ReadRule(command);
  } else {
    const Value value = command.Rest(2);
    CheckTarget(target, value, true);
    // What is sent goes to the running game.
    if (!driver.IsRunning()) driver.Boot();
    return PerRun<SdkScript>().onSend.Raise(target, value);
  }
  if (driver.IsRunning()) PerRun<SdkScript>().rules = state.rules;
}

/// Whether `network on` has come since `network off`, and the game may not have seen it yet.
struct NetworkState {
  bool isAwaited = false;
};

/// What being offline is bound to log is allowed until the game has seen the network back: until the end of a frame
/// after `network on` in which the game takes itself for online, or has not looked yet, and so will. A frame at least,
/// since what was asked while offline, such as an ad's load or a web request, fails in the frame after.
void SetNetwork(NetworkState& state, Driver& driver, Command& command) {
  using enum Platform::Reachability;
  const bool isOn = command.Word(0) == "on";
  if (!isOn && command.Word(0) != "off") throw CommandError("expected on or off");
  driver.device->SetReachability(isOn ? LocalNetwork : NotReachable);
  state.isAwaited = isOn;
  if (isOn) return;
  driver.StopTolerating(Driver::Span::Offline);
  for (const char* error : {"App is offline", "Reason: No internet", "LoadFailed: ", "message: No network"}) {
    driver.TolerateError(error, Driver::Span::Offline);
  }
}

void EndOfflineOnceSeen(NetworkState& state, Driver& driver) {
  using OrvalleGames::Drimble::Managers::InternetConnectionManager;
  if (!state.isAwaited || InternetConnectionManager::KnownReachability() == Platform::Reachability::NotReachable) {
    return;
  }
  state.isAwaited = false;
  driver.StopTolerating(Driver::Span::Offline);
}

/// The seconds that the calendar may move on, or back, and still read within the years 1 to 9999, which a date's four
/// digits hold.
Range WithinYears(const Platform::Device& device, bool isSigned) {
  constexpr auto kTicksPerSecond = static_cast<double>(TimeSpan::kTicksPerSecond);
  const auto [earliest, latest] = std::minmax({device.UtcNow().ticks, device.LocalNow().ticks});
  const double back = isSigned ? std::ceil(-static_cast<double>(earliest) / kTicksPerSecond) : 0;
  return {back, std::floor(static_cast<double>(Platform::DateTime::kYear10000Ticks - latest) / kTicksPerSecond) - 1,
          false, isSigned};
}

/// `clock +SECONDS|-SECONDS`: the calendar is set, and no time passes.
void MoveClock(Driver& driver, Command& command) {
  driver.device->calendar.Move(TimeSpan::FromSeconds(command.Number(0, WithinYears(*driver.device, true))));
  command.answer["now"] = driver.device->LocalNow();
}

/// `suspend SECONDS`: the machine sleeps with the game open. The calendar and the time since boot move on, and no frame
/// runs.
void Suspend(Driver& driver, Command& command) {
  driver.device->calendar.Advance(TimeSpan::FromSeconds(command.Number(0, WithinYears(*driver.device, false))));
  command.answer["now"] = driver.device->LocalNow();
}

/// `remote KEY VALUE`: the stand-in for the remote-configuration servers serves the value from its next fetch, as the
/// game starts. What the data folder's file already holds stays.
void SetRemoteValue(Driver& driver, Command& command) {
  const std::filesystem::path path = driver.device->DataFolder() / "remote-config.json";
  const std::optional<std::string> text = Platform::ReadFile(path);
  Value values = Value::Map{};
  try {
    if (text) values = FromJson(*text);
  } catch (const ValueError&) {
    values = {};
  }
  if (!values.If<Value::Map>()) throw CommandError("remote-config.json holds no JSON object to add to");
  Value::Map map = values.AsMap();
  map[command.Word(0)] = command.Rest(1);
  driver.device->files.Write(path, ToJson(map));
  command.answer["value"] = map[command.Word(0)];
}

/// `locale NAME`, such as de_DE: what the system tells the game, its language ("de") and the locale of its numbers.
void SetLocale(Driver& driver, Command& command) {
  const std::string locale = Platform::PlainLocale(command.Word(0));
  const std::string language = locale.substr(0, locale.find('_'));
  const std::string region = language.size() < locale.size() ? locale.substr(language.size() + 1) : "";
  const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto isRegional = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  const bool isLocale = language.size() >= 2 && language.size() <= 3 && std::ranges::all_of(language, isLower) &&
                        region.size() <= 3 && std::ranges::all_of(region, isRegional) &&
                        region.empty() == (language.size() == locale.size());
  if (!isLocale) throw FormError(fmt::format("\"{}\" is not a locale such as de_DE or de", command.Word(0)));
  driver.device->info.language = language;
  driver.device->info.numericLocale = locale;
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
  const auto network = std::make_shared<NetworkState>();
  driver.AddCommand(
      "network", [network](Driver& running, Command& command) { SetNetwork(*network, running, command); }, false);
  driver.onStepped.Add(&driver, [network, &driver](double) { EndOfflineOnceSeen(*network, driver); });
  driver.AddCommand("clock", MoveClock, false);
  driver.AddCommand("suspend", Suspend);
  driver.AddCommand("remote", SetRemoteValue, false);
  driver.AddCommand("locale", SetLocale, false);
}

}  // namespace Driving

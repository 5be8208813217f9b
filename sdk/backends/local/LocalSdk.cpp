#include "sdk/backends/local/LocalSdk.h"

#include <thread>

#include "engine/serialization/Json.h"
#include "platform/Device.h"

namespace OrvalleGames::Backends {

void SdkJournal::Record(const std::string& sdk, const std::string& call, Value::Map arguments) {
  // To the millisecond, since calls a frame apart are to be told apart and put in order.
  const DateTime now = TheDevice().UtcNow();
  const int64_t milliseconds = now.ticks / (TimeSpan::kTicksPerSecond / 1000) % 1000;
  const Value entry = Value::Map{{"time", fmt::format("{}.{:03}", Platform::FormatDate(now), milliseconds)},
                                 {"sdk", sdk},
                                 {"call", call},
                                 {"args", std::move(arguments)}};
  Append(ToJson(entry) + "\n");
  onRecorded.Raise(entry);
}

void SdkJournal::Append(const std::string& line) {
  const std::filesystem::path path = TheDevice().DataFolder() / "sdk-journal.jsonl";
  uintmax_t size = 0;
  try {
    size = TheDevice().files.Append(path, line);
  } catch (const Platform::FileError& error) {
    // The game has no need of its journal, and plays on without: one line says what is missing from it.
    if (!std::exchange(_hasFailed, true))
      Log::Warning("Could not add a call to the SDK journal, which goes on without those that fail: {}", error.what());
    return;
  }
  if (size < kMaxBytes) return;
  std::error_code ignored;
  std::filesystem::rename(path, path.parent_path() / "sdk-journal.old.jsonl", ignored);
}

SdkRule SdkScript::RuleFor(const std::string& sdk, const std::string& call) const {
  auto rule = rules.find(sdk + "." + call);
  if (rule == rules.end()) rule = rules.find(sdk);
  return rule == rules.end() ? SdkRule{} : rule->second;
}

void LocalSdk::Record(const std::string& call, Value::Map arguments) const {
  PerRun<SdkJournal>().Record(_name, call, std::move(arguments));
  if (RuleFor(call).outcome == SdkRule::Outcome::Exception) {
    throw std::runtime_error(fmt::format("{}.{} threw as scripted", _name, call));
  }
}

void LocalSdk::Answer(const std::string& call, Thread thread, Reply reply, double usualDelay) {
  const SdkRule rule = RuleFor(call);
  if (rule.outcome == SdkRule::Outcome::Silence) return;
  const bool succeeded = rule.outcome == SdkRule::Outcome::Success;
  After(RealSeconds(static_cast<float>(rule.delay.value_or(usualDelay))), this,
        [thread, reply = std::move(reply), succeeded] { RunOn(thread, [&] { reply(succeeded); }); });
}

SdkRule LocalSdk::RuleFor(const std::string& call) const {
  // So that the names that scripts are checked against stay those that the back ends use.
  const ScriptableCall* decided = FindScriptableCall(_name + "." + call);
  if (!decided || !decided->isDecided) Log::Error("{}.{} is missing from the scriptable calls", _name, call);
  return PerRun<SdkScript>().RuleFor(_name, call);
}

const ScriptableCall* FindScriptableCall(std::string_view name) {
  const size_t unit = name.find('.', name.find('.') + 1);
  const std::string_view call = name.substr(0, unit);
  if (unit != name.npos && !call.starts_with("max.load") && !call.starts_with("max.show")) return nullptr;
  const auto found = std::ranges::find(ScriptableCalls(), call, &ScriptableCall::name);
  return found == ScriptableCalls().end() ? nullptr : &*found;
}

void LocalSdk::OnSend(const std::string& name, std::function<void(const Value&)> handler) {
  const ScriptableCall* sent = FindScriptableCall(_name + "." + name);
  if (!sent || !sent->canBeSent) Log::Error("{}.{} is missing from the scriptable calls as one sent", _name, name);
  Listen(PerRun<SdkScript>().onSend,
         [wanted = _name + "." + name, handler](const std::string& sent, const Value& value) {
           if (sent == wanted) handler(value);
         });
}

void LocalSdk::RunOn(Thread thread, const Action& action) {
  if (thread == Thread::Main) return action();
  std::thread([&] { Guarded(nullptr, action); }).join();
}

}  // namespace OrvalleGames::Backends

/*
 * Writes each call to a local back end into a journal and answers it as a test's script decides. A
 * call passes through SdkStandIn::Record, which journals it and may throw, and its reply through
 * Answer, which looks up a rule and schedules the callback. The journal and the script are PerRun
 * states shared by the back ends. A rule is read when the call is made or answered, so one added
 * while a reply is pending does not change that reply.
 */
#include "sdk/backends/local/LocalSdk.h"

#include <thread>

#include "engine/serialization/Json.h"
#include "platform/Device.h"

namespace OrvalleGames::Backends {

void SdkJournal::Record(const std::string& sdk, const std::string& call, Value::Map arguments) {
  // To the millisecond, since calls a frame apart are to be told apart and put in order.
  const Value entry = Value::Map{{"time", Platform::FormatMilliseconds(TheDevice().UtcNow())},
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
  // The line that brings the file to 524288 bytes is still written to it, and the next one starts
  // a new file. If the rename fails, the journal grows on and each later line tries again.
  if (size < kMaxBytes) return;
  std::error_code ignored;
  std::filesystem::rename(path, path.parent_path() / "sdk-journal.old.jsonl", ignored);
}

// For max, loadBanner and banner-fast this tries "max.loadBanner.banner-fast", then
// "max.loadBanner", then "max". The first found is taken whole: a unit's rule without a delay does
// not borrow the call's.
SdkRule SdkScript::RuleFor(std::string_view sdk, std::string_view call, std::string_view unit) const {
  auto rule = unit.empty() ? rules.end() : rules.find(fmt::format("{}.{}.{}", sdk, call, unit));
  if (rule == rules.end()) rule = rules.find(fmt::format("{}.{}", sdk, call));
  if (rule == rules.end()) rule = rules.find(std::string(sdk));
  return rule == rules.end() ? SdkRule{} : rule->second;
}

const ScriptableCall* FindScriptableCall(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == name.npos) return nullptr;
  const size_t unit = name.find('.', dot + 1);
  for (const SdkCalls& sdk : LocalBackends()) {
    if (sdk.sdk != name.substr(0, dot)) continue;
    // In "max.loadBanner.banner-fast" the dots are at 3 and 14, so 10 characters from 4 give
    // "loadBanner". Without a second dot, npos takes the rest.
    const ScriptableCall* call = sdk.Find(name.substr(dot + 1, unit == name.npos ? unit : unit - dot - 1));
    return call && (unit == name.npos || call->isPerUnit) ? call : nullptr;
  }
  return nullptr;
}

void ThrowUndeclaredCall(std::string_view sdk, std::string_view name, bool isSent) {
  throw std::logic_error(fmt::format("{}.{} is not among the calls that its back end declares as {}", sdk, name,
                                     isSent ? "sent by a script" : "decided by a script"));
}

void ThrowUnjournalledCall(std::string_view sdk, std::string_view name) {
  throw std::logic_error(fmt::format("{}.{} is journalled, though its back end declares that it never is", sdk, name));
}

void SdkStandIn::Record(std::string_view call, Value::Map arguments) const {
  PerRun<SdkJournal>().Record(_name, std::string(call), std::move(arguments));
  // Checked after journalling, so that a call that throws is in the journal too. No unit is
  // passed, so a unit's own Exception rule does not throw here but makes Answer reply with
  // failure.
  if (RuleFor(call, {}).outcome == SdkRule::Outcome::Exception) {
    throw std::runtime_error(fmt::format("{}.{} threw as scripted", _name, call));
  }
}

void SdkStandIn::Answer(std::string_view call, std::string_view unit, Thread thread, Reply reply, double usualDelay) {
  const SdkRule rule = RuleFor(call, unit);
  if (rule.outcome == SdkRule::Outcome::Silence) return;
  const bool succeeded = rule.outcome == SdkRule::Outcome::Success;
  After(RealSeconds(static_cast<float>(rule.delay.value_or(usualDelay))), this,
        [thread, reply = std::move(reply), succeeded] { RunOn(thread, [&] { reply(succeeded); }); });
}

SdkRule SdkStandIn::RuleFor(std::string_view call, std::string_view unit) const {
  return PerRun<SdkScript>().RuleFor(_name, call, unit);
}

void SdkStandIn::OnSend(std::string_view name, std::function<void(const Value&)> handler) {
  Listen(PerRun<SdkScript>().onSend,
         [wanted = fmt::format("{}.{}", _name, name), handler](const std::string& sent, const Value& value) {
           if (sent == wanted) handler(value);
         });
}

void SdkStandIn::RunOn(Thread thread, const Action& action) {
  if (thread == Thread::Main) return action();
  // The join lets the thread use the caller's action by reference. An exception leaving the
  // thread's function would end the program, hence Guarded.
  std::thread([&] { Guarded(nullptr, action); }).join();
}

}  // namespace OrvalleGames::Backends

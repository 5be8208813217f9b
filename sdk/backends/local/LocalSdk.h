#pragma once

#include <map>

#include "sdk/backends/Backend.h"

namespace OrvalleGames::Backends {

/// Every call to a local back end, a line of JSON each in `sdk-journal.jsonl`. A PerRun state.
class SdkJournal {
 public:
  /// A full journal becomes `sdk-journal.old.jsonl`, in place of the last one.
  static constexpr uintmax_t kMaxBytes = 512 << 10;

  /// The caller masks secrets.
  void Record(const std::string& sdk, const std::string& call, Value::Map arguments);

  Event<const Value&> onRecorded;

 private:
  void Append(const std::string& line);

  bool _hasFailed = false;  ///< To write a line, in this run.
};

/// How a local back end treats a call.
struct SdkRule {
  enum class Outcome { Success, Failure, Silence, Exception };

  Outcome outcome = Outcome::Success;
  std::optional<double> delay;  ///< Real seconds, in place of the call's usual time.
  Value value;                  ///< For a call that answers with one: an id, a status, a revenue.
};

/// A name under which a script may decide how a local back end answers, "sdk.call": a call that it makes, or a moment
/// that is no call, such as "max.reward". A rule may also name a back end alone, for all of its calls.
struct ScriptableCall {
  std::string name;
  /// Those that a map given as its value may hold. Empty when its value, if it takes one, is a number, a text or a
  /// name.
  std::vector<std::string> keys;
  /// Whether a script may decide how it is answered, and whether it may send it unasked, as "adjust.deferredDeeplink".
  bool isDecided = true;
  bool canBeSent = false;
};

/// Every one of every local back end. A call that is made under a name that is not among them logs an error.
const std::vector<ScriptableCall>& ScriptableCalls();
/// The one of that name, "sdk.call"; a rule for one ad unit, "max.loadBanner.banner", is its call's. Null for none.
const ScriptableCall* FindScriptableCall(std::string_view name);

/// Lets a test decide how the local back ends behave. A PerRun state.
struct SdkScript {
  /// The rule for "sdk.call", or else for "sdk", or else success.
  SdkRule RuleFor(const std::string& sdk, const std::string& call) const;

  std::map<std::string, SdkRule> rules;
  /// Makes something happen unasked, such as "adjust.deeplink".
  Event<const std::string& /*name*/, const Value&> onSend;
};

/// The base of a back end that stands in for an outside SDK: it journals calls and answers them later, as scripted.
class LocalSdk : public Listener {
 protected:
  enum class Thread { Main, Other };
  using Reply = std::function<void(bool succeeded)>;

  static constexpr double kUsualDelay = 0.02;

  explicit LocalSdk(std::string name) : _name(std::move(name)) {}

  /// Journals a call, and throws when it is scripted to.
  void Record(const std::string& call, Value::Map arguments = {}) const;
  /// Replies in a later frame, unless the call is scripted to be silent.
  void Answer(const std::string& call, Thread thread, Reply reply, double usualDelay = kUsualDelay);
  SdkRule RuleFor(const std::string& call) const;
  /// Has the handler called for each send of that name.
  void OnSend(const std::string& name, std::function<void(const Value&)> handler);

  /// The main thread waits for the other, so that one seed and one input still give one run.
  static void RunOn(Thread thread, const Action& action);

 private:
  std::string _name;
};

}  // namespace OrvalleGames::Backends

#pragma once

#include <map>
#include <span>
#include <string_view>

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

/// What a local back end reads a scripted value as, or an entry of a map given as one: Any for one that it reads in
/// every form that it may have, such as a name or a text of any kind.
enum class ScriptedForm { Any, Number, WholeNumber, Text };

/// An entry that a map given as a scripted value may hold, and what the back end reads it as.
struct ScriptedKey {
  std::string_view name;
  ScriptedForm form = ScriptedForm::Any;
};

/// A name under which a script may decide how a local back end answers, after the back end's own ("logEvent" of
/// "firebase.logEvent"): a call that it makes, or a moment that is no call, such as "reward". Each back end declares
/// its own beside what it implements, and can name no other.
struct ScriptableCall {
  std::string_view name;
  /// Those that a map given as its value may hold. Empty when its value, if it takes one, is a number, a text or a
  /// name.
  std::span<const ScriptedKey> keys = {};
  /// What a value given otherwise than as a map is read as.
  ScriptedForm form = ScriptedForm::Any;
  /// Whether a script may decide how it is answered, and whether it may send it unasked, as "deferredDeeplink".
  bool isDecided = true;
  bool canBeSent = false;
  /// Whether a rule may name one ad unit after it, as "loadBanner.banner-fast", which comes before the call's own.
  bool isPerUnit = false;
  /// Whether the back end journals it as it is made: not a moment that is no call, such as "reward", nor what the back
  /// end only reads of a rule, such as "adid". Journalling one that is not is an error.
  bool isJournalled = true;
};

/// The same, for what a script decides and the back end never journals.
constexpr ScriptableCall Unjournalled(ScriptableCall call) {
  call.isJournalled = false;
  return call;
}

/// A local back end's name, as scripts and its journal give it, and the calls that it declares.
struct SdkCalls {
  std::string_view sdk;
  std::span<const ScriptableCall> calls;

  constexpr const ScriptableCall* Find(std::string_view name) const {
    for (const ScriptableCall& call : calls) {
      if (call.name == name) return &call;
    }
    return nullptr;
  }
};

/// A local back end: its name and the calls that it declares, and how the game installs it.
struct LocalBackend : SdkCalls {
  void (*install)();
};

/// Of `Local`, which stands in for `Interface`.
template <class Interface, class Local>
LocalBackend LocalBackendOf() {
  return {Local::kDeclared, [] { InstallBackend<Interface>(std::make_unique<Local>()); }};
}

/// Every local back end, in the order in which they are installed.
const std::vector<LocalBackend>& LocalBackends();
/// The one of that name, "sdk.call"; a rule for one ad unit, "max.loadBanner.banner", is its call's. Null for none.
const ScriptableCall* FindScriptableCall(std::string_view name);

/// Lets a test decide how the local back ends behave. A PerRun state.
struct SdkScript {
  /// The rule for "sdk.call.unit" when a unit is given, or else for "sdk.call", or else for "sdk", or else success.
  SdkRule RuleFor(std::string_view sdk, std::string_view call, std::string_view unit = {}) const;

  std::map<std::string, SdkRule> rules;
  /// Makes something happen unasked, such as "adjust.deeplink".
  Event<const std::string& /*name*/, const Value&> onSend;
};

/// For a call that a back end names and does not declare so. As the code compiles, it makes the name an error there.
[[noreturn]] void ThrowUndeclaredCall(std::string_view sdk, std::string_view name, bool isSent);
/// For a call that is journalled though its back end declares that it never is.
[[noreturn]] void ThrowUnjournalledCall(std::string_view sdk, std::string_view name);

/// What every back end that stands in for an outside SDK does: it journals calls and answers them later, as scripted.
/// A back end derives from LocalSdk, which names its calls.
class SdkStandIn : public Listener {
 protected:
  enum class Thread { Main, Other };
  using Reply = std::function<void(bool succeeded)>;

  static constexpr double kUsualDelay = 0.02;

  /// The main thread waits for the other, so that one seed and one input still give one run.
  static void RunOn(Thread thread, const Action& action);

 private:
  template <const SdkCalls&>
  friend class LocalSdk;

  explicit SdkStandIn(std::string_view name) : _name(name) {}

  void Record(std::string_view call, Value::Map arguments) const;
  void Answer(std::string_view call, std::string_view unit, Thread thread, Reply reply, double usualDelay);
  SdkRule RuleFor(std::string_view call, std::string_view unit) const;
  void OnSend(std::string_view name, std::function<void(const Value&)> handler);

  std::string _name;
};

/// The base of a back end that stands in for an outside SDK, and makes the calls that `kCalls` declares: a call named
/// in the code that it does not declare, or not as one that a script decides or sends, does not compile.
template <const SdkCalls& kCalls>
class LocalSdk : public SdkStandIn {
 public:
  /// What LocalBackendOf lists of it.
  static constexpr const SdkCalls& kDeclared = kCalls;

 protected:
  /// The name of one of its calls: one that a script decides, or one that it may send.
  template <bool kIsSent>
  class Name {
   public:
    consteval Name(const char* name) : _name(Declared(name)) {}
    /// Of a name put together as the program runs, such as a verb and an ad format; throws for one not declared.
    static Name Made(std::string_view name) {
      Name made;
      made._name = Declared(name);
      return made;
    }

    std::string_view operator*() const { return _name; }

   private:
    Name() = default;

    static constexpr std::string_view Declared(std::string_view name) {
      const ScriptableCall* call = kCalls.Find(name);
      if (!call || !(kIsSent ? call->canBeSent : call->isDecided)) ThrowUndeclaredCall(kCalls.sdk, name, kIsSent);
      return call->name;
    }

    std::string_view _name;
  };
  using Call = Name<false>;
  using Sent = Name<true>;

  LocalSdk() : SdkStandIn(kCalls.sdk) {}

  /// Journals a call, and throws when it is scripted to.
  void Record(Call call, Value::Map arguments = {}) const {
    if (!kCalls.Find(*call)->isJournalled) ThrowUnjournalledCall(kCalls.sdk, *call);
    SdkStandIn::Record(*call, std::move(arguments));
  }
  /// Replies in a later frame, unless the call is scripted to be silent. A unit's own rule comes before the call's.
  void Answer(Call call, Thread thread, Reply reply, double usualDelay = kUsualDelay, std::string_view unit = {}) {
    SdkStandIn::Answer(*call, unit, thread, std::move(reply), usualDelay);
  }
  SdkRule RuleFor(Call call, std::string_view unit = {}) const { return SdkStandIn::RuleFor(*call, unit); }
  /// Has the handler called for each send of that name.
  void OnSend(Sent name, std::function<void(const Value&)> handler) { SdkStandIn::OnSend(*name, std::move(handler)); }
};

}  // namespace OrvalleGames::Backends

#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentSource.h"
#include "engine/content/TypeRegistry.h"
#include "platform/Device.h"
#include "tests/driver/RaiseLog.h"

namespace Driving {

using namespace Engine;

/// Fails the command that throws it.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A command written in a form that it does not take; its answer adds the form that it does.
struct FormError : CommandError {
  using CommandError::CommandError;
};

/// The numbers that an argument may be: from `least` to `most`, both included.
struct Range {
  double least;
  double most;
  bool isWhole = false;
  /// Written with its sign, + or -, as a move by so much is.
  bool isSigned = false;
  /// Written after the number, as "%" is after a share.
  std::string_view unit;
};

/// What a command runs the game for, in real seconds: an hour at most, since a longer wait is a slip of the pen.
constexpr Range kRunSeconds{0, 3600};
/// A count, such as an amount of cash or of an item, that the game holds as an int.
constexpr Range kIntCount{1, std::numeric_limits<int>::max(), true};

/// How a value written for a part of an answer reads: as the type of the member that the part is of reads it, at the
/// keys from that member to the part.
struct ValueForm {
  decltype(Codec::written) written = nullptr;
  std::vector<std::string> keys;
};

/// A number as a script writes one: digits, with a point and more digits for a fraction, after a sign, + or -, where
/// its form has one. None for any other form, such as 1e2, 1. or .5, and for one too large to be finite.
std::optional<double> WrittenNumber(std::string_view word);

/// One line of a script, and the answer that is being put together for it.
struct Command {
  /// Arguments count from 0. These throw for one that is missing, unless there is a fallback, and for one whose quotes
  /// are amiss.
  const std::string& Word(size_t index) const;
  std::string Word(size_t index, std::string fallback) const;
  /// Throws for a word that is not a number in the range, saying the range, and for a + where the range has no sign.
  double Number(size_t index, const Range& range) const;
  double Number(size_t index, const Range& range, double fallback) const;
  /// The line from an argument to its end, read as YAML.
  Value Rest(size_t index) const;
  /// Written in double quotes, as a text is. Single quotes only keep a name with spaces in one word.
  bool IsQuoted(size_t index) const { return line[starts.at(index)] == '"'; }
  /// Takes the first argument off, as a command of two words, such as `save set`, does.
  void JoinName();

  std::string line;
  std::string name;
  std::vector<std::string> words;
  std::vector<std::string> faults;  ///< Of each word: empty, or what is amiss with its quotes.
  std::vector<size_t> starts;
  Value::Map answer;
  /// How the types of parts of the answer read a value written for them, by the keys that lead to each part, for
  /// `expect .KEY`; a part with none is read as YAML.
  std::map<std::vector<std::string>, ValueForm> answerForms;
};

struct DriverOptions {
  std::filesystem::path dataFolder;     ///< A fresh temporary one when empty.
  std::filesystem::path contentFolder;  ///< The game's own when empty. The test fixtures are added to either.
  RuntimeOptions runtime;
};

/// Runs the real game with no window, on simulated clocks, and plays script commands against it.
class Driver {
 public:
  using Handler = std::function<void(Driver&, Command&)>;

  explicit Driver(DriverOptions options);
  ~Driver();

  /// Runs one line and gives its answer, with "cmd" and "ok"; none for a blank line or a comment.
  Value Run(std::string_view line);
  /// Runs the lines of a script, the first numbered `firstLine` in `name`, and prints each answer, up to the first that
  /// fails; false when one does.
  bool RunLines(std::istream& script, const std::string& name, int firstLine = 1);
  /// Ends a script: stops the game, and prints what fails the script at its end, such as an expected error that never
  /// came; false when something does.
  bool EndScript();
  /// Unless `needsGame` is false, the game is launched ahead of the command when nothing is running.
  void AddCommand(const std::string& name, Handler handler, bool needsGame = true);

  std::vector<std::string> CommandNames() const;

  /// Starts a run with no scene.
  void Launch();
  /// Starts a run that keeps the content's faults, and checks all of it. The commands' own needs of the content are
  /// not met on this run, so that a fault that they would stumble on is listed like any other.
  ContentLibrary::Report CheckContent();
  /// Starts a run from the loading scene.
  void Boot();
  /// Ends the run: cleanly, or as a process that is killed.
  void Stop(bool cleanly);
  bool IsRunning() const { return _runtime != nullptr; }

  /// One frame of the target length. Throws CommandError when an unexpected error has been logged.
  void Step();
  void RunFor(double realSeconds);
  /// Steps until the condition holds; false when the time runs out first.
  bool RunUntil(const std::function<bool()>& condition, double realSeconds);

  /// How long an allowance for logged errors lasts.
  enum class Span {
    /// Until the outermost command that is running ends; for the whole script when none is.
    Command,
    Script,
    /// Until StopTolerating ends it: being offline is allowed until the game has seen the network back.
    Offline,
  };
  /// Tolerates logged errors that contain this text, for the whole script, and counts it as missing until one comes.
  void ExpectError(std::string text) { _expectedErrors.push_back({std::move(text), Span::Script, true, where}); }
  /// Counts a warning that contains this text as missing until one is logged, unless one has been since the last run
  /// ended.
  void ExpectWarning(std::string text);
  /// Tolerates logged errors that contain this text, which need not come.
  void TolerateError(std::string text, Span span = Span::Command);
  /// Tolerates logged errors that a test holds for their whole text, for as long as the outermost command runs; they
  /// need not come.
  void TolerateErrors(std::function<bool(std::string_view)> fits);
  /// Ends the tolerances of that span, and no other, such as a script's own of the same text.
  void StopTolerating(Span span);
  std::vector<std::string> TakeUnexpectedErrors() { return std::exchange(_unexpectedErrors, {}); }
  /// The expected errors and warnings that have not been logged.
  std::vector<std::string> MissingErrors() const;
  /// The same, each as a fault of the script line that expected it.
  std::vector<std::string> MissingErrorReports() const;
  /// Whether a command is running another one, as `fuzz` and `monkey` do.
  bool IsNested() const { return _depth > 1; }

  /// Prints a line of its own among the answers.
  std::function<void(const Value&)> print = [](const Value&) {};
  /// Raised for each run, before its first scene.
  Event<> onLaunch;
  /// Raised for each run from the loading scene, once that scene is in, before its first frame.
  Event<> onBooted;
  /// Raised after each frame with the milliseconds that it took.
  Event<double> onStepped;
  /// Asked by `stats` to add figures and start counting anew.
  Event<Value::Map&> onStats;
  /// Asked as a script ends to add what fails it there, such as frames that a film has yet to take.
  Event<Value::List&> onEnd;

  DriverOptions options;
  TypeRegistry types;
  ContentSource content;
  std::unique_ptr<Platform::Device> device;
  Value lastAnswer;                                               ///< Of the last command that was not `expect`.
  std::map<std::vector<std::string>, ValueForm> lastAnswerForms;  ///< Of the same.
  /// Holds the target rate, whatever the game sets, or lets the game's own rate back when it is reset.
  void HoldFrameRate(std::optional<int> rate);
  std::filesystem::path scriptFolder;  ///< What the files that a script names are relative to.
  /// The name of the game's save file, as the content that the driver reads gives it, once a command has asked.
  std::string saveFile;
  /// Where the line being run stands in its script, as "FILE:LINE"; errors start with it.
  std::string where;
  bool echoLog = true;
  std::vector<std::string> log;  ///< Kept only while it is not echoed.
  RaiseLog raises;

 private:
  struct ExpectedError {
    std::string text;
    Span span = Span::Script;
    bool mustBeSeen = false;
    std::string where;  ///< Of the line that expected it.
    bool wasSeen = false;
    /// An expected warning only counts as seen: warnings fail nothing.
    Log::Level level = Log::Level::Error;
    /// In the place of `text`, when set.
    std::function<bool(std::string_view)> fits;
  };
  struct Entry {
    Handler handler;
    bool needsGame;
  };

  void OnLog(Log::Level level, std::string_view text);
  void ThrowOnLoggedError();
  /// Leaves the calendar in the data folder as it moves, so that a driver that is killed leaves no moment earlier than
  /// the game has seen: a second ahead of the calendar, written again once the calendar is due to pass it in the next
  /// `ahead`, or has been set back from it.
  void KeepCalendar(Platform::TimeSpan ahead = {});

  std::map<std::string, Entry> _commands;
  std::vector<ExpectedError> _expectedErrors;
  std::vector<std::string> _unexpectedErrors;
  std::set<std::string, std::less<>> _loggedWarnings;  ///< Each text once, since the last run ended.
  int _depth = 0;                                      ///< Of commands that are running.
  std::optional<int> _heldFrameRate;
  /// The rate that the game last set while one was held, given back when the hold ends.
  std::optional<int> _gameFrameRate;
  std::filesystem::path _temporaryFolder;
  std::optional<Platform::DateTime> _keptCalendar;  ///< What the data folder holds.
  Log::Sink _previousSink;
  std::unique_ptr<Runtime> _runtime;
};

/// An answer as the driver prints it: each date as its text to the millisecond, as `expect` compares it.
Value Printed(const Value& answer);

/// What `--check-content` prints: each fault, then how many registered types no content uses, or each of them when
/// `listsUnused`. Gives the exit status: 1 when there is a fault.
int PrintContentCheck(const ContentLibrary::Report& report, bool listsUnused, std::ostream& out);

/// Throws CommandError for a channel that there is not, naming those with names near its.
[[noreturn]] void RefuseChannel(const std::string& name);

/// The channel of that name and kind; throws CommandError when there is none.
template <class Kind = Channel>
Kind& ChannelNamed(const std::string& name) {
  Kind* channel = Assets::Find<Kind>(name);
  if (!channel) RefuseChannel(name);
  return *channel;
}

}  // namespace Driving

#include "tests/driver/Driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <ranges>

#include "app/Game.h"
#include "engine/core/Text.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Help.h"
#include "tests/driver/Words.h"

namespace Driving {
namespace {

/// Splits a line into its words, up to a word that starts with `#`. A word in quotes, double or single, holds what is
/// between them, and ends with its closing quote. A word that leaves a quote open, or goes on after its closing quote,
/// is kept with a fault, which reading it throws: a value that is the rest of the line, as YAML, is read from the line
/// itself, quotes and all.
Command Parse(std::string_view line) {
  Command command;
  for (const Piece& piece : SplitOutside(line, " \t\r")) {
    if (piece.text.starts_with('#')) break;
    std::string word(piece.text);
    const char quote = word.front() == '"' || word.front() == '\'' ? word.front() : 0;
    std::string fault;
    if (!piece.isBalanced) {
      fault = fmt::format("a quote is not closed in {}", word);
    } else if (quote && word.find(quote, 1) != word.size() - 1) {
      fault = fmt::format("{} goes on after its closing quote", word);
    } else if (quote) {
      word = word.substr(1, word.size() - 2);
    }
    if (command.name.empty()) {
      command.name = std::move(word);
    } else {
      command.words.push_back(std::move(word));
      command.faults.push_back(std::move(fault));
      command.starts.push_back(piece.start);
    }
    command.line = line.substr(0, piece.start + piece.text.size());
  }
  return command;
}

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "kestrum-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

/// Where a run leaves the last moment of its calendar, in ticks, for the next run on the same data.
std::filesystem::path CalendarFileIn(const std::filesystem::path& dataFolder) { return dataFolder / "drive-calendar"; }

/// How far ahead of the calendar a running driver leaves it, so that it writes once a second of the calendar rather
/// than once a frame.
constexpr Platform::TimeSpan kCalendarLead = Platform::TimeSpan::FromSeconds(1);

/// The file is to outlive the driver's process, which a kill ends, not the machine: the moment is written over the last
/// in place, in one write of a fixed width, which a process cannot leave half done. A temporary file renamed over it,
/// and the syncs that the game's own writes wait for, would cost half a millisecond or more a second of calendar.
void WriteCalendar(const std::filesystem::path& dataFolder, Platform::DateTime moment) {
  const std::filesystem::path file = CalendarFileIn(dataFolder);
  const std::string text = fmt::format("{:019}", moment.ticks);
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const bool isWritten = descriptor >= 0 && pwrite(descriptor, text.data(), text.size(), 0) == std::ssize(text) &&
                         ftruncate(descriptor, std::ssize(text)) == 0;
  const int cause = errno;
  if (descriptor >= 0) close(descriptor);
  if (!isWritten) {
    Log::Warning("The next run on {} may start its calendar behind: {} cannot be written: {}", dataFolder.string(),
                 file.string(), std::error_code(cause, std::generic_category()).message());
  }
}

/// Every process's calendar starts at the same moment. A phone's clock goes on instead: started on data that an earlier
/// run left, the calendar goes on from the end of that run, or the game would take it for a clock set back.
void GoOnFromTheLastRun(Platform::Device& device) {
  const std::optional<std::string> text = Platform::ReadFile(CalendarFileIn(device.DataFolder()));
  int64_t ticks = 0;
  if (!text || std::from_chars(text->data(), text->data() + text->size(), ticks).ec != std::errc()) return;
  device.calendar.Move(Platform::DateTime{ticks} - device.UtcNow() + Platform::TimeSpan::FromSeconds(1));
}

}  // namespace

const std::string& Command::Word(size_t index) const {
  if (index >= words.size()) throw FormError(fmt::format("{} needs at least {} arguments", name, index + 1));
  if (!faults[index].empty()) throw FormError(faults[index]);
  return words[index];
}

std::string Command::Word(size_t index, std::string fallback) const {
  return index < words.size() ? Word(index) : fallback;
}

std::optional<double> WrittenNumber(std::string_view word) {
  const std::string_view magnitude = word.substr(word.starts_with('+') || word.starts_with('-'));
  const size_t point = magnitude.find('.');
  const auto isDigits = [](std::string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
  };
  const bool isWritten = point == magnitude.npos
                             ? isDigits(magnitude)
                             : isDigits(magnitude.substr(0, point)) && isDigits(magnitude.substr(point + 1));
  if (!isWritten) return std::nullopt;
  const std::optional<double> number = ParseDouble(word.substr(word.starts_with('+')));
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

double Command::Number(size_t index, const Range& range) const {
  const std::string_view word = Word(index);
  const bool hasSign = word.starts_with('+') || word.starts_with('-');
  const std::string_view digits = word.substr(0, word.ends_with(range.unit) ? word.size() - range.unit.size() : 0);
  const std::optional<double> number = WrittenNumber(digits);
  // One that other readers would take, such as 1e2, is told how a script writes it.
  if (!number && ParseDouble(digits.substr(digits.starts_with('+')))) {
    throw FormError(
        fmt::format("\"{}\" is not a number: one is written in digits, and a fraction with a point and "
                    "digits after it",
                    word));
  }
  if (!number) throw FormError(fmt::format("\"{}\" is not a number", word));
  if (range.isSigned && !hasSign) throw FormError(fmt::format("\"{}\" is to be written with its sign, + or -", word));
  // A minus is read, and refused as out of range; a plus says that the number moves something, as offsets do.
  if (word.starts_with('+') && !range.isSigned && range.least >= 0) {
    throw FormError(fmt::format("\"{}\" is written without a sign", word));
  }
  if (range.isWhole && *number != std::floor(*number)) {
    throw FormError(fmt::format("\"{}\" is not a whole number", word));
  }
  if (*number < range.least || *number > range.most) {
    throw FormError(fmt::format("\"{}\" is out of range: {} to {}", word, range.least, range.most));
  }
  return *number;
}

double Command::Number(size_t index, const Range& range, double fallback) const {
  return index < words.size() ? Number(index, range) : fallback;
}

Value Command::Rest(size_t index) const {
  if (index >= words.size()) Word(index);
  return ValueOf(ParseYaml(std::string_view(line).substr(starts[index]), "script"));
}

void Command::JoinName() {
  name += " " + words.front();
  words.erase(words.begin());
  faults.erase(faults.begin());
  starts.erase(starts.begin());
}

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
  // The test fixtures stay reachable beside an edited copy of the content, which they build on.
  const std::filesystem::path fixtures = App::DefaultContentFolder().parent_path() / "tests/fixtures";
  if (options.contentFolder.empty()) options.contentFolder = App::DefaultContentFolder();
  content.AddFolder(options.contentFolder);
  if (std::filesystem::is_directory(fixtures)) content.AddFolder(fixtures);
  if (options.dataFolder.empty()) options.dataFolder = _temporaryFolder = MakeTemporaryFolder();

  App::RegisterTypes(types);
  device = std::make_unique<Platform::Device>(Platform::DeviceOptions{
      .dataFolder = options.dataFolder, .readOnlyFolder = options.contentFolder, .simulated = true});
  GoOnFromTheLastRun(*device);
  KeepCalendar();
  AddCommands(*this);
  _previousSink = Log::SetSink([this](Log::Level level, std::string_view text) { OnLog(level, text); });
}

Driver::~Driver() {
  Stop(true);
  if (_temporaryFolder.empty()) WriteCalendar(options.dataFolder, device->UtcNow());
  device.reset();
  Log::SetSink(std::move(_previousSink));
  std::error_code ignored;
  if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

void Driver::AddCommand(const std::string& name, Handler handler, bool needsGame) {
  _commands[name] = {std::move(handler), needsGame};
}

std::vector<std::string> Driver::CommandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _commands) names.push_back(name);
  return names;
}

Value Driver::Run(std::string_view line) {
  Command command = Parse(line);
  if (command.name.empty()) return {};
  // A command of two words, such as `save set`, takes the place of the first word's own.
  if (!command.words.empty() && _commands.contains(command.name + " " + command.words[0])) command.JoinName();

  command.answer = {{"cmd", command.name}, {"ok", true}};
  const RaiseLog::Window enclosing = raises.BeginCommand();
  ++_depth;
  try {
    const auto entry = _commands.find(command.name);
    if (entry == _commands.end()) throw FormError("there is no such command");
    if (const std::string misfit = Misfit(command.name, command.words); !misfit.empty()) {
      // A quote left open takes in the words after it, and so is what to mend.
      const auto fault = std::ranges::find_if(command.faults, [](const std::string& each) { return !each.empty(); });
      throw FormError(fault != command.faults.end() ? *fault : misfit);
    }
    if (entry->second.needsGame && !IsRunning()) Boot();
    entry->second.handler(*this, command);
    KeepCalendar();
    ThrowOnLoggedError();
  } catch (const std::exception& error) {
    std::string text = error.what();
    if (dynamic_cast<const FormError*>(&error)) text += "; " + ExpectedForm(command.name);
    if (!where.empty() && !IsNested()) text = where + ": " + text;
    command.answer["ok"] = false;
    command.answer["error"] = text;
  }
  raises.EndCommand(enclosing);
  if (--_depth == 0) {
    std::erase_if(_expectedErrors, [](const ExpectedError& expected) { return expected.span == Span::Command; });
  }
  if (!command.name.starts_with("expect")) {
    lastAnswer = command.answer;
    lastAnswerForms = std::move(command.answerForms);
  }
  return std::move(command.answer);
}

bool Driver::RunLines(std::istream& script, const std::string& name, int firstLine) {
  int number = firstLine;
  for (std::string line; std::getline(script, line); ++number) {
    // A byte-order mark, which some editors put at the start of a file, is no part of its first line.
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    if (number == firstLine && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    where = fmt::format("{}:{}", name, number);
    const Value answer = Run(line);
    if (answer.IsNone()) continue;
    print(answer);
    if (!answer["ok"].AsBool()) return false;
  }
  return true;
}

bool Driver::EndScript() {
  Stop(true);
  Value::List faults;
  for (const std::string& error : TakeUnexpectedErrors()) faults.push_back(where + ": logged: " + error);
  for (const std::string& report : MissingErrorReports()) faults.push_back(report);
  onEnd.Raise(faults);
  if (faults.empty()) return true;
  print(Value::Map{{"cmd", "end"}, {"ok", false}, {"errors", faults}});
  return false;
}

void Driver::Launch() {
  _runtime = std::make_unique<Runtime>(*device, types, content, options.runtime);
  _gameFrameRate.reset();
  raises.Watch();
  onLaunch.Raise();
}

ContentLibrary::Report Driver::CheckContent() {
  options.runtime.keepsContentFaults = true;
  _runtime = std::make_unique<Runtime>(*device, types, content, options.runtime);
  return PerRun<ContentLibrary>().CheckAll();
}

namespace {

/// How many letters are to be put in, taken out or changed to make one text the other.
size_t EditDistance(std::string_view from, std::string_view to) {
  std::vector<size_t> row(to.size() + 1);
  for (size_t j = 0; j < row.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= from.size(); ++i) {
    size_t diagonal = std::exchange(row[0], i);
    for (size_t j = 1; j <= to.size(); ++j) {
      const size_t changed = diagonal + (from[i - 1] != to[j - 1]);
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, changed}));
    }
  }
  return row.back();
}

}  // namespace

void RefuseChannel(const std::string& name) {
  // Near enough for a slip of the pen: a few letters, or a third of the name.
  const size_t reach = std::max<size_t>(3, name.size() / 3);
  std::vector<std::pair<size_t, std::string>> near;
  for (const Channel* channel : Assets::All<Channel>()) {
    const size_t distance = EditDistance(name, channel->Name());
    if (distance <= reach) near.emplace_back(distance, channel->Name());
  }
  std::ranges::sort(near);
  if (near.empty()) throw CommandError("there is no such channel as " + name);
  std::vector<std::string_view> names;
  for (const auto& each : near | std::views::take(5)) names.push_back(each.second);
  throw CommandError(fmt::format("there is no such channel as {}; near it are {}", name, fmt::join(names, ", ")));
}

Value Printed(const Value& answer) {
  switch (answer.GetKind()) {
    case Value::Kind::Date:
      return Platform::FormatMilliseconds(answer.AsDate());
    case Value::Kind::List: {
      Value::List items;
      for (const Value& item : answer.AsList()) items.push_back(Printed(item));
      return items;
    }
    case Value::Kind::Map: {
      Value::Map entries;
      for (const auto& [key, entry] : answer.AsMap()) entries[key] = Printed(entry);
      return entries;
    }
    default:
      return answer;
  }
}

int PrintContentCheck(const ContentLibrary::Report& report, bool listsUnused, std::ostream& out) {
  for (const std::string& error : report.errors) out << error << '\n';
  if (listsUnused) {
    for (const std::string& type : report.unusedTypes) out << "unused: " << type << '\n';
  } else if (!report.unusedTypes.empty()) {
    out << fmt::format("unused: {} registered {} that no content uses; --list-unused names {}\n",
                       report.unusedTypes.size(), report.unusedTypes.size() == 1 ? "type" : "types",
                       report.unusedTypes.size() == 1 ? "it" : "them");
  }
  return report.errors.empty() ? 0 : 1;
}

void Driver::Boot() {
  Launch();
  App::Boot();
  onBooted.Raise();
}

void Driver::Stop(bool cleanly) {
  if (!_runtime) return;
  if (cleanly) _runtime->Quit();
  _runtime.reset();
  // The next run starts a new record: no `expect warning` after this is met by what this run logged.
  _loggedWarnings.clear();
}

void Driver::Step() {
  const auto start = std::chrono::steady_clock::now();
  if (_heldFrameRate) {
    // What differs from the held rate, the game has set since the last frame.
    if (!_gameFrameRate || _runtime->targetFrameRate != *_heldFrameRate) _gameFrameRate = _runtime->targetFrameRate;
    _runtime->targetFrameRate = *_heldFrameRate;
  }
  const float frame = 1.0f / static_cast<float>(std::max(_runtime->targetFrameRate, 1));
  KeepCalendar(Platform::TimeSpan::FromSeconds(frame));
  _runtime->Step(frame);
  if (_heldFrameRate && _runtime->targetFrameRate != *_heldFrameRate) _gameFrameRate = _runtime->targetFrameRate;
  raises.NoteFrame();
  onStepped.Raise(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  ThrowOnLoggedError();
}

void Driver::KeepCalendar(Platform::TimeSpan ahead) {
  if (!_temporaryFolder.empty()) return;
  const Platform::DateTime now = device->UtcNow();
  const Platform::TimeSpan lead = std::max(ahead, kCalendarLead);
  if (_keptCalendar && *_keptCalendar >= now + ahead && *_keptCalendar <= now + lead) return;
  _keptCalendar = now + lead;
  WriteCalendar(options.dataFolder, *_keptCalendar);
}

void Driver::HoldFrameRate(std::optional<int> rate) {
  // The game's own first, so that the next frame under a new hold takes it for the game's again.
  if (_gameFrameRate && IsRunning()) _runtime->targetFrameRate = *_gameFrameRate;
  _gameFrameRate.reset();
  _heldFrameRate = rate;
}

void Driver::RunFor(double realSeconds) {
  RunUntil([] { return false; }, realSeconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double realSeconds) {
  const double end = Time::RealNow() + realSeconds - 1e-4;
  while (!condition()) {
    if (Time::RealNow() >= end) return false;
    Step();
  }
  return true;
}

void Driver::TolerateError(std::string text, Span span) {
  _expectedErrors.push_back({std::move(text), span == Span::Command && _depth == 0 ? Span::Script : span});
}

void Driver::TolerateErrors(std::function<bool(std::string_view)> fits) {
  _expectedErrors.push_back({.span = Span::Command, .fits = std::move(fits)});
}

void Driver::ExpectWarning(std::string text) {
  const bool wasSeen =
      std::ranges::any_of(_loggedWarnings, [&](const std::string& logged) { return logged.find(text) != logged.npos; });
  _expectedErrors.push_back({std::move(text), Span::Script, true, where, wasSeen, Log::Level::Warning});
}

void Driver::StopTolerating(Span span) {
  std::erase_if(_expectedErrors, [span](const ExpectedError& expected) { return expected.span == span; });
}

std::vector<std::string> Driver::MissingErrors() const {
  std::vector<std::string> missing;
  for (const ExpectedError& expected : _expectedErrors) {
    if (expected.mustBeSeen && !expected.wasSeen) missing.push_back(expected.text);
  }
  return missing;
}

std::vector<std::string> Driver::MissingErrorReports() const {
  std::vector<std::string> reports;
  for (const ExpectedError& expected : _expectedErrors) {
    if (!expected.mustBeSeen || expected.wasSeen) continue;
    reports.push_back(fmt::format("{}{}{} holding \"{}\" was expected, and never logged", expected.where,
                                  expected.where.empty() ? "" : ": ",
                                  expected.level == Log::Level::Warning ? "a warning" : "an error", expected.text));
  }
  return reports;
}

void Driver::OnLog(Log::Level level, std::string_view text) {
  if (echoLog) {
    Log::Print(level, text);
  } else {
    log.emplace_back(text);
  }
  if (level == Log::Level::Info) return;
  if (level == Log::Level::Warning && !_loggedWarnings.contains(text)) _loggedWarnings.emplace(text);

  bool isExpected = false;
  for (ExpectedError& expected : _expectedErrors) {
    const bool fits = expected.fits ? expected.fits(text) : text.find(expected.text) != text.npos;
    if (expected.level == level && fits) isExpected = expected.wasSeen = true;
  }
  if (!isExpected && level == Log::Level::Error) _unexpectedErrors.emplace_back(text);
}

void Driver::ThrowOnLoggedError() {
  if (!_unexpectedErrors.empty()) throw CommandError("an error was logged: " + TakeUnexpectedErrors().front());
}

}  // namespace Driving

#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "platform/Calendar.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Subjects.h"
#include "tests/driver/Widgets.h"

namespace Driving {
namespace {

/// A date written as the driver prints one, "YYYY-MM-DD HH:MM:SS", to the millisecond as `sdk` gives a call's time
/// ("...:SS.mmm"), or a day alone for its midnight: as "YYYY-MM-DD HH:MM:SS.mmm", which orders as the dates do since
/// its fields are padded. None for a text of any other form, or a date that no calendar has, such as 30 February.
std::optional<std::string> DateKey(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00 00:00:00.000";
  constexpr size_t kDay = 10, kSeconds = 19;
  if (text.size() != kDay && text.size() != kSeconds && text.size() != kForm.size()) return std::nullopt;
  std::string key(text);
  key += kForm.substr(key.size());
  const bool isInForm =
      std::ranges::equal(key, kForm, [](char c, char form) { return form == '0' ? c >= '0' && c <= '9' : c == form; });
  if (!isInForm) return std::nullopt;
  const auto field = [&](size_t at, size_t length) { return *ParseInt(std::string_view(key).substr(at, length)); };
  const int64_t year = field(0, 4), month = field(5, 2), day = field(8, 2);
  const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
  if (day > kMonthDays[month - 1] + (month == 2 && isLeap)) return std::nullopt;
  if (field(11, 2) > 23 || field(14, 2) > 59 || field(17, 2) > 59) return std::nullopt;
  return key;
}

/// What a script compares a value as, as the driver prints it: a span is its seconds, and a date, or a text written as
/// one, is a moment.
enum class Sort { Null, Bool, Number, Text, Moment, List, Map };

constexpr const char* kSortNames[] = {"null", "a bool", "a number", "a text", "a date", "a list", "a map"};

/// A value of its sort, in the form that compares: a number as a double, a moment as its DateKey.
std::pair<Sort, Value> Sorted(const Value& value) {
  const auto text = [](const std::string& text) -> std::pair<Sort, Value> {
    if (const std::optional<std::string> key = DateKey(text)) return {Sort::Moment, *key};
    return {Sort::Text, text};
  };
  switch (value.GetKind()) {
    case Value::Kind::None:
      return {Sort::Null, value};
    case Value::Kind::Bool:
      return {Sort::Bool, value};
    case Value::Kind::Int32:
    case Value::Kind::Int64:
    case Value::Kind::Float:
    case Value::Kind::Double:
      return {Sort::Number, value};
    case Value::Kind::Span:
      return {Sort::Number, value.AsSpan().TotalSeconds()};
    case Value::Kind::Date:
      return text(Platform::FormatMilliseconds(value.AsDate()));
    case Value::Kind::String:
      return text(value.AsString());
    case Value::Kind::List:
      return {Sort::List, value};
    case Value::Kind::Map:
      return {Sort::Map, value};
  }
  return {Sort::Null, value};
}

/// Two whole numbers exactly, as whole numbers; one that the game keeps as a float with the other as the game would
/// keep it, a float; any other two as doubles.
std::partial_ordering CompareNumbers(const Value& actual, const Value& wanted) {
  if (IsWhole(actual) && IsWhole(wanted)) return actual.AsInt64() <=> wanted.AsInt64();
  if (actual.GetKind() == Value::Kind::Float || wanted.GetKind() == Value::Kind::Float) {
    return actual.AsFloat() <=> wanted.AsFloat();
  }
  return actual.AsDouble() <=> wanted.AsDouble();
}

/// How a value compares with the one that a script wants, in every comparison: each with one of its own sort, numbers
/// as CompareNumbers does, moments as moments, and lists and maps item by item; null with anything, for equality
/// alone; and only numbers and moments in order. Two that do not compare, such as a text and a date, are refused,
/// saying where inside they differ in sort, rather than found unequal, which would let a check that cannot fail pass.
/// Two that differ and have no order, such as two texts, are unordered.
std::partial_ordering Compare(const Value& actual, const Value& wanted, bool isOrdering, const std::string& at = {}) {
  const auto [sort, compared] = Sorted(actual);
  const auto [wantedSort, wantedCompared] = Sorted(wanted);
  const std::string where = at.empty() ? "" : at + ": ";
  if (isOrdering && sort != Sort::Number && sort != Sort::Moment) {
    throw CommandError(fmt::format("{}expected a number, found {}", where, kSortNames[static_cast<int>(sort)]));
  }
  if (!isOrdering && (sort == Sort::Null || wantedSort == Sort::Null)) {
    return sort == wantedSort ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
  }
  if (sort == Sort::Moment && wantedSort != Sort::Moment) {
    throw CommandError(where + "a date compares with a text such as \"2025-01-06 12:00:00\" or \"2025-01-06\"");
  }
  if (sort != wantedSort) {
    throw CommandError(fmt::format("{}expected {}, found {}", where, kSortNames[static_cast<int>(sort)],
                                   kSortNames[static_cast<int>(wantedSort)]));
  }
  const auto inside = [&](std::string_view key) {
    return at.empty() ? std::string(key) : fmt::format("{}.{}", at, key);
  };
  const auto equalIf = [](bool isEqual) {
    return isEqual ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
  };
  switch (sort) {
    case Sort::Number: {
      const std::partial_ordering order = CompareNumbers(compared, wantedCompared);
      return isOrdering || order == 0 ? order : std::partial_ordering::unordered;
    }
    case Sort::Moment:
      return compared.AsString() <=> wantedCompared.AsString();
    case Sort::List: {
      const Value::List& items = compared.AsList();
      const Value::List& wantedItems = wantedCompared.AsList();
      bool isEqual = items.size() == wantedItems.size();
      for (size_t i = 0; i < std::min(items.size(), wantedItems.size()); ++i) {
        isEqual = Compare(items[i], wantedItems[i], false, inside(std::to_string(i))) == 0 && isEqual;
      }
      return equalIf(isEqual);
    }
    case Sort::Map: {
      const Value::Map& entries = compared.AsMap();
      bool isEqual = entries.size() == wantedCompared.AsMap().size();
      for (const auto& [key, entry] : wantedCompared.AsMap()) {
        const Value* held = entries.Find(key);
        isEqual = (held && Compare(*held, entry, false, inside(key)) == 0) && isEqual;
      }
      return equalIf(isEqual);
    }
    default:
      return equalIf(compared == wantedCompared);
  }
}

constexpr std::string_view kComparisons[] = {"==", "!=", "<", "<=", ">", ">="};

bool Holds(const Value& actual, std::string_view comparison, const Value& wanted) {
  const bool isOrdering = comparison != "==" && comparison != "!=";
  const std::partial_ordering order = Compare(actual, wanted, isOrdering);
  if (comparison == "==") return order == 0;
  if (comparison == "!=") return order != 0;
  if (comparison == "<") return order < 0;
  if (comparison == "<=") return order <= 0;
  if (comparison == ">") return order > 0;
  return order >= 0;
}

/// Refuses what a script compares with where a record in it compares nothing: the whole written with no field, or a
/// field written null, which the record's reader leaves as it holds, so that `==` would hold whatever it holds. A
/// record reads as a map of its fields, with each that it leaves out as it was, where a map written empty reads as no
/// entry. An empty record among a list's items still compares that there is an item.
void CheckComparesSomething(const Node& written, const Value& read, const std::string& at = {}) {
  if (!written.IsMap() && !written.IsList()) return;
  const Value::Map* fields = read.If<Value::Map>();
  if (at.empty() && fields && !fields->empty() && written.children.empty()) {
    throw CommandError("a record written with no field compares nothing; name the fields that it holds");
  }
  for (size_t i = 0; i < written.children.size(); ++i) {
    const Node& entry = written.children[i];
    std::string key = written.IsMap() ? entry.key : std::to_string(i);
    const Value* part = nullptr;
    if (fields && written.IsMap()) part = fields->Find(key);
    if (fields && written.IsList() && i < fields->size()) {
      // A record written as a list gives its fields in their order.
      const auto& [name, value] = *std::next(fields->begin(), std::ptrdiff_t(i));
      key = name;
      part = &value;
    }
    if (const Value::List* items = read.If<Value::List>(); items && i < items->size()) part = &(*items)[i];
    if (!part) continue;
    // What reads as null compares with null; a record's field written null reads as what it holds.
    if (entry.IsNull() && fields && !part->IsNone()) {
      const std::string where = at.empty() ? key : fmt::format("{}.{}", at, key);
      throw CommandError(fmt::format("{}: a field written null is left as it holds, and compares nothing", where));
    }
    CheckComparesSomething(entry, *part, at.empty() ? key : fmt::format("{}.{}", at, key));
  }
}

/// The value at `at` read as the type that `read` read reads it, naming something of every record in it to compare.
Value WrittenToCompare(const Command& command, size_t at, const Reading& read) {
  ArgumentReader reader(command, at, true);
  const Value wanted = reader.Written(read);
  CheckComparesSomething(reader.nodes()[0], wanted);
  return wanted;
}

/// A part of the last answer, read as its type reads a value when the answer gives the type of a part that holds it.
Reading ReadAnswer(const Driver& driver, std::string_view path) {
  Reading read{Lookup(driver.lastAnswer, path)};
  std::vector<std::string> keys;
  for (auto& [key, isQuoted] : SplitKeys(path)) keys.push_back(std::move(key));
  for (const auto& [at, form] : driver.lastAnswerForms) {
    if (keys.size() < at.size() || !std::equal(at.begin(), at.end(), keys.begin())) continue;
    read.written = form.written;
    read.keys = form.keys;
    read.keys.insert(read.keys.end(), keys.begin() + std::ssize(at), keys.end());
  }
  return read;
}

void Expect(Driver& driver, Command& command) {
  const std::string& subject = command.Word(0);
  const Reading read = subject.starts_with('.') ? ReadAnswer(driver, subject.substr(1)) : ReadPath(subject);
  command.answer["value"] = read.value;
  // A quoted text is a value, though it may start as a comparison does: "<icon=>UPGRADE".
  const bool isShort = command.IsQuoted(1) || command.Word(1).find_first_of("=!<>") != 0;
  const std::string_view comparison = isShort ? "==" : std::string_view(command.Word(1));
  if (std::ranges::find(kComparisons, comparison) == std::end(kComparisons)) {
    throw CommandError(fmt::format(
        "expected one of == != < <= > >=, found {}; a text that starts so is written in quotes", comparison));
  }
  const size_t valueAt = isShort ? 1 : 2;
  command.Word(valueAt);
  // Read as the member's type reads it, as `set` does, so that a colour written otherwise than it is shown compares
  // as a colour, and a name that an enumeration or a record does not have is refused, rather than found unequal.
  const Value wanted = read.written ? WrittenToCompare(command, valueAt, read) : command.Rest(valueAt);
  if (!Holds(read.value, comparison, wanted)) throw CommandError(command.line);
}

/// Answers the first raise, that no earlier command took, since the last command that ran the game began, so that a
/// script can wait for what a tap set off; runs the game until one comes when there is none.
void Until(Driver& driver, Command& command) {
  const std::string& name = command.Word(0);
  CheckCanAwait(driver, name);
  const double limit = command.Number(1, kRunSeconds, 60);
  const double start = Time::RealNow();
  std::optional<Value::List> payload;
  const auto take = [&] { return (payload = driver.raises.Take(name, driver.raises.LastRunStart())).has_value(); };
  if (!driver.RunUntil(take, limit)) throw CommandError(fmt::format("{} was not raised in {} s", name, limit));
  command.answer["seconds"] = Time::RealNow() - start;
  command.answer["payload"] = std::move(*payload);
}

/// Owns the traces of events of components and modules, which last the run, and names those that it has.
struct RunTraces : Tracked {
  std::set<std::string> names;
};

/// Raises a channel, or asks a request channel, with arguments written as content writes them.
Value RaiseWithArguments(Command& command, bool isRequest) {
  Channel& channel = ChannelNamed(command.Word(0));
  const TypeInfo& type = *Runtime::Current().types.Find(typeid(channel));
  if (isRequest == (type.observe != nullptr)) {
    throw CommandError(fmt::format("{} is {} channel: {} it", channel.Name(),
                                   isRequest ? "a notification" : "a request", isRequest ? "raise" : "ask"));
  }
  if (!type.raise) throw CommandError(fmt::format("content cannot write the arguments of {}", channel.Name()));
  ArgumentReader arguments(command, 1);
  try {
    return type.raise(channel, arguments.nodes(), arguments.reader());
  } catch (const ContentError& error) {
    throw arguments.Fault(error);
  }
}

void Trace(Driver& driver, Command& command) {
  const std::string name = command.Word(0);
  const auto print = [&driver, name](const Value::List& payload) {
    driver.print(Value::Map{{"trace", name}, {"time", Time::RealNow()}, {"payload", payload}});
  };
  // A name with no dot can only be a channel's.
  if (name.find('.') == std::string::npos || Assets::Find<Channel>(name)) {
    Channel* channel = &ChannelNamed(name);
    const auto trace = [print, name] {
      Channel& channel = ChannelNamed(name);
      Observe(channel, channel, print);
    };
    Observe(*channel, *channel, print);
    driver.onLaunch.Add(&driver, trace);
    return;
  }
  // An event of a component or module, on this run and on each run after it from the first frame that has its owner.
  FindEvent(name).observe(PerRun<RunTraces>(), print);
  PerRun<RunTraces>().names.insert(name);
  const auto trace = [name, print](auto&&...) {
    RunTraces& traces = PerRun<RunTraces>();
    if (traces.names.contains(name)) return;
    try {
      FindEvent(name).observe(traces, print);
      traces.names.insert(name);
    } catch (const CommandError&) {
      // Not there yet.
    }
  };
  driver.onBooted.Add(&driver, trace);
  driver.onStepped.Add(&driver, trace);
}

void LoadScene(Driver& driver, Command& command) {
  driver.Stop(true);
  driver.Launch();
  Scenes::Load(command.Word(0));
  driver.Step();
}

/// Where each finger that a script put down went down, for the moves written as offsets from there.
using DownPlaces = std::map<int, Vec2>;

/// Those of a script; the driver's own taps use another.
constexpr Range kFingers{0, 8, true};

bool IsSigned(std::string_view word) { return word.starts_with('+') || word.starts_with('-'); }

/// The finger and the pixels of `down`/`move`: `X Y [F]`, `NAME [DX DY] [F]` at a widget's centre and offset, and for
/// `move` also `+DX -DY [F]`, signed pixels from where the finger went down. A point is on the screen, 0 to its width
/// less 1 and 0 to its height less 1, and so is where an offset takes the finger; an offset is less than the screen's
/// size. Only a finger that is down moves, and one that is down goes down again only once it has been lifted, as on a
/// touch screen.
std::pair<int, Vec2> TouchPlace(const Command& command, const DownPlaces& downPlaces) {
  const Vec2 last = ScreenSize() - Vec2(1);
  const auto pixels = [&](size_t index, bool isOffset) {
    const Range x{isOffset ? -last.x : 0, last.x};
    const Range y{isOffset ? -last.y : 0, last.y};
    const double across = command.Number(index, x);
    return Vec2(across, command.Number(index + 1, y));
  };
  const std::string& first = command.Word(0);
  const bool isPoint = ParseDouble(first.substr(first.starts_with('+'))).has_value();
  const bool isOffset = isPoint && command.name == "move" && (IsSigned(first) || IsSigned(command.Word(1)));
  if (isOffset && IsSigned(first) != IsSigned(command.Word(1))) throw FormError("an offset gives both numbers a sign");
  const bool hasWidgetOffset = !isPoint && command.words.size() > 2;
  const size_t fingerAt = isPoint ? 2 : hasWidgetOffset ? 3 : 1;
  const int finger = static_cast<int>(command.Number(fingerAt, kFingers, 0));
  const auto downAt = downPlaces.find(finger);
  if (command.name == "move" && downAt == downPlaces.end()) {
    throw CommandError(fmt::format("finger {} is not down", finger));
  }
  Vec2 point;
  if (isPoint && !isOffset) {
    point = pixels(0, false);
  } else {
    point = isPoint ? downAt->second + pixels(0, true)
                    : WidgetRect(first).Center() + (hasWidgetOffset ? pixels(1, true) : Vec2(0));
    // A widget's centre is a float, so that it may miss its pixel by a hair: the pixel that it rounds to counts.
    const Vec2 pixel = glm::round(point);
    if (pixel.x < 0 || pixel.y < 0 || pixel.x > last.x || pixel.y > last.y) {
      throw CommandError(
          fmt::format("{} {} is off the screen: x is 0 to {} and y 0 to {}", pixel.x, pixel.y, last.x, last.y));
    }
    point = glm::clamp(point, Vec2(0), last);
  }
  if (command.name == "down" && downAt != downPlaces.end()) {
    throw CommandError(fmt::format("finger {} is down already: lift it first, or move it", finger));
  }
  return {finger, point};
}

void AddTouchCommands(Driver& driver) {
  const auto downPlaces = std::make_shared<DownPlaces>();
  // A new run has no finger down.
  driver.onLaunch.Add(&driver, [downPlaces] { downPlaces->clear(); });
  driver.AddCommand("down", [downPlaces](Driver& running, Command& command) {
    const auto [finger, pixels] = TouchPlace(command, *downPlaces);
    Input::FeedDown(finger, pixels);
    (*downPlaces)[finger] = pixels;
    running.Step();
  });
  driver.AddCommand("move", [downPlaces](Driver& running, Command& command) {
    const auto [finger, pixels] = TouchPlace(command, *downPlaces);
    Input::FeedMove(finger, pixels);
    running.Step();
  });
  driver.AddCommand("up", [downPlaces](Driver& running, Command& command) {
    const int finger = static_cast<int>(command.Number(0, kFingers, 0));
    if (!downPlaces->erase(finger)) throw CommandError(fmt::format("finger {} is not down", finger));
    Input::FeedUp(finger);
    running.Step();
  });
}

void Restart(Driver& driver, Command& command) {
  driver.Stop(command.name == "relaunch");
  driver.Boot();
}

}  // namespace

void CheckCanAwait(Driver& driver, const std::string& channel) {
  ChannelNamed(channel);
  if (!driver.raises.Records(channel)) throw CommandError(channel + " is a request channel");
}

void Observe(Channel& channel, Tracked& owner, PayloadSink sink) {
  const TypeInfo* type = Runtime::Current().types.Find(typeid(channel));
  if (!type->observe) throw CommandError(channel.Name() + " is a request channel");
  type->observe(channel, &owner, std::move(sink));
}

void AddCoreCommands(Driver& driver) {
  driver.AddCommand("scene", LoadScene, false);
  driver.AddCommand("wait", [](Driver& running, Command& command) { running.RunFor(command.Number(0, kRunSeconds)); });
  driver.AddCommand("until", Until);
  AddTouchCommands(driver);
  // What `get` and `set` answer is read by `expect .value` as the member's type reads it.
  driver.AddCommand("get", [](Driver&, Command& command) {
    Reading read = ReadPath(command.Word(0));
    command.answer["value"] = std::move(read.value);
    command.answerForms[{"value"}] = {read.written, std::move(read.keys)};
  });
  driver.AddCommand("set", [](Driver&, Command& command) {
    const Field field = FindField(command.Word(0));
    ArgumentReader argument(command, 1);
    if (argument.nodes().size() != 1) throw CommandError("set needs one value after the field");
    // A refused value may be half read: a list or a record stops at its first fault.
    const Value before = field.Get();
    try {
      field.codec->read(field.address, argument.nodes()[0], argument.reader());
      argument.reader().ThrowFaults();
    } catch (const ContentError& error) {
      if (field.Get() != before) field.Set(before);
      throw argument.Fault(error);
    }
    command.answer["value"] = field.Get(Enumerations::ByName);
    command.answerForms[{"value"}] = {field.codec->written};
  });
  driver.AddCommand("expect", Expect, false);
  driver.AddCommand("raise", [](Driver&, Command& command) { RaiseWithArguments(command, false); });
  driver.AddCommand("ask",
                    [](Driver&, Command& command) { command.answer["value"] = RaiseWithArguments(command, true); });
  driver.AddCommand("trace", Trace);
  driver.AddCommand("pause", [](Driver&, Command&) { Runtime::Current().SetPaused(true); });
  driver.AddCommand("resume", [](Driver&, Command&) { Runtime::Current().SetPaused(false); });
  driver.AddCommand("relaunch", Restart);
  driver.AddCommand("kill", Restart);
}

}  // namespace Driving

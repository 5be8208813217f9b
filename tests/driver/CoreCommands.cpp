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

bool IsNumber(const Value& value) {
  return value.GetKind() >= Value::Kind::Int32 && value.GetKind() <= Value::Kind::Double;
}

/// What a script sees of a value: the driver prints a date as its text and a span as its seconds.
Value AsPrinted(const Value& value) {
  if (value.If<DateTime>()) return Platform::FormatDate(value.AsDate());
  if (value.If<TimeSpan>()) return value.AsSpan().TotalSeconds();
  return value;
}

/// Numbers are equal as floats, which is what the game keeps them as, and so are those inside lists and maps.
bool AreEqual(const Value& actual, const Value& wanted) {
  if (actual.If<DateTime>() || actual.If<TimeSpan>()) return AreEqual(AsPrinted(actual), wanted);
  if (IsNumber(actual) && IsNumber(wanted)) return actual.AsFloat() == wanted.AsFloat();
  if (actual.If<Value::List>() && wanted.If<Value::List>()) {
    return std::ranges::equal(actual.AsList(), wanted.AsList(), AreEqual);
  }
  if (actual.If<Value::Map>() && wanted.If<Value::Map>()) {
    if (actual.AsMap().size() != wanted.AsMap().size()) return false;
    for (const auto& [key, entry] : wanted.AsMap()) {
      if (!actual.AsMap().Contains(key) || !AreEqual(actual[key], entry)) return false;
    }
    return true;
  }
  return actual == wanted;
}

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

/// A date, or a text that is one, compares with a date written so; anything else compares as a number.
std::partial_ordering Compare(const Value& actual, const Value& wanted) {
  const Value printed = AsPrinted(actual);
  const std::string* text = printed.If<std::string>();
  const std::optional<std::string> date = text ? DateKey(*text) : std::nullopt;
  if (!date) return printed.AsDouble() <=> wanted.AsDouble();
  const std::optional<std::string> wantedDate = wanted.If<std::string>() ? DateKey(wanted.AsString()) : std::nullopt;
  if (!wantedDate) {
    throw CommandError("a date compares with a text such as \"2025-01-06 12:00:00\" or \"2025-01-06\"");
  }
  return *date <=> *wantedDate;
}

bool Holds(const Value& actual, const std::string& comparison, const Value& wanted) {
  if (comparison == "==" || comparison == "!=") return AreEqual(actual, wanted) == (comparison == "==");
  if (comparison == "<") return Compare(actual, wanted) < 0;
  if (comparison == "<=") return Compare(actual, wanted) <= 0;
  if (comparison == ">") return Compare(actual, wanted) > 0;
  if (comparison == ">=") return Compare(actual, wanted) >= 0;
  throw CommandError("expected one of == != < <= > >=");
}

void Expect(Driver& driver, Command& command) {
  const std::string& subject = command.Word(0);

  const Value actual = subject.starts_with('.') ? Lookup(driver.lastAnswer, subject.substr(1)) : ReadPath(subject);
  command.answer["value"] = actual;
  const bool isShort = command.Word(1).find_first_of("=!<>") != 0;
  if (!Holds(actual, isShort ? "==" : command.Word(1), command.Rest(isShort ? 1 : 2))) throw CommandError(command.line);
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
  if (!driver.RunUntil(take, limit)) throw CommandError("it was not raised");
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
  if (Channel* channel = Assets::Find<Channel>(name)) {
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
  driver.AddCommand("get", [](Driver&, Command& command) { command.answer["value"] = ReadPath(command.Word(0)); });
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

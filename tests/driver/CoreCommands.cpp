#include "engine/content/ContentLibrary.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Subjects.h"

namespace Driving {
namespace {

bool IsNumber(const Value& value) {
  return value.GetKind() >= Value::Kind::Int32 && value.GetKind() <= Value::Kind::Double;
}

/// Numbers are equal as floats, which is what the game keeps them as, and so are those inside lists and maps.
bool AreEqual(const Value& actual, const Value& wanted) {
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

bool Holds(const Value& actual, const std::string& comparison, const Value& wanted) {
  if (comparison == "==" || comparison == "!=") return AreEqual(actual, wanted) == (comparison == "==");
  if (comparison == "<") return actual.AsDouble() < wanted.AsDouble();
  if (comparison == "<=") return actual.AsDouble() <= wanted.AsDouble();
  if (comparison == ">") return actual.AsDouble() > wanted.AsDouble();
  if (comparison == ">=") return actual.AsDouble() >= wanted.AsDouble();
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
  const double limit = command.Number(1, 60);
  const double start = Time::RealNow();
  std::optional<Value::List> payload;
  const auto take = [&] { return (payload = driver.raises.Take(name, driver.raises.LastRunStart())).has_value(); };
  if (!driver.RunUntil(take, limit)) throw CommandError("it was not raised");
  command.answer["seconds"] = Time::RealNow() - start;
  command.answer["payload"] = std::move(*payload);
}

/// Owns what lasts the run.
struct RunOwner : Tracked {};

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
  // An event of a component or module is traced for the rest of the run at most.
  FindEvent(name).observe(PerRun<RunOwner>(), print);
}

void LoadScene(Driver& driver, Command& command) {
  driver.Stop(true);
  driver.Launch();
  Scenes::Load(command.Word(0));
  driver.Step();
}

void AddTouchCommands(Driver& driver) {
  const auto add = [&](const std::string& name, void (*feed)(int, Vec2)) {
    driver.AddCommand(name, [feed](Driver& running, Command& command) {
      feed(static_cast<int>(command.Number(2, 0)), Vec2(command.Number(0), command.Number(1)));
      running.Step();
    });
  };
  add("down", Input::FeedDown);
  add("move", Input::FeedMove);
  driver.AddCommand("up", [](Driver& running, Command& command) {
    Input::FeedUp(static_cast<int>(command.Number(0, 0)));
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
  driver.AddCommand("wait", [](Driver& running, Command& command) { running.RunFor(command.Number(0)); });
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
    command.answer["value"] = field.Get();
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

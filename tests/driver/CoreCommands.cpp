#include "engine/content/ContentLibrary.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

/// "Type" is the first asset or component of that type, an active one if there is; "Name@Type" picks one by name.
Object& FindInstance(std::string_view text) {
  const size_t at = text.find('@');
  const std::string_view name = at == text.npos ? "" : text.substr(0, at);
  const std::vector<const TypeInfo*> types = Runtime::Current().types.Find(text.substr(at + 1));
  const auto isWanted = [&](const Object* object, const std::string& objectName) {
    return Contains(types, Runtime::Current().types.Find(typeid(*object))) && objectName.ends_with(name);
  };
  for (Asset* asset : Assets::All<Asset>()) {
    if (isWanted(asset, asset->Name())) return *asset;
  }
  for (const bool includeInactive : {false, true}) {
    for (Component* component : FindAll<Component>(includeInactive)) {
      if (isWanted(component, name.empty() ? "" : component->object().Path())) return *component;
    }
  }
  throw CommandError(fmt::format("there is no {}", text));
}

Field FindField(std::string_view path) {
  const size_t dot = path.rfind('.');
  const Members members = MembersOf(FindInstance(path.substr(0, dot)));
  const Field* field = members.Find(path.substr(dot + 1));
  if (!field) throw CommandError(fmt::format("there is no field {}", path));
  return *field;
}

bool IsNumber(const Value& value) {
  return value.GetKind() >= Value::Kind::Int32 && value.GetKind() <= Value::Kind::Double;
}

bool Holds(const Value& actual, const std::string& comparison, const Value& wanted) {
  if (comparison == "==" || comparison == "!=") {
    const bool equal = IsNumber(actual) && IsNumber(wanted) ? actual.AsFloat() == wanted.AsFloat() : actual == wanted;
    return equal == (comparison == "==");
  }
  if (comparison == "<") return actual.AsDouble() < wanted.AsDouble();
  if (comparison == "<=") return actual.AsDouble() <= wanted.AsDouble();
  if (comparison == ">") return actual.AsDouble() > wanted.AsDouble();
  if (comparison == ">=") return actual.AsDouble() >= wanted.AsDouble();
  throw CommandError("expected one of == != < <= > >=");
}

/// The answer of the command before, for `expect .key` to look into.
Value Lookup(const Value& answer, std::string_view path) {
  const Value* value = &answer;
  for (const std::string_view key : Split(path, '.')) {
    const std::optional<int64_t> index = value->If<Value::List>() ? ParseInt(key) : std::nullopt;
    value = index ? &value->AsList().at(*index) : &(*value)[key];
  }
  return *value;
}

void Expect(Driver& driver, Command& command) {
  const std::string& subject = command.Word(0);

  const Value actual =
      subject.starts_with('.') ? Lookup(driver.lastAnswer, subject.substr(1)) : FindField(subject).Get();
  command.answer["value"] = actual;
  const bool isShort = command.Word(1).find_first_of("=!<>") != 0;
  if (!Holds(actual, isShort ? "==" : command.Word(1), command.Rest(isShort ? 1 : 2))) throw CommandError(command.line);
}

void Until(Driver& driver, Command& command) {
  Tracked subscription;
  bool wasRaised = false;
  Observe(ChannelNamed(command.Word(0)), subscription, [&](const Value::List&) { wasRaised = true; });
  const double start = Time::RealNow();
  if (!driver.RunUntil([&] { return wasRaised; }, command.Number(1, 60))) throw CommandError("it was not raised");
  command.answer["seconds"] = Time::RealNow() - start;
}

void Raise(Driver&, Command& command) {
  std::vector<std::string> errors;
  const Node call{.kind = Node::Kind::Scalar,
                  .text = fmt::format("{}.RaiseEvent({})", ChannelNamed(command.Word(0)).Name(), command.Word(1, ""))};
  Reader(PerRun<ContentLibrary>(), errors, "script").BindCall(call)();
}

void Trace(Driver& driver, Command& command) {
  const auto trace = [&driver, name = command.Word(0)] {
    Channel& channel = ChannelNamed(name);
    Observe(channel, channel, [&driver, name](const Value::List& payload) {
      driver.print(Value::Map{{"trace", name}, {"time", Time::RealNow()}, {"payload", payload}});
    });
  };
  trace();
  driver.onLaunch.Add(&driver, trace);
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
  driver.AddCommand("get",
                    [](Driver&, Command& command) { command.answer["value"] = FindField(command.Word(0)).Get(); });
  driver.AddCommand("set", [](Driver&, Command& command) {
    const Field field = FindField(command.Word(0));
    field.Set(command.Rest(1));
    command.answer["value"] = field.Get();
  });
  driver.AddCommand("expect", Expect, false);
  driver.AddCommand("raise", Raise);
  driver.AddCommand("trace", Trace);
  driver.AddCommand("pause", [](Driver&, Command&) { Runtime::Current().SetPaused(true); });
  driver.AddCommand("resume", [](Driver&, Command&) { Runtime::Current().SetPaused(false); });
  driver.AddCommand("relaunch", Restart);
  driver.AddCommand("kill", Restart);
}

}  // namespace Driving

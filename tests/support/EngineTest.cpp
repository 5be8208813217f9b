/*
 * Ties one engine driver to the life of one GoogleTest fixture. Helpers that need a run start it
 * on demand, and commands go to the driver one line at a time. Errors gather during the run and
 * are weighed against the expected ones when the fixture is destroyed.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Text.h"
#include "engine/serialization/Json.h"

namespace Engine {

// GoogleTest finds this by argument-dependent lookup and prints values as JSON in its failure
// messages.
void PrintTo(const Value& value, std::ostream* out) { *out << ToJson(value); }

EngineTest::EngineTest() : driver({}) { driver.echoLog = false; }

EngineTest::~EngineTest() {
  // Stopping comes first, so that errors logged while quitting are still counted below.
  driver.Stop(true);
  for (const std::string& error : driver.TakeUnexpectedErrors()) ADD_FAILURE() << "logged: " << error;
  for (const std::string& error : driver.MissingErrors()) ADD_FAILURE() << "never logged: " << error;
}

void EngineTest::Launch() {
  if (!driver.IsRunning()) driver.Launch();
}

void EngineTest::Relaunch() {
  driver.Stop(true);
  driver.Launch();
}

Scene& EngineTest::Load(std::string yaml) {
  // The counter keeps addresses apart within a test: test1, then test2.
  const std::string address = fmt::format("test{}", ++_sceneCount);
  AddFile(address + ".scene.yaml", std::move(yaml));
  Launch();
  return Scenes::Load(address);
}

void EngineTest::Step(int frames) {
  Launch();
  for (int i = 0; i < frames; ++i) driver.Step();
}

void EngineTest::RunFor(double realSeconds) {
  Launch();
  driver.RunFor(realSeconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double realSeconds) {
  Launch();
  return driver.RunUntil(condition, realSeconds);
}

Value EngineTest::Drive(std::string_view script) {
  Value last;
  for (const std::string_view line : Split(script, '\n')) {
    Value answer = driver.Run(line);
    // A line without an answer is skipped and leaves the last answer in place.
    if (answer.IsNone()) continue;
    if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("{} gave {}", Trimmed(line), ToJson(answer)));
    last = std::move(answer);
  }
  return last;
}

std::string EngineTest::ErrorOf(std::string_view line) {
  const Value answer = driver.Run(line);
  return answer["ok"].AsBool() ? "" : answer["error"].AsString();
}

void EngineTest::ExpectEach(std::span<const Case> cases) {
  for (const Case& each : cases) {
    const std::string error = ErrorOf(each.line);
    // Looks at the first character, so the text may be empty but must not be null.
    if (*each.error) {
      EXPECT_THAT(error, ::testing::HasSubstr(each.error)) << each.line;
    } else {
      EXPECT_EQ(error, "") << each.line;
    }
  }
}

SceneObject& EngineTest::FindObject(std::string_view path) {
  const std::string ending = fmt::format("/{}", path);
  std::vector<Transform*> queue;
  for (const Scene* scene : Scenes::All()) queue.insert(queue.end(), scene->Roots().begin(), scene->Roots().end());
  // Searches level by level while the queue grows. The index stays valid when insert() moves the
  // storage, which an iterator would not.
  for (size_t i = 0; i < queue.size(); ++i) {
    const Transform& next = *queue[i];
    // The added slash makes whole names match: "Door" fits "Room/Door" but not "Room/TrapDoor".
    if (("/" + next.object().Path()).ends_with(ending)) return next.object();
    queue.insert(queue.end(), next.Children().begin(), next.Children().end());
  }
  throw std::runtime_error(fmt::format("there is no object {}", path));
}

int EngineTest::LogCount(std::string_view text) const {
  // Counts lines, so a text that occurs twice in one line counts once.
  const auto hasText = [&](const std::string& line) { return line.find(text) != line.npos; };
  return static_cast<int>(std::count_if(driver.log.begin(), driver.log.end(), hasText));
}

}  // namespace Engine

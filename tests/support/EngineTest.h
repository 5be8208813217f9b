#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/driver/Driver.h"

namespace Engine {

void PrintTo(const Value& value, std::ostream* out);

/// A run of the engine with all of the game's types and assets, a fresh data folder and no scene. An error in the log
/// fails the test unless it was expected.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Adds a content file, or replaces one of the game's. Assets must come before the run starts.
  void AddFile(const std::string& path, std::string text) { driver.content.AddText(path, std::move(text)); }
  /// Starts the run unless it is running; whatever needs it calls this.
  void Launch();
  /// Quits and starts a new, empty run on the same data folder.
  void Relaunch();
  /// Adds a scene written in place.
  Scene& Load(std::string yaml);

  void Step(int frames = 1);
  void RunFor(double realSeconds);
  /// False when the time runs out first.
  bool RunUntil(const std::function<bool()>& condition, double realSeconds = 60);
  /// Runs driver commands, one a line, and gives the last answer; throws at the first that fails.
  Value Drive(std::string_view script);
  /// The error of a command that fails; empty when it succeeds.
  std::string ErrorOf(std::string_view line);

  /// A command, and the text that its error holds; empty for one that is to succeed.
  struct Case {
    const char* line;
    const char* error;
  };
  /// Runs each, in order, and checks each one's error.
  void ExpectEach(std::span<const Case> cases);

  /// The first object, active or not, whose path ends in this; throws when there is none.
  SceneObject& FindObject(std::string_view path);
  template <class T>
  T& Get(std::string_view path) {
    return Found(FindObject(path).GetComponent<T>(), typeid(T));
  }
  /// The first component of that type, an active one if there is.
  template <class T>
  T& Get() {
    T* active = FindFirst<T>();
    return Found(active ? active : FindFirst<T>(true), typeid(T));
  }
  template <class T>
  T& GetAsset(std::string_view name) {
    Launch();
    return Found(Assets::Find<T>(name), typeid(T));
  }

  /// The test then fails unless an error with this text is logged.
  void ExpectError(std::string text) { driver.ExpectError(std::move(text)); }
  /// How many lines of any level have contained this text.
  int LogCount(std::string_view text) const;

  Driving::Driver driver;
  TypeRegistry& types = driver.types;

 private:
  template <class T>
  static T& Found(T* found, const std::type_info& type) {
    if (!found) throw std::runtime_error("found no " + ShortName(type));
    return *found;
  }

  int _sceneCount = 0;
};

/// The real game, which boots from its loading scene at the first command that needs it.
class GameTest : public EngineTest {};

}  // namespace Engine

#pragma once

#include "app/Game.h"
#include "engine/serialization/Json.h"
#include "sdk/core/Module.h"
#include "tests/support/EngineTest.h"

namespace OrvalleGames {

/// The real start-up, from the loading scene into an empty game scene.
class SdkTest : public EngineTest {
 protected:
  SdkTest() { AddFile("scenes/game.scene.yaml", "Game: {}"); }

  /// Starts a new run. Its configurations can be changed until Boot().
  void Prepare() {
    Relaunch();
    _hasBooted = false;
    driver.log.clear();
    Drive("sdk");
  }
  /// Boots the prepared run, or else a new one.
  void Boot() {
    if (!driver.IsRunning() || _hasBooted) Prepare();
    App::Boot();
    _hasBooted = true;
  }
  /// Boots as a player who has consented before, and runs until the game scene is in.
  void StartUp() {
    device.preferences.SetInt("userConsent", 1);
    device.preferences.Flush();
    Boot();
    if (!RunUntil(IsInGame, 15)) throw std::runtime_error("the game scene never came");
    RunFor(0.2);
  }
  template <class Config>
  Config& Configure() {
    if (!driver.IsRunning() || _hasBooted) Prepare();
    return *OVUtility::LoadConfig<Config>();
  }
  static bool IsInGame() { return Scenes::Find("scenes/game") != nullptr; }

  void SetRemoteValues(const std::string& json) {
    device.files.Write(device.DataFolder() / "remote-config.json", json);
  }

  /// The arguments of each call of that name since the last time, or since the run began.
  Value::List Calls(const std::string& name) {
    const Value answer = Drive("sdk " + name);
    Value::List arguments;
    for (const Value& call : answer["calls"].AsList()) arguments.push_back(call["args"]);
    return arguments;
  }
  /// The parameters of each Firebase event of that name, likewise.
  Value::List Events(const std::string& name) {
    Value::List parameters;
    for (const Value& event : Calls("firebase.logEvent")) {
      if (event["name"] == name) parameters.push_back(event["parameters"]);
    }
    return parameters;
  }
  std::string Journal() const { return Platform::ReadFile(device.DataFolder() / "sdk-journal.jsonl").value_or(""); }

  Platform::Device& device = *driver.device;

 private:
  bool _hasBooted = false;
};

}  // namespace OrvalleGames

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/content/ContentLibrary.h"
#include "engine/serialization/Json.h"
#include "tests/driver/Driver.h"

namespace {

using namespace Driving;

int CheckContent(Driver& driver) {
  driver.Launch();
  const ContentLibrary::Report report = PerRun<ContentLibrary>().CheckAll();
  for (const std::string& type : report.unusedTypes) std::cout << "unused: " << type << '\n';
  for (const std::string& error : report.errors) std::cout << error << '\n';
  return report.errors.empty() ? 0 : 1;
}

int RunScript(Driver& driver, std::istream& script) {
  driver.print = [](const Value& line) { std::cout << ToJson(line) << std::endl; };
  for (std::string line; std::getline(script, line);) {
    const Value answer = driver.Run(line);
    if (answer.IsNone()) continue;
    driver.print(answer);
    if (!answer["ok"].AsBool()) return 1;
  }
  driver.Stop(true);
  return driver.TakeUnexpectedErrors().empty() ? 0 : 1;
}

constexpr const char* kCommands = R"(Commands, one a line; each prints a line of JSON:
  wait 2 | until onLevelReady 5 | advance | level 3 | bounty 1 | scene scenes/menu
  screen | tap PlayButton | tap "PLAY" | down 270 480 | move 300 480 | up | play skilled
  get enemy@Health.MaxHealth | get YardOpen@Transform.EulerAngles.1 | get Zorrin.NoAds
  set SecondaryHandSmoothRecoil.recoilWeight [[0, 0], [0.5, 1]] | expect .outcome complete | expect error TEXT
  raise rewardItemEvent [experience, 40] | ask onPlayerItemStackRequested experience
  trace onPlayerKillUnit | trace GameInitializeManager.InitializationProgressChanged
  count Door | prefs userConsent | store Zorrin | translate RatingRate de | save | sounds | debug
  pause | resume | relaunch | kill | clock +86400 | network off | sdk firebase | sdk-script admost fail
  shot won.png | film | draw on | stats | bench-save | monkey 60 | fuzz save 3 | try-tap Close | earn 500)";

}  // namespace

int main(int argc, char** argv) {
  DriverOptions options;
  std::string scriptPath;
  std::array size = {540, 960};
  bool checkContent = false;

  CLI::App app("Plays Kestrum from a script, with no window and on simulated clocks.");
  app.add_option("--data-dir", options.dataFolder, "Where the game keeps its data (default: a fresh folder)");
  app.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.runtime.seed, "The seed of all randomness");
  app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
  app.add_flag("--check-content", checkContent, "Load all content, print its faults and the types it does not use");
  app.add_option("script", scriptPath, "The commands (default: standard input)")->check(CLI::ExistingFile);
  app.footer(kCommands);
  CLI11_PARSE(app, argc, argv);
  options.runtime.screenSize = Vec2(size[0], size[1]);

  try {
    Driver driver(options);
    if (checkContent) return CheckContent(driver);
    std::ifstream file(scriptPath);
    return RunScript(driver, scriptPath.empty() ? std::cin : file);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/serialization/Json.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Help.h"

namespace {

using namespace Driving;

int RunScript(Driver& driver, std::istream& script, const std::string& name) {
  driver.print = [](const Value& line) { std::cout << ToJson(line) << std::endl; };
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    driver.where = fmt::format("{}:{}", name, ++number);
    const Value answer = driver.Run(line);
    if (answer.IsNone()) continue;
    driver.print(answer);
    if (!answer["ok"].AsBool()) return 1;
  }
  driver.where = fmt::format("{}:{}", name, number);
  driver.Stop(true);
  Value::List faults;
  for (const std::string& error : driver.TakeUnexpectedErrors()) faults.push_back(driver.where + ": logged: " + error);
  for (const std::string& report : driver.MissingErrorReports()) faults.push_back(report);
  if (faults.empty()) return 0;
  driver.print(Value::Map{{"cmd", "end"}, {"ok", false}, {"errors", faults}});
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  DriverOptions options;
  std::string scriptPath;
  std::array size = {540, 960};
  bool checkContent = false;
  bool listsUnused = false;

  CLI::App app("Plays Kestrum from a script, with no window and on simulated clocks.");
  app.add_option("--data-dir", options.dataFolder, "Where the game keeps its data (default: a fresh folder)");
  app.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.runtime.seed, "The seed of all randomness");
  app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
  CLI::Option* check = app.add_flag("--check-content", checkContent,
                                    "Load all content, print its faults and count the types it does not use");
  app.add_flag("--list-unused", listsUnused, "Name each type that no content uses, rather than count them")
      ->needs(check);
  app.add_option("script", scriptPath, "The commands (default: standard input)")->check(CLI::ExistingFile);
  app.footer(CommandList());
  CLI11_PARSE(app, argc, argv);
  options.runtime.screenSize = Vec2(size[0], size[1]);

  try {
    Driver driver(options);
    if (checkContent) return PrintContentCheck(driver.CheckContent(), listsUnused, std::cout);
    std::ifstream file(scriptPath);
    if (!scriptPath.empty()) driver.scriptFolder = std::filesystem::path(scriptPath).parent_path();
    return RunScript(driver, scriptPath.empty() ? std::cin : file, scriptPath.empty() ? "stdin" : scriptPath);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

/*
 * Reads the command line, builds one Driver and either checks the content or runs a script from a
 * file or standard input. Parsing comes first, as it fills the options that the Driver is built
 * with. Answers go to standard output as lines of JSON, and the message of an exception goes to
 * standard error.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "engine/serialization/Json.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Help.h"

namespace {

using namespace Driving;

int RunScript(Driver& driver, std::istream& script, const std::string& name) {
  // endl flushes, so a reader on a pipe gets each answer while the script still runs.
  driver.print = [](const Value& line) { std::cout << ToJson(Driving::Printed(line)) << std::endl; };
  // EndScript runs only once RunLines has succeeded, and both must give true for exit code 0.
  return driver.RunLines(script, name) && driver.EndScript() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  DriverOptions options;
  std::string scriptPath;
  bool checkContent = false;
  bool listsUnused = false;

  CLI::App app("Plays Kestrum from a script, with no window and on simulated clocks.");
  app.add_option("--data-dir", options.dataFolder, "Where the game keeps its data (default: a fresh folder)");
  app.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.runtime.seed, "The seed of all randomness");
  app.add_option_function<std::string>(
      "--size",
      [&](const std::string& text) {
        const std::optional<Platform::Window::Size> size = App::ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", fmt::format("expected {}; found {}", App::kSizeForm, text));
        options.runtime.screenSize = Vec2(size->width, size->height);
      },
      "The screen, as WxH (default: 540x960)");
  CLI::Option* check = app.add_flag("--check-content", checkContent,
                                    "Load all content, print its faults and count the types it does not use");
  app.add_flag("--list-unused", listsUnused, "Name each type that no content uses, rather than count them")
      ->needs(check);
  app.add_option("script", scriptPath, "The commands (default: standard input)")->check(CLI::ExistingFile);
  app.footer(CommandList());
  // Returns from main on a bad command line or after --help, so no Driver is built then.
  CLI11_PARSE(app, argc, argv);

  try {
    Driver driver(options);
    if (checkContent) return PrintContentCheck(driver.CheckContent(), listsUnused, std::cout);
    // An empty path leaves this stream unopened, and std::cin is read instead.
    std::ifstream file(scriptPath);
    if (!scriptPath.empty()) driver.scriptFolder = std::filesystem::path(scriptPath).parent_path();
    return RunScript(driver, scriptPath.empty() ? std::cin : file, scriptPath.empty() ? "stdin" : scriptPath);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

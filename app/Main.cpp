/*
 * Reads the command line into Options, then builds the device, type registry, content source,
 * window and runtime, in that order, and hands over to the window loop. An exception from Play
 * comes back to main, which turns it into a line on stderr and an exit code: 2 for a bad command
 * line, 1 for another failure.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/Game.h"
#include "app/WindowLoop.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentSource.h"
#include "engine/content/TypeRegistry.h"
#include "platform/Device.h"

namespace {

namespace fs = std::filesystem;
using Platform::Window;

struct Options {
  fs::path dataFolder;
  fs::path contentFolder = App::DefaultContentFolder();
  std::optional<Window::Size> size;
  bool isVerbose = false;
};

fs::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "kestrum";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("there is no home folder to keep data in: give --data-dir");
  return fs::path(home) / ".local/share/kestrum";
}

void PrintErrorsOnly(Platform::Log::Level level, std::string_view text) {
  if (level == Platform::Log::Level::Error) Platform::Log::Print(level, text);
}

void Play(const Options& options) {
  if (!options.isVerbose) Platform::Log::SetSink(PrintErrorsOnly);
  // Locals are destroyed in reverse order, so the runtime goes before the content, types and
  // device that it was built from.
  Platform::Device device({.dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder,
                           .readOnlyFolder = options.contentFolder});
  Engine::TypeRegistry types;
  App::RegisterTypes(types);
  Engine::ContentSource content;
  content.AddFolder(options.contentFolder);

  // The title comes from the device, and the open window then gives the device its refresh rate,
  // before the runtime is built.
  Window window(device.info.productName, options.size, Window::Mode::OnScreen);
  device.info.refreshRate = window.RefreshRate();
  Engine::Runtime runtime(device, types, content,
                          {.seed = std::random_device()(), .screenSize = App::ScreenSizeOf(window)});
  Engine::Audio::OpenDevice();
  App::Boot();
  App::RunInWindow(runtime, window);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Kestrum, a cover shooter. The mouse is your finger.");
  app.set_version_flag("--version", "Kestrum " KESTRUM_VERSION);
  app.add_option("--data-dir", options.dataFolder, "Where the game keeps its data (default: the XDG data folder)");
  app.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option_function<std::string>(
      "--size",
      [&](const std::string& text) {
        // Parsed in a callback so that a malformed size is a parse error and ends with exit code
        // 2.
        options.size = App::ParseSize(text);
        if (!options.size) {
          throw CLI::ValidationError("--size", fmt::format("expected {}; found {}", App::kSizeForm, text));
        }
      },
      "The window's size, as WxH");
  app.add_flag("--verbose", options.isVerbose, "Print the whole log, not only its errors");

  try {
    app.parse(argc, argv);
    Play(options);
    return 0;
  } catch (const CLI::Success& request) {
    // Success derives from ParseError, so it must be caught first; otherwise --help and --version
    // would be reported as mistakes.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "kestrum: %s (see --help)\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kestrum: %s\n", error.what());
    return 1;
  }
}

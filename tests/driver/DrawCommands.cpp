#include <chrono>

#include "engine/render/Renderer.h"
#include "platform/Window.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

/// Draws frames with no display, and keeps count of what they cost.
class Viewer {
 public:
  void DrawFrame() {
    const Platform::Window::Size size{static_cast<int>(ScreenSize().x), static_cast<int>(ScreenSize().y)};
    if (!_window) _window = std::make_unique<Platform::Window>("Kestrum", size, Platform::Window::Mode::Offscreen);
    if (_window->PixelSize() != size) throw CommandError("the screen has changed size since it was first drawn");

    const auto start = std::chrono::steady_clock::now();
    PerRun<Renderer>().DrawFrame();
    Gl::Finish();
    _totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++_frames;
    _most = {std::max(_most.drawCalls, Gl::FrameCounters().drawCalls),
             std::max(_most.triangles, Gl::FrameCounters().triangles)};
  }

  void Report(Value::Map& figures) {
    figures["draw_ms_mean"] = std::exchange(_totalMs, 0) / std::max(std::exchange(_frames, 0), 1);
    figures["draw_calls_max"] = std::exchange(_most.drawCalls, 0);
    figures["triangles_max"] = std::exchange(_most.triangles, 0);
  }

  void Shoot(const std::filesystem::path& file) {
    DrawFrame();
    PerRun<Renderer>().ReadScreen().SavePng(file);
  }

  void OnStepped() {
    if (drawsEveryFrame) DrawFrame();
    if (film.taken >= film.count || Time::RealNow() < film.start + film.interval * film.taken) return;
    Shoot(fmt::format("{}{:03}.png", film.prefix, film.taken++));
  }

  /// Shots that are taken at even intervals while later commands run.
  struct Film {
    std::string prefix;
    double start = 0;
    double interval = 0;
    int count = 0;
    int taken = 0;
  };

  bool drawsEveryFrame = false;
  Film film;

 private:
  std::unique_ptr<Platform::Window> _window;
  int _frames = 0;
  double _totalMs = 0;
  Gl::Counters _most;
};

}  // namespace

void AddDrawCommands(Driver& driver) {
  const auto viewer = std::make_shared<Viewer>();
  driver.onStats.Add(viewer.get(), &Viewer::Report);
  driver.onStepped.Add(viewer.get(), [viewer] { viewer->OnStepped(); });

  driver.AddCommand("shot", [viewer](Driver&, Command& command) {
    const std::string& name = command.Word(0);
    if (!name.ends_with(".png")) throw FormError(fmt::format("{} is no PNG, which a shot is", name));
    viewer->Shoot(WrittenPath(name));
  });
  driver.AddCommand("film", [viewer](Driver&, Command& command) {
    viewer->film = {WrittenPath(command.Word(0)).string(), Time::RealNow() + command.Number(3, kRunSeconds, 0),
                    command.Number(2, kRunSeconds), static_cast<int>(command.Number(1, {1, 1000, true}))};
  });
  const auto draw = [viewer](Driver&, Command& command) {
    if (command.Word(0) != "on" && command.Word(0) != "off") throw CommandError("expected on or off");
    viewer->drawsEveryFrame = command.Word(0) == "on";
  };
  driver.AddCommand("draw", draw, false);
}

}  // namespace Driving

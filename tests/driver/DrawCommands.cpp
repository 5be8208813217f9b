/*
 * Adds the script commands that draw the running game offscreen, save its frames as PNG files and
 * measure what drawing costs. One Viewer is shared by the command handlers and the driver's
 * events, so a film that one command sets up is advanced by the steps of later ones. Each shot
 * goes through the same timed draw, and so counts in the reported figures.
 */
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

    // The clock starts after the window is made, so that its creation stays out of the mean, and
    // stops after Finish, so that the GPU's work is in it.
    const auto start = std::chrono::steady_clock::now();
    PerRun<Renderer>().DrawFrame();
    Gl::Finish();
    _totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++_frames;
    _most = {std::max(_most.drawCalls, Gl::FrameCounters().drawCalls),
             std::max(_most.triangles, Gl::FrameCounters().triangles)};
  }

  void Report(Value::Map& figures) {
    // Each figure is reset as it is read, so a report covers the frames since the last one. With
    // none drawn, the divisor of 1 gives a mean of 0.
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
    if (film.IsOver()) return;
    const double now = Time::RealNow();
    film.seconds += now - std::exchange(film.seenAt, now);
    // With a delay of 2 and an interval of 0.5, the third shot, when `taken` is 2, is due at 3 s.
    // A step takes one shot at most, so a film with an interval shorter than a step falls behind.
    if (film.seconds < film.delay + film.interval * film.taken) return;
    Shoot(fmt::format("{}{:03}.png", film.prefix, film.taken++));
  }

  /// Shots that are taken at even intervals while later commands run the game, over every run.
  struct Film {
    // True of a default Film too, 0 of 0, so nothing is shot before the first `film` command.
    bool IsOver() const { return taken >= count; }

    std::string prefix;
    std::string where;  ///< Of the line that began it.
    double delay = 0;
    double interval = 0;
    int count = 0;
    int taken = 0;
    /// Real seconds that the game has run since the film began, counted from the run's clock as it was last seen,
    /// which each run starts at 0.
    double seconds = 0;
    double seenAt = 0;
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
  // Without this, a film last seen at 12 s would have about 12 s taken off by the first step of
  // the next run.
  driver.onLaunch.Add(viewer.get(), [viewer] { viewer->film.seenAt = 0; });
  driver.onEnd.Add(viewer.get(), [viewer](Value::List& faults) {
    const Viewer::Film& film = viewer->film;
    if (film.IsOver()) return;
    // The last shot has index `count - 1`: with delay 1, interval 0.5 and count 5 it is due at 3
    // s.
    const double left = film.delay + film.interval * (film.count - 1) - film.seconds;
    faults.push_back(
        fmt::format("{}: the film had taken {} of its {} frames when the script ended, {:.2f} s before its last",
                    film.where, film.taken, film.count, std::max(left, 0.0)));
  });

  driver.AddCommand("shot", [viewer](Driver&, Command& command) {
    const std::string& name = command.Word(0);
    if (!name.ends_with(".png")) throw FormError(fmt::format("{} is no PNG, which a shot is", name));
    viewer->Shoot(WrittenPath(name));
  });
  driver.AddCommand("film", [viewer](Driver& driver, Command& command) {
    const Viewer::Film& last = viewer->film;
    if (!last.IsOver()) {
      throw CommandError(
          fmt::format("the film begun at {} has taken {} of its {} frames; another begins once it has "
                      "taken the rest",
                      last.where, last.taken, last.count));
    }
    // An argument that throws leaves the finished film in place, as the new one is assigned only
    // when whole.
    viewer->film = {.prefix = WrittenPath(command.Word(0)).string(),
                    .where = driver.where,
                    .delay = command.Number(3, kRunSeconds, 0),
                    .interval = command.Number(2, kRunSeconds),
                    .count = static_cast<int>(command.Number(1, {1, 1000, true})),
                    .seenAt = Time::RealNow()};
  });
  const auto draw = [viewer](Driver&, Command& command) {
    if (command.Word(0) != "on" && command.Word(0) != "off") throw CommandError("expected on or off");
    viewer->drawsEveryFrame = command.Word(0) == "on";
  };
  driver.AddCommand("draw", draw, false);
}

}  // namespace Driving

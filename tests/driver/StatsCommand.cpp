/*
 * Gathers the time of each step the driver reports and answers `stats` from what it has gathered.
 * One FrameLog, shared by the step listener and the command's handler, holds the figures, and a
 * report empties its step times and longest load. Listeners of `onStats` get the answer with the
 * frame figures in it, before memory and objects are added.
 */
#include <unistd.h>

#include <fstream>
#include <numeric>

#include "engine/core/Scene.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

double ResidentMegabytes() {
  double pages = 0;
  // The second number of statm, the resident pages, overwrites the first: 25600 pages of 4096
  // bytes give 100.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::vector<Handle<Scene>> LoadedScenes() {
  const std::vector<Scene*> scenes = Scenes::All();
  return {scenes.begin(), scenes.end()};
}

/// Frame times since the last `stats`. The frames just after a scene has appeared count as its load.
struct FrameLog {
  static constexpr int kLoadFrames = 3;

  void Record(double milliseconds) {
    const std::vector<Handle<Scene>> now = LoadedScenes();
    const bool hasNewScene =
        std::any_of(now.begin(), now.end(), [&](Scene* scene) { return !Contains(scenes, scene); });
    scenes = now;
    if (hasNewScene) {
      loadFramesLeft = kLoadFrames;
      currentLoad = 0;
    }
    // The frame that first shows the scene counts too, so frames of 40, 20 and 10 ms make a load
    // of 70.
    if (loadFramesLeft > 0) {
      --loadFramesLeft;
      currentLoad += milliseconds;
      longestLoad = std::max(longestLoad, currentLoad);
    }
    steps.push_back(static_cast<float>(milliseconds));
  }

  void Report(Value::Map& answer) {
    std::sort(steps.begin(), steps.end());
    answer["frames"] = Count(steps);
    answer["step_ms_mean"] = steps.empty() ? 0 : std::accumulate(steps.begin(), steps.end(), 0.0) / Count(steps);
    // Of 200 sorted steps this is the one at index 198; the index stays below the size.
    answer["step_ms_p99"] = steps.empty() ? 0 : steps[steps.size() * 99 / 100];
    answer["load_ms_max"] = std::exchange(longestLoad, 0);
    steps = {};
  }

  std::vector<float> steps;
  std::vector<Handle<Scene>> scenes;
  int loadFramesLeft = 0;
  double currentLoad = 0;
  double longestLoad = 0;
};

}  // namespace

void AddStatsCommand(Driver& driver) {
  const auto frames = std::make_shared<FrameLog>();
  driver.onStepped.Add(&driver, [frames](double milliseconds) { frames->Record(milliseconds); });
  driver.AddCommand("stats", [frames](Driver& running, Command& command) {
    frames->Report(command.answer);
    running.onStats.Raise(command.answer);
    size_t objects = 0;
    for (const Scene* scene : Scenes::All()) objects += scene->ObjectCount();
    command.answer["rss_mb"] = ResidentMegabytes();
    command.answer["objects"] = static_cast<int>(objects);
  });
}

}  // namespace Driving

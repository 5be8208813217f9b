#pragma once

#include <filesystem>

#include "platform/DateTime.h"

namespace Platform {

struct DeviceOptions {
  std::filesystem::path dataFolder;      ///< Writable, and kept between runs.
  std::filesystem::path readOnlyFolder;  ///< What ships with the game.
  bool simulated = false;                ///< Clocks and reachability move only when told to.
};

/// Everything that a phone would do differently from a desktop. It outlives a run of the game.
class Device {
 public:
  explicit Device(DeviceOptions options) : _options(std::move(options)) {}

  const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
  const std::filesystem::path& ReadOnlyFolder() const { return _options.readOnlyFolder; }

  /// Called once a frame: moves simulated clocks on and delivers what has finished in the background.
  void Poll(double /*realSeconds*/) {}

 private:
  DeviceOptions _options;
};

}  // namespace Platform

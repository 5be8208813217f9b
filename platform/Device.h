#pragma once

#include <filesystem>

#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

namespace Platform {

struct DeviceOptions {
  std::filesystem::path dataFolder;      ///< Writable, and kept between runs.
  std::filesystem::path readOnlyFolder;  ///< What ships with the game.
  bool simulated = false;                ///< Clocks and reachability move only when told to.
};

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What the program is, and what it runs on.
struct DeviceInfo {
  std::string identifier = "com.trevanik.kestrum";
  std::string productName = "Kestrum";
  std::string version;
  std::string model = "Simulator";
  std::string operatingSystem = "Simulated 1.0";
  std::string language = "en";  ///< A locale code.
  std::string numericLocale;    ///< Such as "de_DE", for writing numbers; empty when none is set.
  std::string launchUrl;        ///< The link that opened the program, if one did.
  double refreshRate = 60;      ///< Hertz. The window sets it.
  bool isAndroid = false;
};

/// Everything that a phone would do differently from a desktop. It outlives a run of the game.
class Device {
 public:
  /// Throws FileError when the data folder is not writable or another copy of the game is using it.
  explicit Device(DeviceOptions options);

  const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
  const std::filesystem::path& ReadOnlyFolder() const { return _options.readOnlyFolder; }
  bool IsSimulated() const { return _options.simulated; }

  DateTime UtcNow() const { return calendar.UtcNow(); }
  DateTime LocalNow() const { return calendar.LocalNow(); }

  /// Cheap enough to ask each frame.
  Reachability GetReachability() const { return _reachability; }
  bool IsOnline() const { return _reachability != Reachability::NotReachable; }
  /// For a simulated device.
  void SetReachability(Reachability reachability);

  /// Hands a web or store address to the system's browser; false for any other. A simulated device only lists it.
  bool OpenUrl(const std::string& url);

  /// Called once a frame with the steady time since the last call: moves simulated clocks on, keeps what the clock has
  /// jumped (Calendar::WaitNow) and delivers what has finished in the background.
  void Poll(double realSeconds);
  /// Drops what a process that ends would lose: open requests, unflushed preferences and the last look at the clock.
  void EndRun();
  /// In the background the program does not look at the clock: back from it, it takes the calendar's move over the
  /// whole spell at once, a move further on than the time that passed for time that passed too, as it would were the
  /// program closed there (Calendar::TakeNextForwardAsTime).
  void SetInBackground(bool inBackground);
  /// Reads the preferences again from their file, and the clock's jumps from them, as the program's next start does:
  /// for a file changed behind the program's back.
  void ReloadPreferences();

  DeviceInfo info;
  FileWriter files;
  Preferences preferences;
  Calendar calendar;
  Haptics haptics;
  HttpClient http;
  /// Told of each link that activates the running program.
  std::function<void(const std::string& url)> onDeepLink;
  std::vector<std::string> openedUrls;  ///< On a simulated device.

 private:
  void KeepClockJumps();
  /// For a total that would leave waits beyond the calendar, which is damage: logs it, and keeps none in its place.
  void StartClockJumpsAgain();

  DeviceOptions _options;
  FolderLock _lock;
  Reachability _reachability = Reachability::LocalNetwork;
  double _sinceNetworkCheck = 0;
  bool _isInBackground = false;
};

}  // namespace Platform

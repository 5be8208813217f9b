#pragma once

#include "sdk/core/Singleton.h"
#include "sdk/core/store/Kobbin.h"

namespace OrvalleGames::GameUtilities {

/// Where the player data is kept.
enum class DataType { Preferences, PersistentData };
ENUM_NAMES(DataType, Preferences, PersistentData);

/// The configuration of the start-up.
class GameConfig : public ConfigAsset {
 public:
  /// Throws when there is none: the game cannot start without.
  static GameConfig& Load();
  std::vector<RemoteSettingAttribute> RemoteSettings() const override;

  LogFlags logFlags = LogFlags::Error;
  DataType dataType = DataType::Preferences;
  bool AutoSave = false;  ///< Player data is saved at every change, not only at the global save event.
  int sceneId = 1;        ///< The game scene's place in the project's list.
  bool OpenDebugMenuOnTestDevices = false;
  std::vector<std::string> TestDeviceIds;  ///< Advertising ids.
  /// Real seconds that a step of the start-up waits for an outside SDK before it reports failure and the start-up goes
  /// on. An answer that comes later still starts the step. Zero waits without limit.
  float initializationTimeout = 5;

  REFLECT(GameConfig, ConfigAsset,
          FIELDS(logFlags, dataType, AutoSave, sceneId, OpenDebugMenuOnTestDevices, TestDeviceIds,
                 initializationTimeout))
};

/// Opens and offers the store of facts about the installation. A damaged store is a failure, yet works on, empty.
class PlayerDataManager : public AsyncSingleton<PlayerDataManager> {
 public:
  using AsyncSingleton::Initialize;

  PlayerDataManager();

  static bool IsOpen() { return Instance()._kobbin != nullptr; }
  template <class T>
  static T Get(const std::string& key, T defaultValue) {
    Kobbin* store = StoreOr("returning defaultValue for " + key);
    return store ? store->Get(key, defaultValue) : defaultValue;
  }
  static void Set(const std::string& key, Value value);
  static void Save();
  /// The id of its store when the configuration keeps it in the preferences.
  static std::string StoreId();

 private:
  void Initialize(ResultCallback setResult) override;
  /// Null before it is open, which is logged with the consequence.
  static Kobbin* StoreOr(const std::string& consequence);

  std::unique_ptr<Kobbin> _kobbin;
  Logger _logger;
  bool _hasFailed = false;
};

/// The keys of that store.
namespace PlayerData {

void SetFirstSession(bool value);
/// The version that ran last; at first the running one.
std::string AppVersion();
void SetAppVersion(const std::string& version);

}  // namespace PlayerData
}  // namespace OrvalleGames::GameUtilities

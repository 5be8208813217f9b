/*
 * Supplies the start-up configuration and the one store of player data. PlayerDataManager opens a
 * Kobbin in the preferences or in a file, as the configuration says, and its static methods reach
 * it through StoreOr, which logs and gives null before Initialize has run. The PlayerData
 * functions at the end tie fixed keys to those methods.
 */
#include "sdk/core/startup/PlayerData.h"

#include "platform/Device.h"
#include "sdk/core/Managers.h"

namespace OrvalleGames::GameUtilities {

GameConfig& GameConfig::Load() {
  GameConfig* config = OVUtility::LoadConfig<GameConfig>();
  if (!config) throw std::runtime_error("there is no asset Config/GameConfig");
  return *config;
}

// The pointers lead into this very asset, so a remote value changes what GameConfig::Load returns.
// The store's own settings, dataType and AutoSave, are not offered.
std::vector<RemoteSettingAttribute> GameConfig::RemoteSettings() const {
  return {
      {"gameLogFlags", &logFlags},
      {"gameSceneId", &sceneId},
      {"openDebugMenuOnTestDevices", &OpenDebugMenuOnTestDevices},
      {.Name = "gameTestDeviceIds", .field = &TestDeviceIds, .ParserType = Parser::JSON},
  };
}

PlayerDataManager::PlayerDataManager() {
  // Asks for the asset directly, since GameConfig::Load would throw from the constructor; without
  // an asset, everything is logged.
  const GameConfig* config = OVUtility::LoadConfig<GameConfig>();
  _logger = {.Flags = config ? config->logFlags : LogFlags::All, .Prefix = "PlayerDataManager"};
}

void PlayerDataManager::Set(const std::string& key, Value value) {
  if (Kobbin* store = StoreOr("couldn't save " + key)) store->Set(key, std::move(value));
}

void PlayerDataManager::Save() {
  if (Kobbin* store = StoreOr("couldn't save kobbin")) store->Save();
}

std::string PlayerDataManager::StoreId() { return TheDevice().info.identifier + "_playerData"; }

void PlayerDataManager::Initialize(ResultCallback setResult) {
  if (_kobbin) return setResult(InitializationResult::Initialized);
  const GameConfig& config = GameConfig::Load();
  if (!config.AutoSave) Listen(GlobalEventsManager::Save(), [] { Save(); });

  // Runs inside the opening call below if the store cannot be read, while _kobbin is still null,
  // so it leaves a flag for the result. A store recovered from its previous entry does not call it
  // and counts as initialized.
  const KobbinErrorHandler onError = [this](KobbinError error) {
    _logger.Error("Error loading kobbin: {0}", NameOf(error));
    _hasFailed = true;
  };
  // Non-null even after damage, so IsOpen holds and the game goes on with an empty store.
  _kobbin = config.dataType == DataType::Preferences ? Kobbin::Preferences(StoreId(), onError, config.AutoSave)
                                                     : Kobbin::PersistentPath("playerData", onError, config.AutoSave);
  setResult(_hasFailed ? InitializationResult::FailedToInitialize : InitializationResult::Initialized);
}

Kobbin* PlayerDataManager::StoreOr(const std::string& consequence) {
  if (!IsOpen()) Instance()._logger.Error("Kobbin is null, " + consequence);
  return Instance()._kobbin.get();
}

void PlayerData::SetFirstSession(bool value) { PlayerDataManager::Set("FirstSession", value); }
std::string PlayerData::AppVersion() { return PlayerDataManager::Get("AppVersion", TheDevice().info.version); }
void PlayerData::SetAppVersion(const std::string& version) { PlayerDataManager::Set("AppVersion", version); }

}  // namespace OrvalleGames::GameUtilities

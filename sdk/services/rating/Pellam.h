#pragma once

#include "sdk/core/Module.h"

namespace OrvalleGames::PellamModule {

class PellamConfig : public ModuleConfig {
 public:
  bool InternetRequired() const override { return true; }
  std::vector<RemoteSettingAttribute> RemoteSettings() const override;
  /// Whether the game's own prompt comes ahead of the store's.
  bool UseBiasedRequest() const { return UseBiasedRequestAndroid; }

  AssetReference promptPrefab;  ///< Its root has a RatingPromptBase.
  bool UseBiasedRequestIos = false;
  bool UseBiasedRequestAndroid = false;
  int MinimumStarsRequired = 4;

  REFLECT(PellamConfig, ModuleConfig,
          FIELDS(promptPrefab, UseBiasedRequestIos, UseBiasedRequestAndroid, MinimumStarsRequired))
};

/// Asks the player for a rating in the store.
class Pellam : public Module<Pellam, PellamConfig> {
 public:
  using Startable::Initialize;

  static void Inject();

  /// Works whatever the module's state. `onDismiss` may be empty, and is called exactly once, possibly at once.
  static void RequestJudgement(Action onDismiss);

  static bool DontAskAgain();
  static void SetDontAskAgain(bool value);

 private:
  void Initialize(ResultCallback setResult) override;
  void RequestBiased(const Action& onDismiss);
  void RequestFromStore(const Action& onDismiss);
};

}  // namespace OrvalleGames::PellamModule

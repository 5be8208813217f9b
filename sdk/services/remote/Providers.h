#pragma once

#include "sdk/backends/Backend.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::GalvoyModule {

/// Both in milliseconds.
class FirebaseRemoteConfigServiceConfig : public ConfigAsset {
 public:
  int64_t fetchTimeout = 5000;
  int64_t fetchCacheDuration = 5000;

  REFLECT(FirebaseRemoteConfigServiceConfig, ConfigAsset, FIELDS(fetchTimeout, fetchCacheDuration))
};

/// Remote values from Firebase. Until they are there, and after any failure, it serves Galvoy's defaults.
class FirebaseRemoteConfigService : public Service<FirebaseRemoteConfigService, Galvoy>, public IRemoteSettingsService {
 public:
  using Startable::Initialize;
  Value GetValue(Value::Kind type, const std::string& key) override;

 private:
  void Initialize(ResultCallback setResult) override;
  void SetConfigSettings();
  void SetDefaults();
  void Fetch();
  void Activate();
  void Finish();
  /// Starts an operation of the SDK and goes on to `next` when it has ended, however it did.
  void RunStep(std::string name, const std::function<void(Done)>& start, Action next);
  void AbortInitialization(std::string_view message);
  void OnTimeout() { AbortInitialization("Timeout"); }

  ResultCallback _setResult;
  const FirebaseRemoteConfigServiceConfig* _config = nullptr;
  bool _firebaseDefaultConfigReady = false;
  bool _abortActivation = false;
};

/// Remote values from Admost.
class AdmostRemoteConfigService : public Service<AdmostRemoteConfigService, Galvoy>, public IRemoteSettingsService {
 public:
  using Startable::Initialize;
  Value GetValue(Value::Kind type, const std::string& key) override;

 private:
  void Initialize(ResultCallback setResult) override;
  void OnTimeout();

  ResultCallback _setResult;
};

}  // namespace OrvalleGames::GalvoyModule

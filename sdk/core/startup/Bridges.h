#pragma once

#include "sdk/core/Module.h"

namespace OrvalleGames::AdmostBridge {

class AdmostConfig : public ConfigAsset {
 public:
  bool AutoInitialize = true;
  std::string IosAppId;
  std::string AndroidAppId;  ///< While it is empty, every start waits for the time-out.
  bool IsHuaweiApp = false;
  bool IsApiHttps = true;

  REFLECT(AdmostConfig, ConfigAsset, FIELDS(AutoInitialize, IosAppId, AndroidAppId, IsHuaweiApp, IsApiHttps))
};

/// Starts Admost once the player's consent is known.
class OVAdmostBridge : public SDKBridge<OVAdmostBridge> {
 public:
  using Startable::Initialize;

  static void Inject();

  bool IsChildApp = false;

 private:
  void Initialize(ResultCallback setResult) override;
  void StartSdk();
  void OnInitialized(const std::string& error);
  void Fail(std::string_view message);

  const AdmostConfig* _admostConfig = OVUtility::LoadConfig<AdmostConfig>();
  ResultCallback _initEvent;
};

}  // namespace OrvalleGames::AdmostBridge

namespace OrvalleGames::FirebaseBridge {

/// Starts Firebase.
class OVFirebaseBridge : public SDKBridge<OVFirebaseBridge> {
 public:
  using Startable::Initialize;

  std::string FirebaseApp;  ///< The default application's name, once started.

 private:
  void Initialize(ResultCallback setResult) override;
};

}  // namespace OrvalleGames::FirebaseBridge

namespace OrvalleGames::ServicesBridge {

/// Starts the online services.
class OVServicesBridge : public SDKBridge<OVServicesBridge> {
 public:
  using Startable::Initialize;

 private:
  void Initialize(ResultCallback setResult) override;
  void OnStarted(const ResultCallback& setResult);
};

}  // namespace OrvalleGames::ServicesBridge

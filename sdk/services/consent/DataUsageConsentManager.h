#pragma once

#include "sdk/core/Module.h"

namespace Platform {
struct HttpResponse;
}

namespace OrvalleGames::DataUsageConsent {

enum class UserResponse { Unknown, Yes, No };
ENUM_NAMES(UserResponse, Unknown, Yes, No);

enum class UserAdTrackingState { Unknown, NotAllowed, Allowed };
ENUM_NAMES(UserAdTrackingState, Unknown, NotAllowed, Allowed);

class DataUsageConsentConfig : public ModuleConfig {
 public:
  enum class Area { Safe, EuropeEconomicArea, California };

  static constexpr const char* kPublisherName = "Orvalle Games";
  static constexpr int kDefaultAgeRestriction = 16;

  bool InternetRequired() const override { return false; }

  AssetReference promptPrefab;  ///< Its root has a ConsentPromptViewBase.
  int ageRestriction = kDefaultAgeRestriction;
  std::string companyName = kPublisherName;
  std::string privacyPolicyURL;
  std::string termsAndConditionsURL;
  std::string regionHost;  ///< Asked over HTTPS unless it names a scheme. With none, the region is not checked.

  REFLECT(DataUsageConsentConfig, ModuleConfig,
          FIELDS(promptPrefab, ageRestriction, companyName, privacyPolicyURL, termsAndConditionsURL, regionHost))
};

/// Settles, once for an installation, whether the player agrees to the use of their data, and at each start whether
/// the device is in the European Economic Area. It fails when that check has failed by the time there is an answer.
class DataUsageConsentManager : public Module<DataUsageConsentManager, DataUsageConsentConfig> {
 public:
  using Startable::Initialize;

  static void Inject();

  static UserResponse UserConsent();
  static void SetUserConsent(UserResponse response);
  static bool IsGDPRRequired() { return Instance()._area == Area::EuropeEconomicArea; }
  static bool IsCCPARequired() { return Instance()._area == Area::California; }
  static bool GDPRFailure() { return Instance()._hasCheckFailed; }
  /// No system here asks the player about tracking.
  static UserAdTrackingState UserAdTracking() { return UserAdTrackingState::Unknown; }

 private:
  using Area = DataUsageConsentConfig::Area;

  void Initialize(ResultCallback setResult) override;
  void CheckRegion();
  void OnRegionReply(const Platform::HttpResponse& reply);
  void OnTimeout();
  void FailCheck(const std::string& reason);
  Routine Prompt();
  void EndInitialization();

  ResultCallback _setResult;
  Area _area = Area::Safe;
  bool _hasCheckFailed = false;
  bool _awaitsReply = false;

  REFLECT(DataUsageConsentManager, Startable,
          PROPERTIES(UserConsent, IsGDPRRequired, IsCCPARequired, GDPRFailure, UserAdTracking))
};

}  // namespace OrvalleGames::DataUsageConsent

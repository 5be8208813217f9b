#pragma once

#include "sdk/ads/applovin/ApplovinMediationServiceConfig.h"
#include "sdk/backends/Max.h"

// What the mediation service's ad objects are made from.
namespace OrvalleGames::ZorrinModule::Services::Applovin {

inline IMax& Sdk() { return Backend<IMax>(); }
const ApplovinMediationServiceConfig& ServiceConfig();
Logger& ServiceLogger();
/// Logs the text and then the detail at debug level. A class that is silent at this point has no text.
void Trace(const char* text, std::string_view detail = {});

/// An ad whose loads can be held back.
class IApplovinAd {
 public:
  virtual ~IApplovinAd() = default;
  virtual void BlockLoad() = 0;
  /// Carries out one load if any were asked for meanwhile.
  virtual void UnblockLoad() = 0;
};

class LoadGate : public IApplovinAd {
 public:
  struct Texts {
    const char* block = nullptr;
    const char* unblock = nullptr;
    const char* held = nullptr;
    const char* released = nullptr;
  };

  void BlockLoad() final;
  void UnblockLoad() final;

 protected:
  /// The detail follows each text.
  LoadGate(IAd& ad, Texts texts, std::string detail = {}) : _ad(ad), _texts(texts), _detail(std::move(detail)) {}
  /// The first step of a Load, which ends there on true.
  bool HoldsLoadBack();

 private:
  IAd& _ad;
  Texts _texts;
  std::string _detail;
  bool _blockLoad = false;
  bool _loadRequested = false;
};

/// The side of an ad object that faces one ad unit of the SDK: it brings the callbacks to the main thread and keeps the
/// records. It must last as long as the run, since queued callbacks point at it.
class SdkUnit : public IMaxListener {
 public:
  std::string AdUnitId() const { return _configuredId ? (ServiceConfig().*_configuredId)() : _ownId; }
  bool Initialized() const { return _isInitialized; }

  double Revenue = 0;  ///< US dollars, as reported with the last successful load.
  AdRecord Data = std::make_shared<AdDTO>();
  AdRevenueRecord RevenueData = std::make_shared<AdRevenueDTO>();
  AdErrorRecord ErrorData = std::make_shared<AdErrorDTO>();

 protected:
  using ConfiguredId = const std::string& (ApplovinMediationServiceConfig::*)() const;

  /// With a configured id it hears every unit of its format; otherwise only the one with its own.
  SdkUnit(IAd& ad, AdFormat format, ConfiguredId configuredId, std::string_view ownId);

  /// False when it has been done before.
  bool SubscribeOnce();
  /// On the main thread.
  virtual void OnCallback(const MaxCallback& callback) = 0;
  /// Logs "OnBannerAdLoaded: " and the id, say, and then any details.
  static void LogCallback(const MaxCallback& callback, std::string_view name, const char* detailsPrefix,
                          bool allAsInfo);

  void BeginRecords();
  /// These raise the ad's events.
  void ReportLoaded(const MaxAdInfo& info);
  void ReportFailure(const Event<>& failed, AdOpError operation, int errorCode);
  void ReportRevenue(const MaxAdInfo& info);

  const AdFormat _format;
  const std::string _customData;  ///< JSON that names the application's version and the device.

 private:
  void OnSdkCallback(const MaxCallback& callback) final;

  IAd& _ad;
  const ConfiguredId _configuredId;
  const std::string _ownId;
  bool _isInitialized = false;
};

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin

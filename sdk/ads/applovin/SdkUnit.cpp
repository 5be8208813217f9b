/*
 * Holds what the ad objects share: access to the service's configuration and logger, the gate that
 * postpones loads, and the link to one SDK unit. A callback is filtered on the thread it arrives
 * on, queued to the main thread and handed to the derived class's OnCallback, which calls the
 * Report methods to fill the records and raise the ad's events. BeginRecords has to run at the
 * start of each load, so that results go into new records.
 */
#include "sdk/ads/applovin/SdkUnit.h"

#include "engine/core/Text.h"
#include "engine/serialization/Json.h"
#include "platform/Device.h"
#include "sdk/ads/applovin/ApplovinMediationService.h"
#include "sdk/core/Managers.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {
namespace {

std::string ExtraParameters() {
  const Platform::DeviceInfo& info = TheDevice().info;
  return ToJson(
      Value::Map{{"app_version", info.version}, {"device_model", info.model}, {"os_version", info.operatingSystem}});
}

}  // namespace

const ApplovinMediationServiceConfig& ServiceConfig() { return ApplovinMediationService::Instance().ServiceConfig(); }

Logger& ServiceLogger() { return ApplovinMediationService::Instance().logger(); }

void Trace(const char* text, std::string_view detail) {
  if (text) ServiceLogger().Debug("{0}{1}", text, detail);
}

void LoadGate::BlockLoad() {
  _blockLoad = true;
  Trace(_texts.block, _detail);
}

void LoadGate::UnblockLoad() {
  _blockLoad = false;
  Trace(_texts.unblock, _detail);
  // Several requests made during a block end in one load: three calls to Load leave one flag, and
  // it is reset here. The block is lifted first because the Load below passes through
  // HoldsLoadBack again and would be held once more.
  if (!std::exchange(_loadRequested, false)) return;
  Trace(_texts.released, _detail);
  _ad.Load();
}

bool LoadGate::HoldsLoadBack() {
  if (!_blockLoad) return false;
  Trace(_texts.held, _detail);
  _loadRequested = true;
  return true;
}

// The ad is only stored here, as the object behind it is still being constructed. The own id is
// trimmed because OnSdkCallback compares it exactly with the SDK's.
SdkUnit::SdkUnit(IAd& ad, AdFormat format, ConfiguredId configuredId, std::string_view ownId)
    : _format(format), _customData(ExtraParameters()), _ad(ad), _configuredId(configuredId), _ownId(Trimmed(ownId)) {}

bool SdkUnit::SubscribeOnce() {
  if (std::exchange(_isInitialized, true)) return false;
  Sdk().Subscribe(_format, *this);
  return true;
}

void SdkUnit::OnSdkCallback(const MaxCallback& callback) {
  // Reads only members that are const after construction, so it needs no lock on the SDK's thread.
  // A unit with a configured id lets every callback of its format through.
  if (!_configuredId && callback.ad.adUnitId != _ownId) return;
  // The callback is captured by value, since the task can run after the caller's object is gone.
  MainThreadDispatcher::Enqueue([this, callback] { OnCallback(callback); });
}

void SdkUnit::LogCallback(const MaxCallback& callback, std::string_view name, const char* detailsPrefix,
                          bool allAsInfo) {
  const auto write = [&](const std::string& line) {
    if (allAsInfo) return ServiceLogger().Info(line);
    callback.IsFailure() ? ServiceLogger().Error(line) : ServiceLogger().Debug(line);
  };
  write(fmt::format("{}: {}", name, callback.ad.adUnitId));

  using Kind = MaxCallback::Kind;
  // Details follow only for failures, loads and rewards; other kinds get the single line above.
  if (!callback.IsFailure() && callback.kind != Kind::Loaded && callback.kind != Kind::ReceivedReward) return;
  write(detailsPrefix + callback.Details());
}

void SdkUnit::BeginRecords() {
  // New objects replace the old ones instead of clearing them, because listeners may still hold
  // the records of the previous load.
  Data = std::make_shared<AdDTO>();
  Data->Id = AdUnitId();
  Data->Format = FormatCode(_format);
  Data->MediationSource = "AppLovin";
  ErrorData = std::make_shared<AdErrorDTO>();
  RevenueData = std::make_shared<AdRevenueDTO>();
}

void SdkUnit::ReportLoaded(const MaxAdInfo& info) {
  const AdRecord data = Data;
  // Revenue is set before the events so that listeners can read it. The record is filled only
  // after them, so its details are complete at AdDataObtained and not yet at Loaded.
  Revenue = info.revenue;
  _ad.Loaded.Raise();
  _ad.LoadedStatusChanged.Raise();

  data->EndLoadingTime = TheDevice().UtcNow();
  data->Tag = info.placement;
  data->Id = info.adUnitId;
  data->Format = info.format;
  data->Source = info.networkName;
  data->Country = Sdk().Configuration().countryCode;
  data->CreativeId = info.creativeId;
  data->WaterfallLatency = info.latencyMs;
  if (_format != AdFormat::AppOpen) data->NetworkPlacement = info.networkPlacement;
  _ad.AdDataObtained.Raise(data);
}

void SdkUnit::ReportFailure(const Event<>& failed, AdOpError operation, int errorCode) {
  // A listener may load again, which replaces the records.
  const AdRecord data = Data;
  failed.Raise();
  // Made after the event, because a load started by a listener would have replaced it with an
  // empty record.
  ErrorData = std::make_shared<AdErrorDTO>(AdErrorDTO{std::to_string(errorCode), operation});
  data->EndLoadingTime = TheDevice().UtcNow();
  _ad.ErrorDataObtained.Raise(data, ErrorData);
}

void SdkUnit::ReportRevenue(const MaxAdInfo& info) {
  RevenueData->Revenue = info.revenue;
  _ad.RevenueDataObtained.Raise(Data, RevenueData);
}

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin

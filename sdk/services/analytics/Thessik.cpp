/*
 * Starts the registered analytics back ends and works out the names under which events are sent.
 * Back ends are added through RegisterService, and start-up then waits for the consent module and
 * for Galvoy before it starts them and counts their answers. The utility functions look up an
 * event's token in the configured table, or build a name from a configured tag and a padded
 * number. Tags and formatters can be set remotely, so the names depend on the configuration at the
 * time of the call.
 */
#include "sdk/services/analytics/Thessik.h"

#include "engine/core/Text.h"
#include "platform/Device.h"
#include "sdk/core/ModuleDebugger.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::ThessikModule {
namespace {

using GalvoyModule::Galvoy;

// Through a reference to a polymorphic type, typeid gives the class of the actual object, so logs
// name the back end and not the interface.
std::string NameOfService(const IAnalyticsService& service) { return ShortName(typeid(service)); }

class ThessikDebugger : public ModuleDebugger {
  void InitializeRequiredParameters() override {
    ModuleDebugger::InitializeRequiredParameters();
    // Views are made for the back ends registered by now; one that is added later gets none.
    for (const IAnalyticsService* service : Thessik::Services()) {
      const Getter ready = [service] { return service->Ready(); };
      AddRequiredView(NameOfService(*service), ready, {}, kLastStandard);
    }
  }
};

std::string Numbered(const std::string& tag, int number, std::string_view formatter) {
  constexpr int64_t kMostDigits = 20;
  // "D3" and "000" both give 3, so tag "level" and number 7 make "level007", while 1234 is not
  // cut. An empty formatter counts no zeros and is raised to 1, which gives "level7". The clamp
  // also keeps a negative or huge width in a formatter from reaching fmt.
  const int64_t digits = formatter.starts_with('D') ? ParseInt(formatter.substr(1)).value_or(1)
                                                    : std::count(formatter.begin(), formatter.end(), '0');
  return fmt::format("{}{:0{}}", tag, number, std::clamp<int64_t>(digits, 1, kMostDigits));
}

}  // namespace

std::string ToString(const ParameterValue& value) {
  // Taken out before the visit so that BoolText, and not fmt, decides the spelling. The empty kind
  // becomes an empty string.
  if (std::holds_alternative<bool>(value)) return BoolText(std::get<bool>(value));
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::string();
        } else {
          return fmt::to_string(held);
        }
      },
      value);
}

const std::string& AnalyticsEvent::AdjustToken() const {
  // The iOS token applies only when the override flag is set and the device is not Android. The
  // reference points into this event and lives no longer than it does.
  return _overrideAdjustTokenForIOS && !TheDevice().info.isAndroid ? _adjustTokenIOS : _adjustToken;
}

// The entries point at this object's own fields, so the configuration must outlive them. The event
// table is not among them.
std::vector<RemoteSettingAttribute> ThessikConfig::RemoteSettings() const {
  return {
      {"analyticsEnabled", &Enabled},
      {"analyticsLogFlags", &logFlags},
      {"analyticsUseDefaultTimeoutForServices", &UseDefaultTimeoutForServices},
      {"analyticsCustomTimeoutForServices", &CustomTimeoutForServices},
      {"analyticsDefaultECPMEventTag", &DefaultECPMEventTag},
      {"analyticsDefaultECPMEventFormatter", &DefaultECPMEventFormatter},
      {"analyticsDefaultCumulativeRevenueEventTag", &DefaultCumulativeRevenueEventTag},
      {"analyticsDefaultCumulativeRevenueEventFormatter", &DefaultCumulativeRevenueEventFormatter},
      {"analyticsDefaultCumulativeRevenueCountEventTag", &DefaultCumulativeRevenueCountEventTag},
      {"analyticsDefaultCumulativeRevenueCountEventFormatter", &DefaultCumulativeRevenueCountEventFormatter},
      {"analyticsDefaultLevelEventTag", &DefaultLevelEventTag},
      {"analyticsDefaultLevelEventFormatter", &DefaultLevelEventFormatter},
  };
}

void Thessik::Inject() {
  Instance().InitializeDebugger<ThessikDebugger>();
  Galvoy::RegisterConfig(Config());
  Instance().AutoInitialize();
}

// Keeps only the address, so the service must outlive the module. Register before StartServices
// runs: one added later shows up in Services() but is neither started nor counted.
void Thessik::RegisterService(IAnalyticsService& service) {
  Thessik& self = Instance();
  if (!AddUnique(self._services, &service)) {
    return self.logger().Warning(NameOfService(service) + " is already added to Thessik");
  }
  self.logger().Debug(NameOfService(service) + " is registered to Thessik");
}

// The waits are nested, so Galvoy is waited for only after the wait for consent is over, and no
// back end starts before both.
void Thessik::Initialize(ResultCallback setResult) {
  WaitFor(DataUsageConsent::DataUsageConsentManager::Instance(),
          [this, setResult] { WaitFor(Galvoy::Instance(), [this, setResult] { StartServices(setResult); }); });
}

void Thessik::StartServices(ResultCallback setResult) {
  if (_services.empty()) {
    logger().Error("There is no service registered!");
    return setResult(InitializationResult::FailedToInitialize);
  }
  const int total = Count(_services);
  // Both the total and this copy are taken up front, so a back end that registers another while it
  // starts can neither disturb the loop nor change the number of answers awaited.
  for (IAnalyticsService* service : std::vector(_services)) {
    logger().Info("Initializing " + NameOfService(*service));
    service->Initialize();
    service->WhenReady([this, service, total, setResult](InitializationResult result) {
      logger().Info("Service {0} / {1}: \"{2}\" initialization result: {3}", ++_initializedServiceCount, total,
                    NameOfService(*service), NameOf(result));
      // Failures count as answers too: with three back ends of which one fails, the third answer
      // still reports Initialized. A back end that never answers keeps the module waiting.
      if (_initializedServiceCount >= total) setResult(InitializationResult::Initialized);
    });
  }
}

// An event found in the table may still have an empty token, which is returned as it is; only an
// unknown event falls back to its own name.
std::string ThessikUtility::GetToken(const std::string& eventName, bool forAdjust) {
  if (eventName.empty()) return {};
  if (const AnalyticsEvent* event = Thessik::Config()->events.Find(eventName)) {
    return forAdjust ? event->AdjustToken() : event->token;
  }
  Thessik::Instance().logger().Warning(
      fmt::format("Event {0} not found in Thessik.Config.events. Returning {0}.", eventName));
  return eventName;
}

std::string ThessikUtility::GetECPMEventName(int ecpm) {
  const ThessikConfig& config = *Thessik::Config();
  return Numbered(config.DefaultECPMEventTag, ecpm, config.DefaultECPMEventFormatter);
}

// The amount stays in whole cents: with the default tag and formatter, 250 gives
// "cumulativeRevenueGreaterThan250".
std::string ThessikUtility::GetCumulativeRevenueEventName(int revenueInCents) {
  const ThessikConfig& config = *Thessik::Config();
  return Numbered(config.DefaultCumulativeRevenueEventTag, revenueInCents,
                  config.DefaultCumulativeRevenueEventFormatter);
}

std::string ThessikUtility::GetCumulativeRevenueCountEventName(int revenueInCents) {
  const ThessikConfig& config = *Thessik::Config();
  return Numbered(config.DefaultCumulativeRevenueCountEventTag, revenueInCents,
                  config.DefaultCumulativeRevenueCountEventFormatter);
}

}  // namespace OrvalleGames::ThessikModule

/*
 * Translates ad reports into events for Adjust and Firebase. A paid impression passes through five
 * steps: eCPM thresholds, plain revenue to each back end, the cumulative total, and custom
 * Firebase events. Most senders first ask for their back end through a switch in the configuration
 * and do nothing when they get null. The running total is kept in Zorrin, shared by the formats,
 * so each impression must be processed exactly once or the total drifts. Load and error reports
 * take a shorter path straight to Firebase.
 */
#include "sdk/ads/ZorrinUtility.h"

#include "engine/core/Text.h"
#include "sdk/ads/Zorrin.h"
#include "sdk/backends/Firebase.h"
#include "sdk/services/analytics/Thessik.h"

namespace OrvalleGames::ZorrinModule::ZorrinUtility {
namespace {

using namespace ThessikModule;

// Sent along with the revenue amounts, which are handled as dollars throughout; changing it would
// relabel the figures, not convert them.
const std::string kCurrency = "USD";

Logger& logger() { return Zorrin::Instance().logger(); }
const ZorrinConfig& Config() { return *Zorrin::Config(); }

/// Null when the switch is off, or there is no such back end.
template <class TService>
TService* BackEndIf(bool isSwitchedOn, std::string_view what) {
  // Null can also come from here, when the switch is on but no such back end is registered. Only
  // the switched-off case is logged, so callers must test the result either way.
  if (isSwitchedOn) return Thessik::Service<TService>();
  logger().Info("Sending {0} is disabled.", what);
  return nullptr;
}
constexpr auto AdjustIf = BackEndIf<IAdjustAnalyticsService>;
constexpr auto FirebaseIf = BackEndIf<IFirebaseAnalyticsService>;

// Looks at no switch, so custom revenue, load and error events go out whenever Firebase is
// registered, whatever the Send... settings say.
void SendToFirebase(const std::string& eventName, const EventParameters& parameters) {
  if (auto* firebase = Thessik::Service<IFirebaseAnalyticsService>()) firebase->SendCustom(eventName, parameters);
}

/// The parameters that name an ad, and then the others.
EventParameters Describe(const AdDTO& ad, const std::string& format, const EventParameters& others) {
  EventParameters parameters{{IFirebase::ParameterAdPlatform, ad.MediationSource},
                             {IFirebase::ParameterAdSource, ad.Source},
                             {IFirebase::ParameterAdUnitName, ad.Id},
                             {IFirebase::ParameterAdFormat, format}};
  // Runs after the ad's own parameters are in place, so an entry in others with the same name
  // replaces the earlier value.
  for (const auto& [name, value] : others) parameters[name] = value;
  return parameters;
}

int32_t Truncated(double number) {
  using Limits = std::numeric_limits<int32_t>;
  // Casting a NaN or an out-of-range double to an integer is undefined behaviour, hence the NaN
  // test and the clamp before the cast. It cuts toward zero: 12.9 gives 12, -12.9 gives -12, and
  // 1e12 gives 2147483647.
  return std::isnan(number) ? 0 : static_cast<int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

void SendEcpmEventsToAdjust(const AdRevenueDTO& revenue, const std::string& eventName) {
  auto* adjust = AdjustIf(Config().SendEcpmEventsToAdjust, "ECPM events to Adjust");
  if (!adjust) return;
  // The amount is the impression's revenue, not its eCPM; the threshold reached is told only by
  // the event name.
  adjust->SendECPMEvent(eventName, revenue.Revenue, kCurrency);
  logger().Debug("Sent ECPM Event to Adjust: {0}; {1}", eventName, revenue.Revenue);
}

void SendEcpmEventsToFirebase(const AdRevenueDTO& revenue, const std::string& eventName) {
  auto* firebase = FirebaseIf(Config().SendEcpmEventsToFirebase, "ECPM events to Firebase");
  if (!firebase) return;
  // The "ecpm" parameter is Ecpm() cut to a whole number and sent as text. It is not the
  // EcpmInDollar() figure that the thresholds were compared with.
  firebase->SendCustom(eventName, {{IFirebase::ParameterCurrency, kCurrency},
                                   {IFirebase::ParameterValue, revenue.Revenue},
                                   {"ecpm", std::to_string(Truncated(revenue.Ecpm()))},
                                   {"ecpm_cumulative", revenue.Revenue}});
  logger().Debug("Sent ECPM Event to Firebase: {0}; {1} USD; ecpm = {2}", eventName, revenue.Revenue, revenue.Ecpm());
}

// Takes the thresholds by value because it sorts them, and the caller's list belongs to the
// configuration.
void ProcessAndSendEcpmEvents(const AdRevenueDTO& revenue, std::vector<int> thresholds) {
  logger().Debug("Revenue in dollars: {0}", revenue.Revenue);
  const double ecpm = revenue.EcpmInDollar();
  // An eCPM equal to the limit is already too high. Only this step is abandoned; the caller
  // carries on with the other revenue events.
  if (ecpm >= Config().MaxEcpmThreshold) {
    return logger().Warning(
        fmt::format("ecpmInDollar ({0}) is higher than maxEcpmThreshold ({1}). Not sending this event.", ecpm,
                    Config().MaxEcpmThreshold));
  }
  // Highest first, so that the first threshold reached is the one to send when events are not
  // cumulative. For $600 and {100, 500, 1000}: 1000 is skipped and 500 is sent, then 100 follows
  // only if CumulativeEcpmEvents is on. A threshold listed twice would then be sent twice.
  std::sort(thresholds.begin(), thresholds.end(), std::greater());
  for (const int threshold : thresholds) {
    logger().Debug("ecpmInDollar: {0} < ecpmEventThreshold: {1} = {2}", ecpm, threshold, BoolText(ecpm < threshold));
    if (ecpm < threshold) {
      logger().Debug("skipping this threshold...");
      continue;
    }
    const std::string eventName = ThessikUtility::GetECPMEventName(threshold);
    SendEcpmEventsToAdjust(revenue, eventName);
    SendEcpmEventsToFirebase(revenue, eventName);
    if (!Config().CumulativeEcpmEvents) return;
  }
}

void SendRevenueDataToAdjust(const AdDTO& ad, const AdRevenueDTO& revenue) {
  auto* adjust = AdjustIf(Config().SendAdRevenueEventsToAdjust, "ad revenue events to Adjust");
  if (!adjust) return;
  // Adjust receives the placement tag, where the Firebase counterpart below passes the ad's
  // format.
  adjust->SendAdRevenue(revenue.Revenue, ad.Source, ad.Id, ad.Tag, ad.MediationSource, kCurrency);
  logger().Debug("Sent ad revenue event to Adjust: {0}; {1}; {2}; {3}; {4}", revenue.Revenue, ad.Source, ad.Id, ad.Tag,
                 ad.MediationSource);
}

void SendRevenueDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue) {
  auto* firebase = FirebaseIf(Config().SendAdRevenueEventsToFirebase, "ad revenue events to Firebase");
  if (!firebase) return;
  firebase->SendAdImpression(revenue.Revenue, ad.Source, ad.Id, ad.Format, ad.MediationSource, kCurrency,
                             {{"ad_network_placement", ad.NetworkPlacement}});
  logger().Debug("Sent ad revenue event to Firebase: {0}; {1}; {2}; {3}; {4}", revenue.Revenue, ad.Source, ad.Id,
                 ad.Format, ad.MediationSource);
}

void SendCumulativeRevenueEventsToFirebase(int thresholdInCents, double total) {
  auto* firebase = FirebaseIf(Config().SendCumulativeRevenueEventsToFirebase, "Cumulative Revenue Events to Firebase");
  if (!firebase) return;
  const std::string eventName = ThessikUtility::GetCumulativeRevenueEventName(thresholdInCents);
  // The value is the whole running total after this impression, not the threshold: crossing $1.00
  // with a total of $1.05 sends 1.05.
  firebase->SendCustom(eventName, {{IFirebase::ParameterCurrency, kCurrency}, {IFirebase::ParameterValue, total}});
  logger().Debug("Sent Cumulative Revenue Event to Firebase: {0}; {1} USD;", eventName, total);
}

void SendCumulativeRevenueEventsToAdjust(int thresholdInCents, double total) {
  auto* adjust = AdjustIf(Config().SendCumulativeRevenueEventsToAdjust, "Cumulative Revenue Events to Adjust");
  if (!adjust) return;
  const std::string eventName = ThessikUtility::GetCumulativeRevenueEventName(thresholdInCents);
  // The sum travels through the eCPM call because that one carries an amount and a currency. The
  // count event after it has no amount. CheckCumulativeRevenueThresholds verifies both names.
  adjust->SendECPMEvent(eventName, total, kCurrency);
  adjust->SendCustom(ThessikUtility::GetCumulativeRevenueCountEventName(thresholdInCents));
  logger().Debug("Sent Cumulative Revenue Event to Adjust: {0}; {1}", eventName, total);
}

void ProcessAndSendCumulativeRevenueEvents(const AdRevenueDTO& revenue, const std::vector<int>& thresholds) {
  const double previous = Zorrin::CumulativeRevenue();
  const double total = previous + revenue.Revenue;
  // Stored before anything is sent and even when no threshold is crossed, because the next
  // impression takes it as its starting point.
  Zorrin::SetCumulativeRevenue(total);
  logger().Debug("Cumulative Revenue in dollars is now: {0}", total);

  for (const int cents : thresholds) {
    // The .0 keeps this from being integer division, which would turn 50 cents into 0 dollars.
    const double dollars = cents / 100.0;
    // Strictly below before, at or above after, so a threshold fires once as long as the total
    // only grows. Going from $0.45 to $1.05 crosses both 50 and 100 cents and sends events for
    // each, while 200 waits.
    const bool isCrossed = previous < dollars && total >= dollars;
    logger().Debug("newCumulativeRevenue: {0} >= thresholdInDollars: {1} > previousCumulativeRevenue: {2} = {3}", total,
                   dollars, previous, BoolText(isCrossed));
    if (!isCrossed) continue;
    logger().Debug("Sending the cumulative revenue events after passing threshold: {0} cents", cents);
    SendCumulativeRevenueEventsToFirebase(cents, total);
    SendCumulativeRevenueEventsToAdjust(cents, total);
  }
}

void SendCustomRevenueDataToFirebase(const std::vector<std::string>& eventList, const AdDTO& ad,
                                     const AdRevenueDTO& revenue) {
  // One event per configured name, each with the same parameters; an empty list sends nothing.
  for (const std::string& eventName : eventList) {
    SendToFirebase(eventName, Describe(ad, ad.Format,
                                       {{IFirebase::ParameterValue, revenue.Revenue},
                                        {IFirebase::ParameterCurrency, kCurrency},
                                        {"ad_network_placement", ad.NetworkPlacement}}));
  }
}

}  // namespace

// Expects one call per paid impression, since a repeated call would add the revenue to the total
// again. The steps don't depend on each other's outcome: a disabled back end or an eCPM above the
// limit leaves the rest running.
void ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue, const RevenueEventLists& lists) {
  ProcessAndSendEcpmEvents(revenue, lists.ecpmThresholds);
  SendRevenueDataToAdjust(ad, revenue);
  SendRevenueDataToFirebase(ad, revenue);
  ProcessAndSendCumulativeRevenueEvents(revenue, lists.cumulativeRevenueThresholds);
  SendCustomRevenueDataToFirebase(lists.customRevenueEvents, ad, revenue);
}

// The load and error events carry the placement in the format's parameter.
void SendAdDataToFirebase(const AdDTO& ad) {
  // The event name comes from the format in lower case, so "Banner" gives "banner_loaded".
  SendToFirebase(ToLower(ad.Format) + "_loaded", Describe(ad, ad.Tag,
                                                          {{"ad_loading_duration", ad.LoadingDuration()},
                                                           {"ad_waterfall_latency", ad.WaterfallLatency}}));
  logger().Info("Sending ad data events to Firebase...");
}

void SendAdErrorDataToFirebase(const AdDTO& ad, const AdErrorDTO& error) {
  SendToFirebase("ad_error_data", Describe(ad, ad.Tag,
                                           {{"ad_type", ad.Format},
                                            {"ad_error_type", std::string(NameOf(error.OpType))},
                                            {"ad_error_reason", error.Reason}}));
}

}  // namespace OrvalleGames::ZorrinModule::ZorrinUtility

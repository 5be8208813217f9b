#pragma once

#include "sdk/ads/ZorrinConfig.h"

/// Turns what the ads report into analytics. A back end that is not registered is skipped.
namespace OrvalleGames::ZorrinModule::ZorrinUtility {

/// All the events of one paid impression, which also joins the module's running total.
void ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue, const RevenueEventLists& lists);

void SendAdDataToFirebase(const AdDTO& ad);
void SendAdErrorDataToFirebase(const AdDTO& ad, const AdErrorDTO& error);
inline void SendAdData(const AdDTO& ad) { SendAdDataToFirebase(ad); }
inline void SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error) { SendAdErrorDataToFirebase(ad, error); }

}  // namespace OrvalleGames::ZorrinModule::ZorrinUtility

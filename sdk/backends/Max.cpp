/*
 * Turns ad formats and SDK callbacks into short texts for lookups and logs.
 */
#include "sdk/backends/Max.h"

namespace OrvalleGames::Backends {

const char* FormatCode(AdFormat format) {
  // The format's value is the index, so the order must follow AdFormat: Rewarded is 2 and gives
  // "REWARDED".
  constexpr const char* kCodes[] = {"BANNER", "INTER", "REWARDED", "APPOPEN", "MREC"};
  return kCodes[static_cast<int>(format)];
}

std::string MaxCallback::Details() const {
  if (IsFailure()) return fmt::format("[ErrorInfo code: {}, message: {}]", errorCode, errorText);
  if (kind == Kind::ReceivedReward) return fmt::format("Reward: {} {}", rewardAmount, rewardLabel);
  return fmt::format("[AdInfo unit: {}, format: {}, network: {}, creative: {}, placement: {}, revenue: {}]",
                     ad.adUnitId, ad.format, ad.networkName, ad.creativeId, ad.placement, ad.revenue);
}

}  // namespace OrvalleGames::Backends

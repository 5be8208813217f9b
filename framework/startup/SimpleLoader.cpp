/*
 * Draws the load progress, and answers a request on the channel with itself as the ILoader.
 */
#include "framework/startup/SimpleLoader.h"

namespace Trevanik::TKUtility {

void SimpleLoader::OnEnable() {
  Listen(_initialLoaderRequested, [this] { return this; });
}

void SimpleLoader::SetPercentage(float percentage) {
  // The number is cut, not rounded: 0.999 shows as 99%, so 100% appears only at the end.
  _loadingPercent->SetText(fmt::format("{}%", TruncateToInt(percentage * 100)));
  _loadingImage->SetFillAmount(percentage);
}

}  // namespace Trevanik::TKUtility

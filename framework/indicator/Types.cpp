/*
 * Enters the off-screen arrow components, and the channel by which targets announce themselves, in
 * the given registry.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/indicator/OffScreenIndicator.h"

namespace Trevanik {

void RegisterIndicatorTypes(TypeRegistry& types) {
  types.Add<TargetEventChannelSO, Indicator::Target, Indicator::Indicator, Indicator::ArrowObjectPool,
            Indicator::OffScreenIndicator>();
}

}  // namespace Trevanik

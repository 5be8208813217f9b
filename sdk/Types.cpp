#include "sdk/Types.h"

namespace OrvalleGames {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
  // A line for each feature.
  RegisterServiceTypes(types);
  RegisterSdkCoreTypes(types);
  RegisterAdTypes(types);
}

}  // namespace OrvalleGames

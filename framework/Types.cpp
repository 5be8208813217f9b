#include "framework/Types.h"

namespace Trevanik {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
  // A line for each feature.
  RegisterEventTypes(types);
  RegisterIdentityTypes(types);
  RegisterFlowTypes(types);
  RegisterHealthTypes(types);
  RegisterSettingsTypes(types);
  RegisterSaveTypes(types);
}

}  // namespace Trevanik

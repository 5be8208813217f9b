#include "framework/Types.h"

namespace Trevanik {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
  // A line for each feature.
}

}  // namespace Trevanik

#include "game/Types.h"

namespace Trevanik::Kestrum {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
  // A line for each feature.
  RegisterTabTypes(types);
}

}  // namespace Trevanik::Kestrum

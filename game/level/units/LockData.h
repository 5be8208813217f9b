#pragma once

#include <string>

namespace Trevanik::Kestrum::Units {

/// Whether something on offer is still locked, and what to tell the player about it.
struct LockData {
  std::string description;
  bool locked = false;
};

}  // namespace Trevanik::Kestrum::Units

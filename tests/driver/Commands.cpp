#include "tests/driver/Commands.h"

namespace Driving {

void AddCommands(Driver& driver) {
  AddCoreCommands(driver);
  AddProgressCommands(driver);
  AddStatsCommand(driver);
}

}  // namespace Driving

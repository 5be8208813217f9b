#include "tests/driver/Commands.h"

namespace Driving {

void AddCommands(Driver& driver) {
  AddCoreCommands(driver);
  AddMonkeyCommand(driver);
  AddFuzzCommand(driver);
  AddDrawCommands(driver);
  AddProgressCommands(driver);
  AddLevelCommands(driver);
  AddSdkCommands(driver);
  AddStatsCommand(driver);
  AddPlayCommand(driver);
  AddWidgetCommands(driver);
  AddToolCommands(driver);
  AddReadCommands(driver);
}

}  // namespace Driving

#pragma once

#include "tests/driver/Driver.h"

namespace Driving {

void AddCommands(Driver& driver);

// Each of these is in a file of its own.
void AddCoreCommands(Driver& driver);
void AddMonkeyCommand(Driver& driver);
void AddFuzzCommand(Driver& driver);
void AddDrawCommands(Driver& driver);
void AddProgressCommands(Driver& driver);
void AddLevelCommands(Driver& driver);
void AddSdkCommands(Driver& driver);
void AddStatsCommand(Driver& driver);
void AddPlayCommand(Driver& driver);
void AddWidgetCommands(Driver& driver);
void AddToolCommands(Driver& driver);
void AddReadCommands(Driver& driver);

/// Whether a level is ready, and has neither ended nor been paused.
bool IsLevelInPlay();
/// Hands `sink` the payload of every raise of a channel of any kind, for as long as `owner` lives.
void Observe(Channel& channel, Tracked& owner, PayloadSink sink);

}  // namespace Driving

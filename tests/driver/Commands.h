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
void AddArrangeCommands(Driver& driver);

/// Whether a level is ready, and has neither ended nor been paused.
bool IsLevelInPlay();
/// "NAME#N" names the Nth, from 1, of the objects that NAME fits, for those that share a path: ("NAME", N).
std::pair<std::string, std::optional<int64_t>> SplitOrdinal(std::string_view wanted);
/// The index of the one path that is `wanted` or ends in "/wanted", or of the one that "wanted#N" picks; refuses none
/// or several, naming the candidates.
size_t PickOne(const std::vector<std::string>& paths, std::string_view wanted, std::string_view what);
/// Refuses a name that is not a notification channel's: only those can be waited for.
void CheckCanAwait(Driver& driver, const std::string& channel);
/// Hands `sink` the payload of every raise of a channel of any kind, for as long as `owner` lives.
void Observe(Channel& channel, Tracked& owner, PayloadSink sink);

}  // namespace Driving

#include "tests/driver/Commands.h"

#include "engine/core/Text.h"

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
  AddArrangeCommands(driver);
}

std::pair<std::string, std::optional<int64_t>> SplitOrdinal(std::string_view wanted) {
  const size_t mark = wanted.rfind('#');
  const std::optional<int64_t> number = mark == wanted.npos ? std::nullopt : ParseInt(wanted.substr(mark + 1));
  return {std::string(number ? wanted.substr(0, mark) : wanted), number};
}

size_t PickOne(const std::vector<std::string>& paths, std::string_view wanted, std::string_view what) {
  const auto [name, number] = SplitOrdinal(wanted);

  std::vector<size_t> found;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (("/" + paths[i]).ends_with("/" + name)) found.push_back(i);
  }
  if (number && *number >= 1 && *number <= Count(found)) return found[*number - 1];
  if (!number && found.size() == 1) return found[0];

  std::string names;
  for (size_t i = 0; i < found.size(); ++i) names += fmt::format("{}{}#{}", i ? ", " : "", paths[found[i]], i + 1);
  if (!found.empty()) {
    throw CommandError(
        fmt::format("{} fits {} {}s; write more of the path, or add #N: {}", wanted, found.size(), what, names));
  }
  for (const std::string& path : paths) names += (names.empty() ? "" : ", ") + path;
  throw CommandError(fmt::format("there is no {} called {} among: {}", what, name, names));
}

}  // namespace Driving

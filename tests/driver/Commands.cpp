/*
 * Registers the driver's commands and holds helpers that they share, chiefly for turning a name in
 * a script into one object. SplitOrdinal takes the "#N" off the name, PathFits filters the
 * candidates, and PickFitting settles on one or refuses. Refused names end in a CommandError, with
 * the choices written by Listed where there are some to show. The rest vets paths to write to and
 * sorts values by kind.
 */
#include "tests/driver/Commands.h"

#include "engine/core/Scene.h"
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
  // The mark counts only when a number follows the last '#': "enemy#2" gives ("enemy", 2), while
  // "enemy#red" stays whole with no number. The range is not checked here but in PickFitting.
  return {std::string(number ? wanted.substr(0, mark) : wanted), number};
}

bool PathFits(std::string_view path, std::string_view name) {
  // Equality is tried first, so in the second test the path is longer than the name and the index
  // cannot wrap. For "Units/enemy" and "enemy" it is 11 - 5 - 1 = 5, the slash; "Units/bigenemy"
  // has a 'g' there and does not fit.
  return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

size_t PickOne(const std::vector<std::string>& paths, std::string_view wanted, std::string_view what) {
  const std::string name = SplitOrdinal(wanted).first;
  std::vector<size_t> found;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (PathFits(paths[i], name)) found.push_back(i);
  }
  if (found.empty()) {
    // A list of every object in the scenes would say nothing.
    constexpr size_t kMostListed = 12;
    if (paths.empty() || paths.size() > kMostListed) {
      throw CommandError(fmt::format("there is no {} called {}", what, name));
    }
    throw CommandError(fmt::format("there is no {} called {} among: {}", what, name, fmt::join(paths, ", ")));
  }
  std::vector<std::string> fitting;
  for (const size_t i : found) fitting.push_back(paths[i]);
  // PickFitting answers with a place among the fitting paths, which `found` turns back into one
  // among all: if 0 and 2 fit, "enemy#2" gives place 1, and so index 2.
  return found[PickFitting(fitting, wanted, what)];
}

size_t PickFitting(const std::vector<std::string>& fitting, std::string_view wanted, std::string_view what) {
  const auto [name, number] = SplitOrdinal(wanted);
  if (fitting.empty()) throw CommandError(fmt::format("there is no {} called {}", what, name));
  if (!number && fitting.size() == 1) return 0;
  // Numbers start at 1 and indices at 0. Zero, negatives and numbers past the end fall through to
  // the refusal below.
  if (number && *number >= 1 && *number <= Count(fitting)) return *number - 1;
  std::vector<std::pair<std::string, size_t>> numbered;
  for (size_t i = 0; i < fitting.size(); ++i) numbered.emplace_back(fitting[i], i + 1);
  if (number) throw CommandError(fmt::format("{} fits only {} {}s: {}", name, fitting.size(), what, Listed(numbered)));
  // Reached only with no number and at least two candidates. It never returns, so no return is
  // needed after it.
  RefuseSeveral(wanted, what, numbered);
}

std::string Listed(const std::vector<std::pair<std::string, size_t>>& numbered) {
  // Several that share a path are told apart by their numbers alone.
  std::vector<std::pair<std::string, std::vector<std::string>>> byPath;
  // A vector with a search, rather than a map, keeps the paths in the order in which they first
  // appear.
  for (const auto& [path, number] : numbered) {
    auto same = std::ranges::find(byPath, path, &decltype(byPath)::value_type::first);
    if (same == byPath.end()) same = byPath.insert(byPath.end(), {path, {}});
    same->second.push_back(fmt::format("#{}", number));
  }
  std::vector<std::string> listed;
  for (const auto& [path, numbers] : byPath) listed.push_back(fmt::format("{} ({})", path, fmt::join(numbers, ", ")));
  return fmt::to_string(fmt::join(listed, ", "));
}

void RefuseSeveral(std::string_view wanted, std::string_view what,
                   const std::vector<std::pair<std::string, size_t>>& numbered) {
  throw CommandError(fmt::format("{} fits {} {}s; write more of the path, or add #N: {}", wanted, numbered.size(), what,
                                 Listed(numbered)));
}

std::vector<SceneObject*> NumberedObjects() {
  // Worked out anew at each call, so a number holds only while the objects and their order on the
  // screen stay the same.
  std::vector<SceneObject*> objects = Scenes::AllObjects();
  OrderAsOnScreen(objects, [](const SceneObject& object) { return &object; });
  return objects;
}

bool StepsUp(const std::filesystem::path& path) {
  // Compares whole parts of the path, so "shots/../a.png" is caught but a file named "a..b" is
  // not.
  return std::ranges::any_of(path, [](const std::filesystem::path& part) { return part == ".."; });
}

std::filesystem::path WrittenPath(const std::string& name) {
  const std::filesystem::path path(name);
  if (path.empty()) throw FormError("the name is empty");
  // Checked before any folder is made, so a refused name leaves nothing behind on the disk.
  if (path.is_relative() && StepsUp(path)) {
    throw FormError(fmt::format("{} holds `..`; a relative path stays in the working folder", name));
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  return path;
}

bool IsNumber(const Value& value) {
  // Leans on the order of Value::Kind: a kind put between Int32 and Double would count as a
  // number.
  return value.GetKind() >= Value::Kind::Int32 && value.GetKind() <= Value::Kind::Double;
}

bool IsWhole(const Value& value) {
  // Goes by the kind and not the value, so a double that holds 3.0 is not whole.
  return value.GetKind() == Value::Kind::Int32 || value.GetKind() == Value::Kind::Int64;
}

}  // namespace Driving

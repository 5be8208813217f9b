#include <chrono>

#include "engine/core/Scene.h"
#include "engine/serialization/Binary.h"
#include "framework/chapters/LevelLoadController.h"
#include "framework/save/SavingSystem.h"
#include "game/level/flow/SceneSwitching.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

using namespace Trevanik;

constexpr double kPatienceSeconds = 60;

std::optional<std::string> ReadSaveFile() {
  return Platform::ReadFile(SavingSystem::PathOf(SavingWrapper().defaultSaveFile));
}

void ShowSave(Driver&, Command& command) {
  const std::optional<std::string> bytes = ReadSaveFile();
  command.answer["save"] = bytes ? FromBinary(*bytes) : Value();
}

/// Until start-up is over and no switch of scenes is under way, a request for a level would be dropped.
bool TakesRequests() {
  const auto* switcher = FindFirst<Kestrum::Core::SceneLoaderController>();
  const auto* loader = FindFirst<LevelSceneLoader>();
  return switcher && !switcher->IsLoading() && loader && loader->HasLoadedALevel();
}

void JumpToLevel(Driver& driver, Command& command) {
  const int index = TruncateToInt(command.Number(0));
  if (index < 0) throw CommandError("expected a level index from 0");
  if (!driver.RunUntil(TakesRequests, kPatienceSeconds)) throw CommandError("the game did not finish starting");

  bool isReady = false;
  Listener listener;
  listener.Listen(&ChannelNamed<VoidEventChannelSO>("onLevelReady"), [&] { isReady = true; });
  auto* levels = FindFirst<LevelLoadController>();
  levels->UpdateIndex(index);
  levels->PlayInitialLevel();
  if (!driver.RunUntil([&] { return isReady; }, kPatienceSeconds)) throw CommandError("the level did not get ready");
  command.answer["level"] = index;
}

/// `bench-save [COUNT]` saves the game as it stands, and times that apart from the waits for the disk.
void BenchmarkSave(Driver& driver, Command& command) {
  using Clock = std::chrono::steady_clock;
  using Step = Platform::FileWriter::Step;
  const int count = std::max(1, TruncateToInt(command.Number(0, 200)));

  std::chrono::duration<double, std::milli> working{}, syncing{};
  Clock::time_point lapStart;
  bool isSyncing = false;
  const auto lap = [&](bool syncsNext) {
    const Clock::time_point now = Clock::now();
    (std::exchange(isSyncing, syncsNext) ? syncing : working) += now - std::exchange(lapStart, now);
  };
  auto& onSave = ChannelNamed<VoidEventChannelSO>("onSave");
  driver.device->files.beforeStep = [&](Step step) {
    lap(step == Step::Sync || step == Step::SyncFolder);
    return true;
  };
  lapStart = Clock::now();
  for (int i = 0; i < count; ++i) {
    onSave.RaiseEvent();
    lap(false);
  }
  driver.device->files.beforeStep = nullptr;

  command.answer["bytes"] = Count(ReadSaveFile().value_or(""));
  command.answer["save_ms_mean"] = working.count() / count;
  command.answer["sync_ms_mean"] = syncing.count() / count;
}

}  // namespace

void AddProgressCommands(Driver& driver) {
  driver.AddCommand("save", ShowSave);
  driver.AddCommand("level", JumpToLevel);
  driver.AddCommand("bench-save", BenchmarkSave);
}

}  // namespace Driving

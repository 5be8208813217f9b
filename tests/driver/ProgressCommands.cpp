#include <chrono>

#include "engine/serialization/Binary.h"
#include "framework/currency/Currency.h"
#include "framework/save/SaveSum.h"
#include "framework/save/SavingSystem.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

using namespace Trevanik;

std::optional<std::string> ReadSaveFile() {
  return Platform::ReadFile(SavingSystem::PathOf(SavingWrapper().defaultSaveFile));
}

void ShowSave(Driver&, Command& command) {
  const std::optional<std::string> bytes = ReadSaveFile();
  command.answer["save"] = bytes ? FromBinary(SaveSystem::ContentOf(*bytes)) : Value();
}

/// `earn AMOUNT` pays cash as the game's own currency rewards do, and so saves it.
void Earn(Driver& driver, Command& command) {
  ChannelNamed<CurrencyValueEventChannelSO>("onAddToPlayerCurrency")
      .RaiseEvent(Assets::Find<CurrencyTypeSO>("cash"), static_cast<int>(command.Number(0, kIntCount)));
  ChannelNamed<VoidEventChannelSO>("onSave").RaiseEvent();
  driver.Step();
}

/// `bench-save [COUNT]` saves the game as it stands, and times that apart from the waits for the disk.
void BenchmarkSave(Driver& driver, Command& command) {
  using Clock = std::chrono::steady_clock;
  using Step = Platform::FileWriter::Step;
  const int count = static_cast<int>(command.Number(0, {1, 100'000, true}, 200));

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
  driver.AddCommand("earn", Earn);
  driver.AddCommand("bench-save", BenchmarkSave);
}

}  // namespace Driving

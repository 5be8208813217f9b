#include <chrono>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/serialization/Binary.h"
#include "framework/currency/Currency.h"
#include "framework/save/SaveSum.h"
#include "framework/save/SaveableEntity.h"
#include "framework/save/SavingSystem.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

using namespace Trevanik;

/// Where the long-lived systems are, the save's among them.
constexpr const char* kPersistentScene = "scenes/persistent";

/// Objects built to be read and never woken, in a scene of their own for as long as it lives.
struct ScratchScene {
  explicit ScratchScene(std::string address) : scene(PerRun<Lifecycle>().AddScene(std::move(address))) {}
  ScratchScene(const ScratchScene&) = delete;
  ~ScratchScene() {
    PerRun<Lifecycle>().Unload(scene);
    PerRun<Lifecycle>().FreeRetired();
  }
  Scene& scene;
};

/// What the save's holder that content places in the persistent scene names.
std::string SaveFileInContent() {
  const ScratchScene scratch(std::string("the save file of ") + kPersistentScene);
  PerRun<ContentLibrary>().BuildScene(kPersistentScene, scratch.scene);
  for (const Transform* root : scratch.scene.Roots()) {
    const auto wrappers = root->object().GetComponentsInChildren<SaveSystem::SavingWrapper>(true);
    if (!wrappers.empty()) return wrappers.front()->defaultSaveFile;
  }
  throw CommandError(fmt::format("{} holds no save file", kPersistentScene));
}

/// A run with no scene, for as long as it lives, when none is running.
class RunUnlessRunning {
 public:
  explicit RunUnlessRunning(Driver& driver) : _driver(driver), _isOwn(!driver.IsRunning()) {
    if (_isOwn) driver.Launch();
  }
  RunUnlessRunning(const RunUnlessRunning&) = delete;
  ~RunUnlessRunning() {
    if (_isOwn) _driver.Stop(true);
  }

 private:
  Driver& _driver;
  bool _isOwn;
};

std::optional<std::string> ReadSaveFile(Driver& driver) { return Platform::ReadFile(SavePath(driver)); }

/// Answers the save file, and how the type of each component's state that the running game holds reads a value that
/// a script writes, so that `expect` reads an enumerator or a record there as `get` does.
void ShowSave(Driver& driver, Command& command) {
  const std::optional<std::string> bytes = ReadSaveFile(driver);
  command.answer["save"] = bytes ? FromBinary(SaveSystem::ContentOf(*bytes)) : Value();
  for (const SaveSystem::SaveableEntity* entity : FindAll<SaveSystem::SaveableEntity>(true)) {
    for (SaveSystem::ISaveable* saveable : entity->object().GetComponents<SaveSystem::ISaveable>()) {
      const std::vector<std::string> keys{"save", entity->GetUniqueIdentifier(),
                                          SaveSystem::SaveableEntity::KeyOf(*saveable)};
      if (const auto written = saveable->CaptureState().written) command.answerForms[keys] = {written};
    }
  }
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

  command.answer["bytes"] = Count(ReadSaveFile(driver).value_or(""));
  command.answer["save_ms_mean"] = working.count() / count;
  command.answer["sync_ms_mean"] = syncing.count() / count;
}

/// Logs an error whenever the game says that a wallet holds less than nothing: in every run of every script, so that
/// the transcript of a monkey's run fails where the monkey did.
struct WalletWatch : Listener {
  WalletWatch() {
    Listen(&ChannelNamed<Trevanik::CurrencyValueEventChannelSO>("onPlayerCurrencyValueChanged"),
           [](Trevanik::CurrencyTypeSO* currency, int amount) {
             if (amount < 0) Log::Error("The wallet holds {} {}", amount, currency->Name());
           });
  }
};

}  // namespace

void NoteSaveFile(Driver& driver) {
  if (!driver.saveFile.empty() || !driver.IsRunning()) return;
  if (const auto* wrapper = FindFirst<SaveSystem::SavingWrapper>(true)) driver.saveFile = wrapper->defaultSaveFile;
}

std::filesystem::path SavePath(Driver& driver) {
  NoteSaveFile(driver);
  if (driver.saveFile.empty()) {
    const RunUnlessRunning run(driver);
    driver.saveFile = SaveFileInContent();
  }
  return driver.options.dataFolder / driver.saveFile;
}

void AddProgressCommands(Driver& driver) {
  driver.onLaunch.Add(&driver, [] { PerRun<WalletWatch>(); });
  driver.AddCommand("save", ShowSave);
  driver.AddCommand("earn", Earn);
  driver.AddCommand("bench-save", BenchmarkSave);
}

}  // namespace Driving

/*
 * Adds two commands to a driver: `debug` works the options of the debug panel, and `sounds`
 * reports what has played and can render the clips to files. AddToolCommands registers both. The
 * tally behind `sounds` is shared by a listener added at launch, which fills it, and the command,
 * which empties it. A refusal is a thrown CommandError.
 */
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/debug/DebugPanel.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

/// `debug` lists the options; `debug CATEGORY` opens the panel there; with a NAME it presses, reads or sets one.
void Debug(Driver& driver, Command& command) {
  DebugPanel& panel = PerRun<DebugPanel>();
  if (!panel.IsSetUp()) {
    throw CommandError(
        "the debug panel is not set up: it is on a test device, after `remote openDebugMenuOnTestDevices true` "
        "before the game starts");
  }

  const std::vector<DebugOption> options = panel.Options();
  if (!command.words.empty()) {
    std::vector<std::string> categories;
    for (const DebugOption& option : options) {
      if (std::ranges::find(categories, option.category) == categories.end()) categories.push_back(option.category);
    }
    if (std::ranges::find(categories, command.Word(0)) == categories.end()) {
      throw CommandError(fmt::format("there is no category {}; there are {}", command.Word(0),
                                     categories.empty() ? "none yet" : fmt::to_string(fmt::join(categories, ", "))));
    }
  }
  Value::List rows;
  std::vector<std::string> names;
  for (const DebugOption& option : options) {
    if (option.category != command.Word(0, option.category)) continue;
    rows.push_back(option.category + " " + option.name);
    names.push_back(option.name);
    if (option.name != command.Word(1, "")) continue;

    // An option is set before it is read, so `value` tells the state after the change; without a
    // third word nothing is set. The return leaves the code below to the calls that matched no
    // name.
    panel.isOpen = false;
    if (option.press) option.press();
    if (option.set && command.words.size() > 2) option.set(command.Rest(2));
    if (option.get) command.answer["value"] = option.get();
    return driver.Step();
  }
  if (command.words.size() > 1) {
    throw CommandError(fmt::format("there is no option {} in {}; there are {}", command.Word(1), command.Word(0),
                                   fmt::join(names, ", ")));
  }
  command.answer["options"] = rows;
  panel.isOpen = !command.words.empty();
  panel.openCategory = command.Word(0, "");
  driver.RunFor(0.05);
}

void WriteWave(const std::filesystem::path& path, const std::vector<float>& samples) {
  std::ofstream file(path, std::ios::binary);
  // Writes the bytes of each number as they lie in memory, so the type of an argument decides the
  // width of its field; hence the casts to int16_t.
  const auto put = [&](auto... numbers) { (file.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...); };
  // Four bytes a sample: 1000 samples make 4000 bytes of data and a RIFF size of 4036, since 36
  // bytes of headers follow that size.
  const int32_t bytes = Count(samples) * 4;
  constexpr int16_t kFloatFormat = 3;
  file << "RIFF";
  put(bytes + 36);
  file << "WAVEfmt ";
  put(16, kFloatFormat, int16_t{1}, AudioClip::kSampleRate, AudioClip::kSampleRate * 4, int16_t{4}, int16_t{32});
  file << "data";
  put(bytes);
  for (const float sample : samples) put(sample);
  // A stream that failed to open or to write stays failed, so this one test covers the steps
  // above.
  if (!file.flush()) throw CommandError("cannot write " + path.string());
}

}  // namespace

void AddToolCommands(Driver& driver) {
  driver.AddCommand("debug", Debug);

  // `sounds` gives how often each clip has played since the last time; `sounds FOLDER` also renders every clip there.
  const auto counts = std::make_shared<OrderedMap<std::string, int>>();
  driver.onLaunch.Add(&driver, [counts] {
    Audio::OnPlayed().Add(counts.get(), [counts](const AudioClip& clip) { ++(*counts)[clip.Name()]; });
  });
  driver.AddCommand("sounds", [counts](Driver&, Command& command) {
    command.answer["played"] = ToValue(std::exchange(*counts, {}));
    if (command.words.empty()) return;
    const std::filesystem::path folder = WrittenPath(command.Word(0));
    std::filesystem::create_directories(folder);
    for (const AudioClip* clip : Assets::All<AudioClip>()) WriteWave(folder / (clip->Name() + ".wav"), clip->Render());
  });
}

}  // namespace Driving

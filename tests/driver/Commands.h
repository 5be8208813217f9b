#pragma once

#include <unordered_map>

#include "sdk/Types.h"
#include "tests/driver/Driver.h"

namespace Driving {

void AddCommands(Driver& driver);

/// The game's readers of input that has a writer, through which the fuzzers read whole input back to compare it with
/// what was written, and the decoders among them damaged input too. A test puts a faulty reader in the place of one, to
/// see that the fuzzers catch it.
struct WholeReaders {
  /// The entries under `keys` that a preferences file holds, read anew.
  std::function<Value::Map(Platform::Preferences& file, const std::vector<std::string>& keys)> preferences;
  /// The entries of the store that the device's preferences keep under `name`.
  std::function<Value::Map(const std::string& name)> store;
  /// The texts under `keys` that the language of `code` holds, as a service that reads its file gives them.
  std::function<Value::Map(const std::string& code, const std::vector<std::string>& keys)> language;
  /// The values that a save's bytes, as they are written, with a sum or without, decode to; a refusal is a ValueError.
  std::function<Value(std::string_view bytes)> save;
  /// The values that a store's text, as the preferences keep it, decodes to; a refusal is a runtime_error.
  std::function<Value(std::string_view text)> storeText;
  /// What the game holds for its remote settings, by cache id, once it has read them.
  std::function<Value::Map()> remote;
};
/// The game's own.
WholeReaders GameReaders();
/// `fuzz`, reading whole input back through `readers`.
void AddFuzzCommand(Driver& driver, WholeReaders readers);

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

/// Whether a value is a number, whole or not, of any width.
bool IsNumber(const Value& value);
/// Whether a value is a whole number, of either width.
bool IsWhole(const Value& value);
/// Whether a level is ready, and has neither ended nor been paused.
bool IsLevelInPlay();
/// Keeps the name that the running game gives its save file, when it has one and none is kept yet.
void NoteSaveFile(Driver& driver);
/// The game's save file in the data folder, as content names it: the name kept, or else the one that the persistent
/// scene gives, built without waking in the running game or, when none is running, in a run with no scene.
std::filesystem::path SavePath(Driver& driver);
/// "NAME#N" names the Nth, from 1, of the objects that NAME fits, for those that share a path: ("NAME", N).
std::pair<std::string, std::optional<int64_t>> SplitOrdinal(std::string_view wanted);
/// Whether a path is `name`, or ends in "/name".
bool PathFits(std::string_view path, std::string_view name);
/// Of candidates given by their paths, in the order that numbers them, the index of the one that `wanted` names: the
/// only one whose path it fits, or the Nth of those for "NAME#N". Refuses none or several, listing those that it fits
/// by distinct path with their numbers, or when it fits none, the candidates if they are few.
size_t PickOne(const std::vector<std::string>& paths, std::string_view wanted, std::string_view what);
/// The same for the candidates that a name has already been found to fit; `wanted` says it in errors.
size_t PickFitting(const std::vector<std::string>& fitting, std::string_view wanted, std::string_view what);
/// Paths with their numbers, those that share a path together: "Units/enemy (#1, #2), Cards/enemy (#3)".
std::string Listed(const std::vector<std::pair<std::string, size_t>>& numbered);
/// Refuses a name that fits several, listing them by path with their numbers.
[[noreturn]] void RefuseSeveral(std::string_view wanted, std::string_view what,
                                const std::vector<std::pair<std::string, size_t>>& numbered);
/// Every object of the loaded scenes, in the order that numbers them: as `screen` lists them, then the others in the
/// order of the scenes.
std::vector<SceneObject*> NumberedObjects();
/// Each object that `screen` lists, with its place in the list, from 0.
std::unordered_map<const SceneObject*, size_t> ScreenPlaces();
/// Orders things as `screen` lists their objects, which is how names number them; those that it does not list come
/// after, in the order that they had.
template <class T, class ObjectOf>
void OrderAsOnScreen(std::vector<T*>& things, ObjectOf objectOf) {
  const std::unordered_map<const SceneObject*, size_t> places = ScreenPlaces();
  std::ranges::stable_sort(things, {}, [&](T* thing) {
    const auto place = places.find(objectOf(*thing));
    return place == places.end() ? places.size() : place->second;
  });
}
/// Whether a path holds `..`, which could take a relative one out of the folder that it starts from.
bool StepsUp(const std::filesystem::path& path);
/// Where the driver writes a file that a script names, such as a shot: an absolute path as it stands, and a relative
/// one inside the working folder, which it may not climb out of, and so holds no `..`. The folders on its way are made.
std::filesystem::path WrittenPath(const std::string& name);
/// Refuses a name that is not a notification channel's: only those can be waited for.
void CheckCanAwait(Driver& driver, const std::string& channel);
/// Refuses a store that no module of the running game reads, naming those that they do.
OrvalleGames::PreferenceStore StoreThatIsRead(const std::string& name);
/// Hands `sink` the payload of every raise of a channel of any kind, for as long as `owner` lives.
void Observe(Channel& channel, Tracked& owner, PayloadSink sink);

}  // namespace Driving

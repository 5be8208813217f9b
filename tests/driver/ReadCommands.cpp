#include <filesystem>

#include "engine/core/Scene.h"
#include "sdk/core/localization/Vantrel.h"
#include "sdk/core/store/Kobbin.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

using OrvalleGames::KobbinModule::Kobbin;

/// The live components of a type, or of a class above it as names take one, in the loaded scenes: on active objects
/// and enabled.
void Count(Driver&, Command& command) {
  const TypeRegistry& types = Runtime::Current().types;
  const std::string& name = command.Word(0);
  const auto isA = [&](const TypeInfo& type) { return TypeRegistry::IsA(type, name); };
  if (!std::ranges::any_of(types.All(), isA)) throw CommandError(fmt::format("there is no type {}", name));
  int live = 0;
  int asleep = 0;
  for (const Component* component : FindAll<Component>(true)) {
    const TypeInfo* type = types.Find(typeid(*component));
    if (!type || !isA(*type)) continue;
    ++(component->object().IsActiveInHierarchy() && component->IsEnabled() ? live : asleep);
  }
  command.answer["value"] = live;
  command.answer["asleep"] = asleep;
}

/// Whether the preferences hold a key, and what, as the game would read it now. A key that is not there has no value
/// in the answer, so that a check of one is refused rather than compared with null.
void ReadPreference(Driver&, Command& command) {
  const Platform::Preferences::Entry* entry = TheDevice().preferences.Find(command.Word(0));
  command.answer["exists"] = entry != nullptr;
  if (entry) std::visit([&](const auto& value) { command.answer["value"] = value; }, *entry);
}

/// A store's entries as they were last written, decrypted: from the preferences, or else from its file. Refuses a
/// store that the game does not read, as `store set` does, rather than say only that it has not been written.
void ReadStore(Driver&, Command& command) {
  const std::string& name = command.Word(0);
  std::unique_ptr<Kobbin> store;
  const auto onError = [&name](OrvalleGames::KobbinModule::KobbinError error) {
    throw CommandError(fmt::format("the store {} cannot be read: {}", name, NameOf(error)));
  };
  if (TheDevice().preferences.Has(name)) {
    store = Kobbin::Preferences(name, onError);
  } else if (std::filesystem::exists(Kobbin::GetPersistentPath(name))) {
    store = Kobbin::PersistentPath(name, onError);
  } else {
    StoreThatIsRead(name);
    throw CommandError(fmt::format("no store called {} has been written", name));
  }
  command.answer["value"] = store->storedValues;
}

/// A key's translation in a language, by its code; in the active one when none is given. Refuses a key that the
/// language has no text for, naming those that it has.
void Translate(Driver&, Command& command) {
  using OrvalleGames::Localization::DefaultLocalizeService;
  using OrvalleGames::Localization::Vantrel;
  const std::string& key = command.Word(0);
  const std::string code = command.Word(1, Vantrel::ActiveLanguageCode());
  if (!Vantrel::Config() || !Vantrel::Config()->GetLocale(code)) throw CommandError("there is no language " + code);
  const OrderedMap<std::string, std::string> translations = DefaultLocalizeService::Translations(code);
  if (const std::string* text = translations.Find(key)) return void(command.answer["value"] = *text);
  std::vector<std::string_view> keys;
  for (const auto& [each, text] : translations) keys.push_back(each);
  if (keys.empty()) throw CommandError(fmt::format("the language {} has no texts", code));
  throw CommandError(fmt::format("{} has no text in {}; it has {}", key, code, fmt::join(keys, ", ")));
}

/// `raises CHANNEL`: how many times it has been raised since the script began, across runs.
void ReadRaises(Driver& driver, Command& command) {
  Channel& channel = ChannelNamed(command.Word(0));
  if (!driver.raises.Records(channel.Name())) {
    throw CommandError(channel.Name() + " is a request channel: it is asked, not raised");
  }
  command.answer["count"] = driver.raises.Count(channel.Name());
}

}  // namespace

void AddReadCommands(Driver& driver) {
  driver.AddCommand("raises", ReadRaises);
  driver.AddCommand("count", Count);
  driver.AddCommand("prefs", ReadPreference);
  driver.AddCommand("store", ReadStore);
  driver.AddCommand("translate", Translate);
}

}  // namespace Driving

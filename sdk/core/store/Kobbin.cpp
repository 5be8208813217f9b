/*
 * Keeps a map of values in memory and writes it whole, as one encrypted blob, to the preferences
 * or to a file. Opening goes through Loaded, which constructs the store and calls its Load; saving
 * goes through ToEncryptedBytes, which pads, encrypts and reports failures. Reading errors are
 * caught in Load, so the factories return a usable store even when its data is damaged. The error
 * callback hears of failures to decode or encode that had no recovery.
 */
#include "sdk/core/store/Kobbin.h"

#include <bit>

#include "engine/serialization/Binary.h"
#include "platform/Device.h"
#include "sdk/core/store/Encryptor.h"

namespace OrvalleGames::KobbinModule {
namespace {

// Throws instead of returning an empty text; Load and ToEncryptedBytes catch it and report it as
// corruption. A new store opens without asking for it, since Open returns early on an empty blob.
const std::string& Passphrase() {
  const KobbinConfig* config = OVUtility::LoadConfig<KobbinConfig>();
  if (!config || config->passphrase.empty()) throw std::runtime_error("no passphrase is configured");
  return config->passphrase;
}

// Preferences hold text, so the encrypted bytes travel as Base64.
class KobbinPreferences final : public Kobbin {
 public:
  using Kobbin::Kobbin;

  /// An entry that cannot be read gives way to the one in the preferences before it, which takes its place at once: a
  /// flush since the start may have left the damaged one in both places.
  void Load() {
    Platform::Preferences& preferences = TheDevice().preferences;
    const std::string current = preferences.GetString(_id);
    try {
      Open(Encryptor::FromBase64(current));
      return;
    } catch (const std::exception& error) {
      const std::string* kept = std::get_if<std::string>(preferences.FindPrevious(_id));
      // A previous entry equal to the current one would fail in the same way, and an empty one
      // would open as a new store and pass for a recovery. get_if also gives null when nothing is
      // found or the value is no string.
      if (!kept || kept->empty() || *kept == current) return ReportCorruption("deserialization", error.what());
      try {
        Open(Encryptor::FromBase64(*kept));
      } catch (const std::exception& previousError) {
        return ReportCorruption("deserialization", fmt::format("{}; the one before it cannot be read either: {}",
                                                               error.what(), previousError.what()));
      }
      // The recovery text keeps the error callback silent, so the owner sees a normal opening and
      // the log alone tells of the damage.
      ReportCorruption("deserialization", error.what(), "It goes on from the one before it.");
      preferences.SetString(_id, *kept);
      preferences.Flush();
    }
  }

  void Save() override {
    const std::string blob = ToEncryptedBytes();
    // Empty means that encoding failed and was reported. Returning here leaves the last good entry
    // in place.
    if (blob.empty()) return;
    TheDevice().preferences.SetString(_id, Encryptor::ToBase64(blob));
    TheDevice().preferences.Flush();
  }
};

class KobbinPersistentPath final : public Kobbin {
 public:
  using Kobbin::Kobbin;

  void Load() {
    Log::Info("{}", GetPersistentPath(_id).string());
    try {
      // A file that gives no content becomes an empty blob, which Open takes as a new store and
      // not as damage.
      Open(Platform::ReadFile(GetPersistentPath(_id)).value_or(""));
    } catch (const std::exception& error) {
      ReportCorruption("deserialization", error.what());
    }
  }

  void Save() override {
    const std::string blob = ToEncryptedBytes();
    if (blob.empty()) return;
    try {
      TheDevice().files.Write(GetPersistentPath(_id), blob);
    } catch (const Platform::FileError& error) {
      // The values stay in memory, so a later Save writes them again in full. The error callback
      // is not told.
      Log::Error("KobbinPersistentPath.Save() operation raised an error. {0}", error.what());
    }
  }
};

template <class Store>
std::unique_ptr<Kobbin> Loaded(std::string id, KobbinErrorHandler onError, bool autosave) {
  auto store = std::make_unique<Store>(std::move(id), std::move(onError), autosave);
  // Load belongs to the concrete class and is not virtual, hence the template. It runs after
  // construction, when _id and the error callback are in place.
  store->Load();
  return store;
}

}  // namespace

std::unique_ptr<Kobbin> Kobbin::Preferences(std::string id, KobbinErrorHandler onError, bool autosave) {
  return Loaded<KobbinPreferences>(std::move(id), std::move(onError), autosave);
}

std::unique_ptr<Kobbin> Kobbin::PersistentPath(std::string id, KobbinErrorHandler onError, bool autosave) {
  return Loaded<KobbinPersistentPath>(std::move(id), std::move(onError), autosave);
}

std::filesystem::path Kobbin::GetPersistentPath(const std::string& filename) {
  return TheDevice().DataFolder() / (filename + ".kobbin");
}

Kobbin::Kobbin(std::string id, KobbinErrorHandler onError, bool autosave)
    : _id(std::move(id)), _errorCallback(std::move(onError)), _autoSave(autosave) {}

void Kobbin::Set(const std::string& key, Value value) {
  storedValues[key] = std::move(value);
  // Each change rewrites the whole store; without autosave, it stays in memory until somebody
  // calls Save.
  if (_autoSave) Save();
}

void Kobbin::ReplaceOfAnotherType(const std::string& key, Value defaultValue) {
  Log::Warning("The stored value of {} in the store {} has another type, and is replaced with its default.", key, _id);
  storedValues[key] = std::move(defaultValue);
  Save();
}

void Kobbin::Open(const std::string& blob) {
  if (blob.empty()) {
    Log::Info("Kobbin : No save file found. Creating new one.");
    return;
  }
  // Assigned after decrypting and parsing have both succeeded, so a blob that throws leaves the
  // values as they were.
  storedValues = FromDecryptedBytes(blob);
}

Value::Map Kobbin::FromDecryptedBytes(const std::string& blob) {
  // The trailing bytes are the zeros that ToEncryptedBytes adds; a strict reader would stumble
  // over them.
  return FromBinary(Encryptor::Decrypt(blob, Passphrase()), Trailing::Ignored).AsMap();
}

std::string Kobbin::ToEncryptedBytes() const {
  constexpr size_t kSmallestBuffer = 256;
  try {
    std::string plain = ToBinary(storedValues);
    // Fills up with zeros to a power of two, at least 256: 40 bytes become 256, 300 become 512,
    // and exactly 256 stay. With cipher padding, salt and vector, 256 bytes make a blob of 352.
    plain.resize(std::bit_ceil(std::max(plain.size(), kSmallestBuffer)));
    return Encryptor::Encrypt(plain, Passphrase());
  } catch (const std::exception& error) {
    ReportCorruption("serialization", error.what());
    // Cannot be mistaken for a successful result, which holds at least the salt and the vector.
    return {};
  }
}

void Kobbin::ReportCorruption(std::string_view process, const std::string& error, std::string_view recovery) const {
  Log::Error("Error raised at {} process of the store {}: {}{}{}", process, _id, error, recovery.empty() ? "" : ". ",
             recovery);
  // An empty recovery text is the sign that the store could not be read or written, and just then
  // the owner is told.
  if (recovery.empty() && _errorCallback) _errorCallback(KobbinError::CorruptedFile);
}

}  // namespace OrvalleGames::KobbinModule

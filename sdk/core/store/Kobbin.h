#pragma once

#include <filesystem>

#include "sdk/core/Config.h"

namespace OrvalleGames::KobbinModule {

enum class KobbinError { Unknown, CorruptedFile };
ENUM_NAMES(KobbinError, Unknown, CorruptedFile);

using KobbinErrorHandler = std::function<void(KobbinError)>;

/// The settings that all stores share.
class KobbinConfig : public ConfigAsset {
 public:
  std::string passphrase;  ///< A store opens only with the one that it was written with.

  REFLECT(KobbinConfig, ConfigAsset, FIELDS(passphrase))
};

/// An entry that the owner of a store reads there: its key, and how the owner takes a value of it that is written as
/// content writes one. `read` gives the value as the owner writes it, fails through the reader as content's reading
/// of its type does, and throws ValueError for a value that the owner could not load.
struct StoredEntry {
  std::string key;
  std::function<Value(const Node& value, Reader& reader)> read;
};

/// A key-value store that lives in memory and is written whole, encrypted. One that cannot be read opens from the
/// preferences' previous generation when it is kept there, and else empty.
class Kobbin {
 public:
  /// Opens the store that is kept in the preferences under `id`.
  static std::unique_ptr<Kobbin> Preferences(std::string id, KobbinErrorHandler onError = {}, bool autosave = false);
  /// Opens the store that is kept in the file GetPersistentPath(id).
  static std::unique_ptr<Kobbin> PersistentPath(std::string id, KobbinErrorHandler onError = {}, bool autosave = false);
  static std::filesystem::path GetPersistentPath(const std::string& filename);

  Kobbin(std::string id, KobbinErrorHandler onError, bool autosave);
  virtual ~Kobbin() = default;

  /// T is a kind that a Value holds. A value of another kind, as damage or another version of the game leaves, gives
  /// way to the default, which takes its place and is saved at once, with a warning, so that it is replaced once.
  template <class T>
  T Get(const std::string& key, T defaultValue = {}) {
    const Value* stored = storedValues.Find(key);
    if (!stored) return defaultValue;
    if (const T* value = stored->If<T>()) return *value;
    ReplaceOfAnotherType(key, Value(defaultValue));
    return defaultValue;
  }
  void Set(const std::string& key, Value value);
  bool Has(const std::string& key) const { return storedValues.Contains(key); }
  virtual void Save() = 0;

  Value::Map storedValues;

 protected:
  /// Fills the store from a blob; an empty one is a new store. Throws what stops the blob from being read.
  void Open(const std::string& blob);
  /// Logs what stopped a blob from being read or written. When nothing says how the store recovered, it is empty or
  /// unwritten, and the error callback hears of it.
  void ReportCorruption(std::string_view process, const std::string& error, std::string_view recovery = {}) const;
  /// Empty after a failure, which is reported.
  std::string ToEncryptedBytes() const;

  const std::string _id;

 private:
  /// Throws what stops the blob from being read.
  static Value::Map FromDecryptedBytes(const std::string& blob);
  void ReplaceOfAnotherType(const std::string& key, Value defaultValue);

  KobbinErrorHandler _errorCallback;
  bool _autoSave;
};

}  // namespace OrvalleGames::KobbinModule

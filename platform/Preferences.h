#pragma once

#include <map>
#include <variant>

#include "platform/Files.h"
#include "platform/Log.h"

namespace Platform {

/// Small values that are kept between runs. A change lives in memory until it is flushed, which the engine also does
/// on pause and on quit. Each flush writes the file, and then the same again beside it as the previous generation, so
/// that what a flush has put in place outlasts damage to either; each line carries a sum, so that damage is found.
class Preferences {
 public:
  using Entry = std::variant<int, std::string>;
  using Entries = std::map<std::string, Entry>;

  Preferences(std::filesystem::path file, const FileWriter& writer) : _file(std::move(file)), _writer(writer) {}

  bool Has(const std::string& key) const { return _values.contains(key); }
  /// Null when there is none.
  const Entry* Find(const std::string& key) const;
  /// What the previous generation held under `key` when last read, for a value that turns out to be unusable: it
  /// differs from the file only where a flush was cut short between its two writes. Null when it held none.
  const Entry* FindPrevious(const std::string& key) const;
  /// A key that holds the other type gives the fallback.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, std::string fallback = {}) const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Remove(const std::string& key);

  /// Writes what has changed. A failure is logged, and the next flush tries again.
  bool Flush();
  /// Forgets what was not flushed. A damaged file is set aside, and of its entries, those that it lost come from the
  /// generation before it; a missing one is replaced by that generation. A line whose sum does not match is damaged,
  /// and so is a file without the line that counts its entries, an empty one among them; a file whose lines have no
  /// sums was written before lines had them, and reads as it stands where each of its lines reads as an entry.
  void Reload();

 private:
  struct Generation;

  void Set(const std::string& key, Entry value);
  void Recover(const std::string& lost, const Generation& current, const Generation& previous, Log::Level level);
  std::string Lost(const Generation& current, size_t recovered) const;

  std::filesystem::path _file;
  const FileWriter& _writer;
  Entries _values;
  Entries _previous;  ///< As the generation before the one last read held them.
  bool _hasChanges = false;
};

}  // namespace Platform

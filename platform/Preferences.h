#pragma once

#include <map>
#include <variant>

#include "platform/Files.h"

namespace Platform {

/// Small values that are kept between runs. A change lives in memory until it is flushed, which the engine also does
/// on pause and on quit.
class Preferences {
 public:
  using Entry = std::variant<int, std::string>;

  Preferences(std::filesystem::path file, const FileWriter& writer) : _file(std::move(file)), _writer(writer) {}

  bool Has(const std::string& key) const { return _values.contains(key); }
  /// Null when there is none.
  const Entry* Find(const std::string& key) const;
  /// A key that holds the other type gives the fallback.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, std::string fallback = {}) const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Remove(const std::string& key);

  /// Writes what has changed. A failure is logged, and the next flush tries again.
  bool Flush();
  /// Forgets what was not flushed. Of a damaged file, the entries ahead of the damage are kept.
  void Reload();

 private:
  void Set(const std::string& key, Entry value);
  bool ReadEntry(std::string_view& text);

  std::filesystem::path _file;
  const FileWriter& _writer;
  std::map<std::string, Entry> _values;
  bool _hasChanges = false;
};

}  // namespace Platform

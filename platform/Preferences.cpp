#include "platform/Preferences.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/Log.h"

// The file has an entry a line. A text stands after its length: `5:sound=1` and `8:language=2:en`.

namespace Platform {
namespace {

bool Take(std::string_view& text, char expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(1);
  return true;
}

/// A number, or a text with its length ahead of it.
std::optional<Preferences::Entry> TakeField(std::string_view& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(end - text.data());
  if (!Take(text, ':')) return number;

  if (number < 0 || static_cast<size_t>(number) > text.size()) return std::nullopt;
  std::string field(text.substr(0, number));
  text.remove_prefix(number);
  return field;
}

bool TakeEntry(std::string_view& text, Preferences::Entries& entries) {
  const std::optional<Preferences::Entry> key = TakeField(text);
  if (!key || !std::holds_alternative<std::string>(*key) || !Take(text, '=')) return false;
  const std::optional<Preferences::Entry> value = TakeField(text);
  if (!value || !Take(text, '\n')) return false;
  entries[std::get<std::string>(*key)] = *value;
  return true;
}

std::string Field(int number) { return std::to_string(number); }
std::string Field(const std::string& text) { return fmt::format("{}:{}", text.size(), text); }

}  // namespace

/// What one generation of the file held when it was read.
struct Preferences::Generation {
  std::optional<std::string> bytes;  ///< None when the file is missing or cannot be read.
  Entries entries;                   ///< Those that could be read.
  std::string damage;                ///< Why it is damaged; empty when it is whole or missing.

  /// An entry that cannot be read is skipped, and reading goes on at the next line.
  static Generation Read(const std::filesystem::path& path) {
    Generation read;
    try {
      read.bytes = ReadFile(path);
    } catch (const FileError& error) {
      read.damage = error.what();
      return read;
    }
    if (!read.bytes) return read;
    int unreadable = 0;
    for (std::string_view rest = *read.bytes; !rest.empty();) {
      std::string_view entry = rest;
      if (TakeEntry(entry, read.entries)) {
        rest = entry;
        continue;
      }
      ++unreadable;
      rest.remove_prefix(std::min(rest.find('\n'), rest.size() - 1) + 1);
    }
    if (unreadable == 1) read.damage = "a line cannot be read";
    if (unreadable > 1) read.damage = fmt::format("{} lines cannot be read", unreadable);
    return read;
  }
};

const Preferences::Entry* Preferences::Find(const std::string& key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

const Preferences::Entry* Preferences::FindPrevious(const std::string& key) const {
  const auto found = _previous.find(key);
  return found == _previous.end() ? nullptr : &found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Entry value) {
  if (Has(key) && _values.at(key) == value) return;
  _values[key] = std::move(value);
  _hasChanges = true;
}

void Preferences::Remove(const std::string& key) { _hasChanges |= _values.erase(key) > 0; }

bool Preferences::Flush() {
  if (!_hasChanges) return true;
  std::string text;
  for (const auto& [key, value] : _values) {
    text += fmt::format("{}={}\n", Field(key), std::visit([](const auto& held) { return Field(held); }, value));
  }
  try {
    _writer.Write(_file, text);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    return false;
  }
  _hasChanges = false;
  // After the new one, so that whatever interrupts the two writes leaves a whole generation in each place.
  const std::optional<std::string> replaced = std::exchange(_whole, std::move(text));
  try {
    if (replaced) _writer.Write(PreviousOf(_file), *replaced);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
  return true;
}

void Preferences::Reload() {
  _hasChanges = false;
  _whole.reset();
  Generation current = Generation::Read(_file);
  const Generation previous = Generation::Read(PreviousOf(_file));
  _values = std::move(current.entries);
  _previous = previous.entries;
  try {
    if (!current.damage.empty()) {
      Recover(fmt::format("The preferences file {} is damaged ({}). It was renamed to {}", _file.string(),
                          current.damage, SetAside(_file)),
              previous, Log::Level::Error);
    } else if (!current.bytes && previous.bytes) {
      Recover(fmt::format("The preferences file {} is missing", _file.string()), previous, Log::Level::Warning);
    } else {
      _whole = std::move(current.bytes);
    }
  } catch (const FileError& error) {
    Log::Error("The preferences file {} cannot be mended: {}", _file.string(), error.what());
  }
}

/// Fills in what the current generation lost from the one before it, which is set aside too when it is damaged, and
/// puts the result in place. Says so at `level` when the one before it is whole.
void Preferences::Recover(const std::string& lost, const Generation& previous, Log::Level level) {
  for (const auto& [key, value] : previous.entries) _values.emplace(key, value);
  const std::string previousName = PreviousOf(_file).filename().string();
  if (!previous.damage.empty()) {
    Log::Error("{}. The one before it, {}, is damaged too ({}) and was renamed to {}; what neither holds is lost.",
               lost, previousName, previous.damage, SetAside(PreviousOf(_file)));
  } else if (!previous.bytes) {
    Log::Error("{}. There is none before it, {}, and what could not be read is lost.", lost, previousName);
  } else {
    Log::Write(level, fmt::format("{}, and what it lost comes from the one before it, {}.", lost, previousName));
  }
  _hasChanges = true;
  Flush();
}

}  // namespace Platform

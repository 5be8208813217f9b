#include "platform/Preferences.h"

#include <charconv>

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
std::optional<std::variant<int, std::string>> TakeField(std::string_view& text) {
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

std::string Field(int number) { return std::to_string(number); }
std::string Field(const std::string& text) { return fmt::format("{}:{}", text.size(), text); }

}  // namespace

const Preferences::Entry* Preferences::Find(const std::string& key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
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
    _hasChanges = false;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
  return !_hasChanges;
}

void Preferences::Reload() {
  _values.clear();
  _hasChanges = false;
  try {
    const std::string bytes = ReadFile(_file).value_or("");
    for (std::string_view rest = bytes; !rest.empty();) {
      if (!ReadEntry(rest)) return Log::Warning("{} is damaged", _file.string());
    }
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

bool Preferences::ReadEntry(std::string_view& text) {
  const std::optional<Entry> key = TakeField(text);
  if (!key || !std::holds_alternative<std::string>(*key) || !Take(text, '=')) return false;
  const std::optional<Entry> value = TakeField(text);
  if (!value || !Take(text, '\n')) return false;
  _values[std::get<std::string>(*key)] = *value;
  return true;
}

}  // namespace Platform

#include "platform/Preferences.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/Hash.h"
#include "platform/Log.h"

// The file has an entry a line, after the sum of the rest of its line in eight hexadecimal digits. A text stands after
// its length: `#1a2b3c4d 5:sound=1` and `#5e6f7a8b 8:language=2:en`. The first line counts the entries,
// `#9c0e5f1a entries 2`, so that lines lost whole are found, and counted, too: a file whose lines have sums is whole
// only with it, and an empty one is never whole. A file whose lines start with their entries, with no sums, was
// written before lines had them, and before the count: it reads as it stands where each of its lines reads as an
// entry, and is damaged where one does not. No change of one byte turns a line with a sum into one of those.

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

constexpr char kSumMark = '#';
constexpr size_t kSumDigits = 8;
constexpr std::string_view kCount = "entries ";

/// An entry after its sum: what is left of `text` is the entry, when the sum is well formed.
std::optional<uint32_t> TakeSum(std::string_view& text) {
  if (!Take(text, kSumMark) || text.size() <= kSumDigits || text[kSumDigits] != ' ') return std::nullopt;
  uint32_t sum = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + kSumDigits, sum, 16);
  if (error != std::errc() || end != text.data() + kSumDigits) return std::nullopt;
  text.remove_prefix(kSumDigits + 1);
  return sum;
}

/// A line with a sum, which must match the entry that it holds.
bool TakeSummedEntry(std::string_view& text, Preferences::Entries& entries) {
  std::string_view entry = text;
  const std::optional<uint32_t> sum = TakeSum(entry);
  if (!sum) return false;
  Preferences::Entries read;
  std::string_view rest = entry;
  if (!TakeEntry(rest, read)) return false;
  const size_t length = rest.data() - entry.data() - 1;  // Without its end of line.
  if (Crc32(entry.substr(0, length)) != *sum) return false;
  entries.insert_or_assign(read.begin()->first, std::move(read.begin()->second));
  text = rest;
  return true;
}

/// The line that counts the entries, with its sum.
std::optional<size_t> TakeCount(std::string_view& text) {
  std::string_view line = text;
  const std::optional<uint32_t> sum = TakeSum(line);
  if (!sum || !line.starts_with(kCount)) return std::nullopt;
  const std::string_view content = line;
  line.remove_prefix(kCount.size());
  size_t count = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), count);
  if (error != std::errc()) return std::nullopt;
  line.remove_prefix(end - line.data());
  if (!Take(line, '\n') || Crc32(content.substr(0, end - content.data())) != *sum) return std::nullopt;
  text = line;
  return count;
}

/// The key of a line that cannot be read, as far as it reads: at its start, or after the place of a sum, which may be
/// what is damaged. It may be damaged itself.
std::optional<std::string> KeyOf(std::string_view line) {
  for (std::string_view at : {line, line.substr(std::min(line.size(), kSumDigits + 2))}) {
    const std::optional<Preferences::Entry> key = TakeField(at);
    if (key && std::holds_alternative<std::string>(*key) && at.starts_with('=')) return std::get<std::string>(*key);
  }
  return std::nullopt;
}

std::string Field(int number) { return std::to_string(number); }
std::string Field(const std::string& text) { return fmt::format("{}:{}", text.size(), text); }

std::string Line(const std::string& entry) { return fmt::format("{}{:08x} {}\n", kSumMark, Crc32(entry), entry); }

}  // namespace

/// What one generation of the file held when it was read.
struct Preferences::Generation {
  std::optional<std::string> bytes;      ///< None when the file is missing or cannot be read.
  Entries entries;                       ///< Those that could be read.
  std::string damage;                    ///< Why it is damaged; empty when it is whole or missing.
  std::vector<std::string> damagedKeys;  ///< Those that the lines that cannot be read seem to be for.
  /// How many entries the whole file held that cannot be read, as far as can be told: from the count where it reads,
  /// else from the lines that cannot be read but read as far as a key. A line that does not read that far, such as
  /// junk or what is left of a line that damage broke in two, is not known to have held an entry.
  size_t damaged = 0;

  static Generation Read(const std::filesystem::path& path) {
    Generation read;
    try {
      read.bytes = ReadFile(path);
    } catch (const FileError& error) {
      read.damage = error.what();
      return read;
    }
    if (read.bytes) read.Parse(*read.bytes);
    return read;
  }

 private:
  /// Reads the file a line at a time: the count, which the writer puts first, then the entries, each with a sum or,
  /// in a file written before lines had them, without. A line that cannot be read is skipped, and reading goes on at
  /// the next line.
  void Parse(std::string_view text) {
    std::optional<size_t> count;
    size_t readLines = 0;
    size_t unreadableLines = 0;
    bool isSummed = false;
    bool isFirstUnreadable = false;
    for (std::string_view rest = text; !rest.empty();) {
      const bool isFirst = rest.data() == text.data();
      const bool hasSum = rest.starts_with(kSumMark);
      isSummed |= hasSum;
      std::string_view line = rest;
      if (isFirst && (count = TakeCount(line))) {
        rest = line;
      } else if (hasSum ? TakeSummedEntry(line, entries) : TakeEntry(line, entries)) {
        ++readLines;
        rest = line;
      } else {
        const size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
        if (std::optional<std::string> key = KeyOf(rest.substr(0, end))) damagedKeys.push_back(std::move(*key));
        ++unreadableLines;
        isFirstUnreadable |= isFirst;
        rest.remove_prefix(end);
      }
    }
    damaged = count ? *count - std::min(*count, readLines) : damagedKeys.size();

    std::vector<std::string> reasons;
    if (text.empty()) reasons.emplace_back("it is empty");
    // A first line that cannot be read is taken for what damage left of the count.
    if (isSummed && !count && !isFirstUnreadable) reasons.emplace_back("the line that counts the entries is missing");
    if (unreadableLines == 1) reasons.emplace_back("a line cannot be read");
    if (unreadableLines > 1) reasons.push_back(fmt::format("{} lines cannot be read", unreadableLines));
    if (const size_t missing = count ? *count - std::min(*count, readLines + unreadableLines) : 0; missing > 0) {
      reasons.push_back(missing == 1 ? "a line is missing" : fmt::format("{} lines are missing", missing));
    }
    damage = fmt::format("{}", fmt::join(reasons, ", and "));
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
  std::string text = Line(fmt::format("{}{}", kCount, _values.size()));
  for (const auto& [key, value] : _values) {
    text += Line(fmt::format("{}={}", Field(key), std::visit([](const auto& held) { return Field(held); }, value)));
  }
  try {
    _writer.Write(_file, text);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    return false;
  }
  _hasChanges = false;
  // The same again beside it, so that damage to either file later costs nothing that this flush put in place; after
  // the first, so that whatever interrupts the two writes leaves a whole generation in each place.
  try {
    _writer.Write(PreviousOf(_file), text);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
  return true;
}

void Preferences::Reload() {
  _hasChanges = false;
  Generation current = Generation::Read(_file);
  const Generation previous = Generation::Read(PreviousOf(_file));
  _values = std::move(current.entries);
  _previous = previous.entries;
  try {
    if (!current.damage.empty()) {
      Recover(fmt::format("The preferences file {} is damaged ({}). It was renamed to {}", _file.string(),
                          current.damage, SetAside(_file)),
              current, previous, Log::Level::Error);
    } else if (!current.bytes && previous.bytes) {
      Recover(fmt::format("The preferences file {} is missing", _file.string()), current, previous,
              Log::Level::Warning);
    }
  } catch (const FileError& error) {
    Log::Error("The preferences file {} cannot be mended: {}", _file.string(), error.what());
  }
}

/// What the entries of `current` that cannot be read held that none of the entries now hold, as far as can be told:
/// each entry that the generation before it gave accounts for one of them. Names the keys as they read, which may be
/// damaged too. Empty when nothing is known to be lost.
std::string Preferences::Lost(const Generation& current, size_t recovered) const {
  if (current.damaged <= recovered) return {};
  const size_t lost = current.damaged - recovered;
  std::vector<std::string> named;
  for (const std::string& key : current.damagedKeys) {
    const std::string quoted = fmt::format("\"{}\"", key);
    if (named.size() < lost && !Has(key) && std::ranges::find(named, quoted) == named.end()) named.push_back(quoted);
  }
  std::string listed = fmt::format("{}", fmt::join(named, ", "));
  if (const size_t unnamed = lost - named.size(); unnamed > 0) {
    listed += fmt::format("{}{}", listed.empty() ? "" : " and ",
                          unnamed == 1 ? "an entry whose key cannot be read"
                                       : fmt::format("{} entries whose keys cannot be read", unnamed));
  }
  return listed;
}

/// Fills in what the current generation lost from the one before it, which is set aside too when it is damaged, and
/// puts the result in place. Says so at `level` when the one before it is whole and held what was lost, and else
/// names what is lost.
void Preferences::Recover(const std::string& lost, const Generation& current, const Generation& previous,
                          Log::Level level) {
  size_t recovered = 0;
  for (const auto& [key, value] : previous.entries) recovered += _values.emplace(key, value).second ? 1 : 0;
  const std::string unrecovered = Lost(current, recovered);
  const std::string named = unrecovered.empty() ? "" : ": " + unrecovered;
  const std::string previousName = PreviousOf(_file).filename().string();
  if (!previous.damage.empty()) {
    Log::Error("{}. The one before it, {}, is damaged too ({}) and was renamed to {}; what neither holds is lost{}.",
               lost, previousName, previous.damage, SetAside(PreviousOf(_file)), named);
  } else if (!previous.bytes) {
    Log::Error("{}. There is none before it, {}, and what could not be read is lost{}.", lost, previousName, named);
  } else if (!unrecovered.empty()) {
    Log::Error(
        "{}, and what it lost comes from the one before it, {}, but for what that one does not hold, which is "
        "lost{}.",
        lost, previousName, named);
  } else {
    Log::Write(level, fmt::format("{}, and what it lost comes from the one before it, {}.", lost, previousName));
  }
  _hasChanges = true;
  Flush();
}

}  // namespace Platform

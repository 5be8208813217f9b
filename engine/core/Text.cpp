/*
 * Small text helpers that work byte by byte. Trimmed() and Split() return views into the caller's
 * text, which must outlive them; the others return new strings or numbers.
 */
#include "engine/core/Text.h"

#include <cctype>
#include <charconv>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Part of a number is not enough: "12a" stops at the letter and gives nothing, as do empty text,
  // a leading space and a value out of range.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string Mapped(std::string_view text, int (*map)(int)) {
  std::string result(text);
  // The C functions take no negative values except EOF, so a plain char above 127 must be made
  // unsigned first.
  for (char& letter : result) letter = static_cast<char>(map(static_cast<unsigned char>(letter)));
  return result;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  // What follows the last separator, so there is at least one part: "a,,b" gives "a", "" and "b",
  // and empty text gives one empty part.
  parts.push_back(text);
  return parts;
}

std::string ToUpper(std::string_view text) { return Mapped(text, std::toupper); }
std::string ToLower(std::string_view text) { return Mapped(text, std::tolower); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Goes on after each match without searching what was put in: "aaa" with "aa" replaced by "b"
  // gives "ba". An empty `from` changes nothing.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string Grouped(int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so earlier positions stay valid: -1234567 gets commas at 5 and then 2,
  // giving "-1,234,567". Stopping at firstDigit keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::optional<int64_t> ParseInt(std::string_view text) { return Parse<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace Engine

/*
 * Makes odd or broken input out of good input, with its choices drawn from one seeded random
 * stream, so the order of the draws decides what a seed gives. Bytes and Words edit a string step
 * by step, each edit working on the result of the last. Tree and Whole share Edit, which surveys
 * the tree for its size and texts and then lets Visit walk it, swapping or reshaping values; the
 * damages flag alone tells the two apart.
 */
#include "tests/driver/Mutator.h"

#include <climits>

namespace Driving {
namespace {

using namespace std::string_view_literals;

constexpr int kInts[] = {0, 1, -1, 2, 3, 4, 5, 7, 12, 20, 100, -100, 65536, 100'000'000, INT_MAX, INT_MAX - 1, INT_MIN};
constexpr int64_t kLongs[] = {0,         -1,       1, int64_t{1} << 31, int64_t{1} << 59, (int64_t{1} << 62) - 1,
                              INT64_MAX, INT64_MIN};
constexpr double kReals[] = {0, -1, 0.5, 1e-40, 1e9, 3e38, -3e38, 1e300, INFINITY, -INFINITY, NAN};
// The suffix on "\0"sv keeps its one byte; without it the view would stop at the zero and be
// empty. "\xff\xfe" and "\xe2\x82" fail IsWholeText, so Edit drops them for whole input.
constexpr std::string_view kTexts[] = {"",
                                       " ",
                                       "0",
                                       "-1",
                                       "2147483648",
                                       "1e39",
                                       "99999999999999999999",
                                       "nan",
                                       "true",
                                       "{",
                                       "{0}",
                                       "{9}",
                                       "%s%n",
                                       "../../x",
                                       "\0"sv,
                                       "\xff\xfe",
                                       "\xe2\x82",
                                       "\xf0\x9f\x98\x80",
                                       "[]",
                                       "<size=",
                                       "null",
                                       "none"};
constexpr std::string_view kWordEnds = " \n,:[]{}\"";

// Counts the value itself and what lies below it, and copies out the texts but not the keys of
// maps: {a: [1, x]} adds 4 to count and only x to texts.
void Survey(const Value& value, int& count, std::vector<std::string>& texts) {
  ++count;
  if (const auto* text = value.If<std::string>()) texts.push_back(*text);
  if (const auto* list = value.If<Value::List>()) {
    for (const Value& item : *list) Survey(item, count, texts);
  }
  if (const auto* map = value.If<Value::Map>()) {
    for (const auto& [key, entry] : *map) Survey(entry, count, texts);
  }
}

}  // namespace

int Mutator::Int() { return Pick(kInts); }

std::string Mutator::Bytes(std::string bytes) {
  for (int edits = 1 + Below(4); edits > 0; --edits) {
    const size_t at = Below(Count(bytes));
    const size_t length = 1 + Below(OneIn(4) ? 200 : 8);
    // An empty string has no byte to flip, erase or repeat, so it can only gain a text.
    switch (bytes.empty() ? 0 : Below(7)) {
      case 0:
        bytes.insert(at, Pick(kTexts));
        break;
      case 1:
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
        break;
      case 2:
        bytes[at] = static_cast<char>(Below(256));
        break;
      case 3:
        bytes.erase(at, OneIn(4) ? bytes.npos : length);
        break;
      case 4:
        // What is taken out stops at the end of the string, but the full length is written, so the
        // string may grow: "abc" at 2 with length 8 becomes 10 bytes.
        bytes.replace(at, length, length, OneIn(2) ? '\0' : '\xff');
        break;
      case 5:
        bytes.insert(at, OneIn(8) ? 5000 : length, bytes[at]);
        break;
      default:
        bytes.insert(at, bytes.substr(Below(Count(bytes)), length));
    }
  }
  return bytes;
}

std::string Mutator::Words(std::string text, std::span<const std::string_view> marks) {
  for (int edits = 1 + Below(3); edits > 0 && !text.empty(); --edits) {
    const std::string_view word = WordAt(text, Below(Count(text)));
    const size_t at = word.data() - text.data();
    // On the first line rfind gives npos, and adding 1 wraps it to 0.
    const size_t lineStart = text.rfind('\n', at) + 1;
    const std::string line = text.substr(lineStart, text.find('\n', lineStart) - lineStart + 1);
    switch (Below(7)) {
      case 0:
        text.replace(at, word.size(), Pick(kTexts));
        break;
      case 1:
        text.replace(at, word.size(), std::to_string(Pick(kInts)));
        break;
      case 2:
        // The word is copied, since WordAt gives a view into the text that is being replaced.
        text.replace(at, word.size(), std::string(WordAt(text, Below(Count(text)))));
        break;
      case 3:
        text.replace(at, word.size(), Pick(marks));
        break;
      case 4: {
        const std::string_view mark = Pick(marks);
        for (int copies = OneIn(10) ? 300 : 1; copies > 0; --copies) text.insert(at, mark);
        break;
      }
      case 5:
        text.erase(lineStart, line.size());
        break;
      default:
        text.insert(text.rfind('\n', Below(Count(text))) + 1, line);
    }
  }
  return text;
}

std::string_view Mutator::WordAt(std::string_view text, size_t at) const {
  // Moves forward to the next word: in "a: 12", 1 becomes 3 and the word is "12". With only word
  // ends ahead it settles on the last character, and the result is an empty view at the end of the
  // text, which Words can still turn into a position.
  at = std::min(text.find_first_not_of(kWordEnds, at), text.size() - 1);
  const size_t start = text.find_last_of(kWordEnds, at) + 1;
  return text.substr(start, text.find_first_of(kWordEnds, start) - start);
}

Value Mutator::Tree(Value tree, int edits) { return Edit(std::move(tree), edits, true); }

Value Mutator::Whole(Value tree, int edits) { return Edit(std::move(tree), edits, false); }

bool Mutator::IsWholeText(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    if (lead < 0x80) continue;
    if (lead < 0xc2 || lead > 0xf4) return false;
    // The bytes that follow the lead, the first of them in a narrower range after some leads: no character is written
    // longer than it needs, none is a surrogate, and none is beyond the last.
    int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    uint8_t least = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    uint8_t most = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    for (; following > 0; --following, least = 0x80, most = 0xbf) {
      // A text that ends too early reads as 0, which is below the least byte allowed, so it is
      // refused.
      const auto next = static_cast<uint8_t>(at < text.size() ? text[at++] : 0);
      if (next < least || next > most) return false;
    }
  }
  return true;
}

Value Mutator::Edit(Value tree, int edits, bool damages) {
  int count = 0;
  std::vector<std::string> texts(std::begin(kTexts), std::end(kTexts));
  Survey(tree, count, texts);
  if (!damages) std::erase_if(texts, [](const std::string& text) { return !IsWholeText(text); });
  // Each value has one chance in count / edits: 30 values and 3 edits give one in 10, so about 3
  // change. The floor of 2 keeps a small tree from having all its values changed. edits must not
  // be 0.
  Visit(tree, std::max(count / edits, 2), texts, damages);
  return tree;
}

// Children go first, while list and map still point into the value; assigning to the value ends
// both, and what is put in is not visited again.
void Mutator::Visit(Value& value, int chances, const std::vector<std::string>& texts, bool damages) {
  auto* list = value.If<Value::List>();
  auto* map = value.If<Value::Map>();
  if (list) {
    for (Value& item : *list) Visit(item, chances, texts, damages);
  }
  if (map) {
    for (auto& [key, entry] : *map) Visit(entry, chances, texts, damages);
  }
  if (!OneIn(chances)) return;

  if (damages && OneIn(6)) {
    value = OfKind(static_cast<Value::Kind>(Below(static_cast<int>(Value::Kind::Map) + 1)), texts, damages);
  } else if (list) {
    Reshape(*list);
  } else if (map) {
    Reshape(*map, texts);
  } else {
    value = OfKind(value.GetKind(), texts, damages);
  }
}

void Mutator::Reshape(Value::List& list) {
  // Keeps the first item or none; an empty list may gain one empty value.
  if (list.empty() || OneIn(4)) return list.resize(Below(2));
  if (OneIn(2)) return void(list.erase(list.begin() + Below(Count(list))));
  const Value repeated = Pick(list);
  list.insert(list.end(), OneIn(4) ? 40 : 1, repeated);
}

void Mutator::Reshape(Value::Map& map, const std::vector<std::string>& texts) {
  if (map.empty()) return;
  // Copied, since the entry may be removed before its value is stored again. The two draws are
  // independent: the entry may vanish, gain a second key, move to another key or stay.
  const Value::Map::Entry entry = map.begin()[Below(Count(map))];
  if (OneIn(2)) map.Remove(entry.first);
  if (OneIn(2)) map[Pick(texts)] = entry.second;
}

Value Mutator::OfKind(Value::Kind kind, const std::vector<std::string>& texts, bool damages) {
  using enum Value::Kind;
  switch (kind) {
    case Bool:
      return OneIn(2);
    case Int32:
      return Pick(kInts);
    case Int64:
      return Pick(kLongs);
    case Float:
      return static_cast<float>(Pick(kReals));
    case Double:
      return Pick(kReals);
    case String:
      return damages && OneIn(4) ? Bytes(Pick(texts)) : Pick(texts);
    case Date:
      // The mask clears the two top bits, so -1 becomes 2^62 - 1 and INT64_MIN becomes 0: the
      // number is never negative.
      return DateTime{Pick(kLongs) & ((int64_t{1} << 62) - 1)};
    case Span:
      return TimeSpan{Pick(kLongs)};
    case List:
      return Value::List{};
    case Map:
      return Value::Map{};
    default:
      return {};
  }
}

}  // namespace Driving

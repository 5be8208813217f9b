// Both formats are in one file because their library is slow to compile.
#include <fmt/format.h>

#include <bit>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/serialization/Binary.h"
#include "engine/serialization/Json.h"
#include "platform/Calendar.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;
using Kind = Value::Kind;
enum class Format { Text, Binary };

constexpr size_t kMaxDepth = 64;
/// A map finds its keys one by one, so a huge one would take hours to fill.
constexpr size_t kMaxKeys = 10'000;

/// What the readers refuse, and so the writers too.
constexpr const char* kTooDeep = "the data is nested too deep";
constexpr const char* kTooManyKeys = "a map has too many keys";
constexpr const char* kDateOutOfRange = "a date is out of range";

/// With the top bits clear, the difference of two dates cannot overflow.
constexpr bool IsTaggableDate(uint64_t bits) { return !(bits >> 62); }

/// A value that the reader would refuse, found by the writer `path` below what it was given.
struct Unreadable {
  std::string reason;
  std::string path;
};

/// CBOR would lose these kinds' width, so each is a byte string: one of these, then 64 bits, low byte first.
enum class Tag : uint8_t { Int64 = 'L', Float = 'F', Date = 'D', Span = 'S' };

Json Tagged(Tag tag, int64_t bits) {
  std::vector<uint8_t> bytes{static_cast<uint8_t>(tag)};
  for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
  return Json::binary(std::move(bytes));
}

Value Untagged(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != 9) throw ValueError("a tagged value has the wrong length");
  uint64_t bits = 0;
  for (size_t i = 8; i > 0; --i) bits = bits << 8 | bytes[i];
  switch (static_cast<Tag>(bytes[0])) {
    case Tag::Int64:
      return static_cast<int64_t>(bits);
    case Tag::Float:
      return std::bit_cast<float>(static_cast<uint32_t>(bits));
    case Tag::Date:
      if (!IsTaggableDate(bits)) throw ValueError(kDateOutOfRange);
      return DateTime{static_cast<int64_t>(bits)};
    case Tag::Span:
      return TimeSpan{static_cast<int64_t>(bits)};
  }
  throw ValueError("a value has an unknown tag");
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Shortest(float number) { return std::strtod(fmt::format("{}", number).c_str(), nullptr); }

Json Convert(const Value& value, Format format, size_t depth);

/// Converts what a container holds under `key`, a name or an index, naming the key where a value below it is refused.
template <class Key>
Json ConvertBelow(const Key& key, const Value& entry, Format format, size_t depth) {
  try {
    return Convert(entry, format, depth + 1);
  } catch (Unreadable& unreadable) {
    unreadable.path = unreadable.path.empty() ? fmt::format("{}", key) : fmt::format("{}/{}", key, unreadable.path);
    throw;
  }
}

/// Throws Unreadable for a value that the reader of `format` refuses, so that no writer writes what its reader cannot
/// give back.
Json Convert(const Value& value, Format format, size_t depth) {
  const bool isBinary = format == Format::Binary;
  const bool isContainer = value.GetKind() == Kind::List || value.GetKind() == Kind::Map;
  if (isContainer && depth >= kMaxDepth) throw Unreadable{kTooDeep};
  switch (value.GetKind()) {
    case Kind::None:
      return nullptr;
    case Kind::Bool:
      return value.AsBool();
    case Kind::Int32:
      return value.AsInt();
    case Kind::Int64:
      return isBinary ? Tagged(Tag::Int64, value.AsInt64()) : Json(value.AsInt64());
    case Kind::Float:
      return isBinary ? Tagged(Tag::Float, std::bit_cast<uint32_t>(*value.If<float>()))
                      : Json(Shortest(*value.If<float>()));
    case Kind::Double:
      return value.AsDouble();
    case Kind::String:
      return value.AsString();
    case Kind::Date:
      if (!isBinary) return Platform::FormatDate(value.AsDate());
      if (!IsTaggableDate(static_cast<uint64_t>(value.AsDate().ticks))) throw Unreadable{kDateOutOfRange};
      return Tagged(Tag::Date, value.AsDate().ticks);
    case Kind::Span:
      return isBinary ? Tagged(Tag::Span, value.AsSpan().ticks) : Json(value.AsSpan().TotalSeconds());
    case Kind::List: {
      Json list = Json::array();
      const Value::List& items = value.AsList();
      for (size_t at = 0; at < items.size(); ++at) list.push_back(ConvertBelow(at, items[at], format, depth));
      return list;
    }
    case Kind::Map:
      break;
  }
  if (value.AsMap().size() > kMaxKeys) throw Unreadable{kTooManyKeys};
  Json map = Json::object();
  for (const auto& [key, entry] : value.AsMap()) map[key] = ConvertBelow(key, entry, format, depth);
  return map;
}

Json ConvertWhole(const Value& value, Format format) {
  try {
    return Convert(value, format, 0);
  } catch (const Unreadable& unreadable) {
    const std::string where = unreadable.path.empty() ? "" : " at " + unreadable.path;
    throw ValueError(fmt::format("{}{}, which its reader would refuse", unreadable.reason, where));
  }
}

/// Builds a Value as the parser reports it. It trusts no announced length, and stops a descent that goes too deep.
class Builder final : public Json::json_sax_t {
 public:
  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override {
    return std::in_range<int32_t>(value) ? Add(static_cast<int32_t>(value)) : Add(value);
  }
  bool number_unsigned(uint64_t value) override {
    return std::in_range<int64_t>(value) ? number_integer(static_cast<int64_t>(value))
                                         : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(Json::binary_t& bytes) override { return Add(Untagged(bytes)); }
  bool start_object(size_t /*size*/) override { return Open(Value::Map{}); }
  bool start_array(size_t /*size*/) override { return Open(Value::List{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    _open.back().key = std::move(name);
    return true;
  }
  bool parse_error(size_t /*at*/, const std::string& /*token*/, const Json::exception& error) override {
    throw ValueError(error.what());
  }

  Value result;

 private:
  struct Container {
    Value value;
    std::string key;
  };

  bool Open(Value container) {
    if (_open.size() >= kMaxDepth) throw ValueError(kTooDeep);
    _open.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    Value done = std::move(_open.back().value);
    _open.pop_back();
    return Add(std::move(done));
  }

  bool Add(Value value) {
    if (_open.empty()) {
      result = std::move(value);
    } else if (auto* list = _open.back().value.If<Value::List>()) {
      list->push_back(std::move(value));
    } else if (auto* map = _open.back().value.If<Value::Map>()) {
      if (map->size() >= kMaxKeys) throw ValueError(kTooManyKeys);
      (*map)[_open.back().key] = std::move(value);
    }
    return true;
  }

  std::vector<Container> _open;
};

/// The CBOR reader recurses, out of the builder's sight, into strings of indefinite length. Nothing here writes those.
void RefuseIndefiniteLengths(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const auto head = static_cast<uint8_t>(bytes[at++]);
    const int major = head >> 5;
    uint64_t argument = head & 31;
    if (argument > 27) throw ValueError("the data has an item of unknown length");
    if (argument >= 24) {
      const size_t end = std::min(at + (size_t{1} << (argument - 24)), bytes.size());
      for (argument = 0; at < end; ++at) argument = argument << 8 | static_cast<uint8_t>(bytes[at]);
    }
    if (major == 2 || major == 3) at += std::min<uint64_t>(argument, bytes.size() - at);
  }
}

Value Parse(std::string_view bytes, Json::input_format_t format, Trailing trailing = Trailing::Refused) {
  Builder builder;
  Json::sax_parse(bytes.begin(), bytes.end(), &builder, format, trailing == Trailing::Refused);
  return std::move(builder.result);
}

}  // namespace

std::string ToJson(const Value& value) {
  return ConvertWhole(value, Format::Text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value FromJson(std::string_view text) { return Parse(text, Json::input_format_t::json); }

std::string ToBinary(const Value& value) {
  std::string bytes;
  Json::to_cbor(ConvertWhole(value, Format::Binary), bytes);
  return bytes;
}

Value FromBinary(std::string_view bytes, Trailing trailing) {
  RefuseIndefiniteLengths(bytes);
  return Parse(bytes, Json::input_format_t::cbor, trailing);
}

}  // namespace Engine

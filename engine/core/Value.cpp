/*
 * Holds one piece of plain data in a variant and checks its type on reading. The As readers end in
 * Expect, which returns the content on an exact match and otherwise throws a ValueError that names
 * what was wanted and what was found. Narrow number readers go through the wide ones and then
 * check the range.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Engine {

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
Value::Value(int32_t value) : _data(value) {}
Value::Value(int64_t value) : _data(value) {}
Value::Value(float value) : _data(value) {}
Value::Value(double value) : _data(value) {}
Value::Value(const char* value) : _data(std::string(value)) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(DateTime value) : _data(value) {}
Value::Value(TimeSpan value) : _data(value) {}
Value::Value(List value) : _data(std::move(value)) {}
Value::Value(Map value) : _data(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
const T& Value::Expect(const char* expected) const {
  // Looked up by the variant's index, so the names must keep the order of its alternatives: index
  // 3, an int64_t, is "an integer".
  constexpr const char* kKindNames[] = {"nothing", "a bool", "an integer",  "an integer", "a number", "a number",
                                        "a text",  "a date", "a time span", "a list",     "a map"};
  if (const T* content = If<T>()) return *content;
  throw ValueError(fmt::format("expected {}, found {}", expected, kKindNames[_data.index()]));
}

bool Value::AsBool() const { return Expect<bool>("a bool"); }

int32_t Value::AsInt() const {
  const int64_t wide = AsInt64();
  if (!std::in_range<int32_t>(wide)) throw ValueError(fmt::format("{} is out of range", wide));
  return static_cast<int32_t>(wide);
}

int64_t Value::AsInt64() const { return If<int32_t>() ? *If<int32_t>() : Expect<int64_t>("an integer"); }

float Value::AsFloat() const {
  const double wide = AsDouble();
  // Infinity and NaN pass through; a finite 1e39 throws, as a float ends near 3.4e38.
  if (std::isfinite(wide) && std::abs(wide) > std::numeric_limits<float>::max()) {
    throw ValueError(fmt::format("{} is out of range", wide));
  }
  return static_cast<float>(wide);
}

double Value::AsDouble() const {
  // Integers beyond 2^53 may be rounded here.
  if (If<int32_t>() || If<int64_t>()) return static_cast<double>(AsInt64());
  return If<float>() ? *If<float>() : Expect<double>("a number");
}

const std::string& Value::AsString() const { return Expect<std::string>("a text"); }
DateTime Value::AsDate() const { return Expect<DateTime>("a date"); }
TimeSpan Value::AsSpan() const { return Expect<TimeSpan>("a time span"); }
const Value::List& Value::AsList() const { return Expect<List>("a list"); }
const Value::Map& Value::AsMap() const { return Expect<Map>("a map"); }

const Value& Value::operator[](std::string_view key) const {
  // Gives an absent key something lasting to refer to. Looking up a further key in it throws,
  // since none is not a map.
  static const Value kNone;
  const Value* entry = AsMap().Find(key);
  return entry ? *entry : kNone;
}

// The type counts too: an int32_t 1 differs from an int64_t 1.
bool Value::operator==(const Value& other) const { return _data == other._data; }

}  // namespace Engine

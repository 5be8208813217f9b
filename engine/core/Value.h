#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "platform/DateTime.h"

namespace Engine {

using Platform::DateTime;
using Platform::TimeSpan;

/// Thrown when a Value does not have the shape that its reader expects.
struct ValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A tree of plain data that keeps the exact type of each leaf: what saves, stores and remote settings are made of.
class Value {
 public:
  using List = std::vector<Value>;
  using Map = OrderedMap<std::string, Value>;
  enum class Kind { None, Bool, Int32, Int64, Float, Double, String, Date, Span, List, Map };

  Value();
  Value(bool value);
  Value(int32_t value);
  Value(int64_t value);
  Value(float value);
  Value(double value);
  Value(const char* value);
  Value(std::string value);
  Value(DateTime value);
  Value(TimeSpan value);
  Value(List value);
  Value(Map value);
  Value(const void*) = delete;
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }

  /// The content when it is exactly a T, otherwise null.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&_data);
  }
  template <class T>
  T* If() {
    return std::get_if<T>(&_data);
  }

  // These throw ValueError for another kind. Numbers convert between widths when they fit.
  bool AsBool() const;
  int32_t AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  DateTime AsDate() const;
  TimeSpan AsSpan() const;
  const List& AsList() const;
  const Map& AsMap() const;

  /// An entry of a map; none when the key is absent.
  const Value& operator[](std::string_view key) const;
  bool operator==(const Value& other) const;

 private:
  template <class T>
  const T& Expect(const char* expected) const;

  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, DateTime, TimeSpan, List, Map> _data;
};

}  // namespace Engine

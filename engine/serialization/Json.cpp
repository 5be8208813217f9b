/*
 * Copies a Value tree into an order-keeping JSON tree and dumps that as compact text.
 */
#include "engine/serialization/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json Convert(const Value& value) {
  Json json;
  if (value.If<bool>()) json = value.AsBool();
  if (value.If<int32_t>() || value.If<int64_t>()) json = value.AsInt64();
  if (value.If<float>() || value.If<double>()) json = value.AsDouble();
  if (value.If<std::string>()) json = value.AsString();
  if (const auto* items = value.If<Value::List>()) {
    json = Json::array();
    for (const Value& item : *items) json.push_back(Convert(item));
  }
  if (const auto* entries = value.If<Value::Map>()) {
    json = Json::object();
    for (const auto& [key, entry] : *entries) json[key] = Convert(entry);
  }
  return json;
}

}  // namespace

// Strings that are not valid UTF-8 get replacement characters, where the library's default handler
// would throw. The indent of -1 puts everything on one line.
std::string ToJson(const Value& value) { return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string_view Trimmed(std::string_view text);
/// Empty parts are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// "1,250".
std::string Grouped(int64_t number);
/// "True" or "False".
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

/// The whole text as a number, whatever the locale.
std::optional<int64_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Engine

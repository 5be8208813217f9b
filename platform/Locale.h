#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The locale that the system asks numbers to be written in, such as "de_DE"; empty when none is set.
std::string NumericLocale();

/// How a locale such as "de_DE", "de-DE" or "de" separates the decimals of a number: "." when the locale is empty or
/// unknown.
std::string DecimalSeparator(std::string_view locale);

}  // namespace Platform

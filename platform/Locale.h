#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// "de-DE.UTF-8@euro" as "de_DE".
std::string PlainLocale(std::string_view locale);

/// The locale that the system asks numbers to be written in, such as "de_DE"; empty when none is set.
std::string NumericLocale();

/// How a locale such as "de_DE", "de-DE" or "de" separates the decimals of a number: "." when the locale is empty or
/// unknown.
std::string DecimalSeparator(std::string_view locale);
/// A number written with a point, such as "1.5", with the locale's decimal separator in its place.
std::string WithDecimalSeparator(std::string number, std::string_view locale);

}  // namespace Platform

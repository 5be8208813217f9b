/*
 * Finds the decimal separator of a locale and puts it into numbers that were written with a point.
 * Names are first cut down to the form "de_DE", since both the system lookup and the tables are
 * keyed by it. The system's own locale data answers first; the tables serve only where the system
 * lacks the locale, with regions ahead of languages. The process's own locale is never changed.
 */
#include "platform/Locale.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Platform {
namespace {

/// Languages that write a decimal comma in most of the places where they are spoken.
constexpr std::array<std::string_view, 46> kCommaLanguages = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "mn", "nb", "nl",
    "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "vi"};
/// Places that differ from their language's habit.
constexpr std::array<std::string_view, 13> kPointRegions = {"de_CH", "de_LI", "it_CH", "es_MX", "es_US",
                                                            "es_PR", "es_DO", "es_GT", "es_HN", "es_NI",
                                                            "es_PA", "es_SV", "es_PE"};
constexpr std::array<std::string_view, 1> kCommaRegions = {"en_ZA"};

template <size_t N>
bool Lists(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

/// From the system's own tables, when it has the locale; empty otherwise.
std::string SystemSeparator(const std::string& locale) {
  // PlainLocale has cut the encoding off, so a fixed one goes back on. The result is null when the
  // system has no such locale.
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, (locale + ".UTF-8").c_str(), nullptr);
  if (!numeric) return "";
  // Copied into a string before the locale is freed, because the returned pointer belongs to it.
  std::string separator = nl_langinfo_l(RADIXCHAR, numeric);
  freelocale(numeric);
  return separator;
}

}  // namespace

std::string PlainLocale(std::string_view locale) {
  std::string plain(locale.substr(0, locale.find_first_of(".@")));
  std::replace(plain.begin(), plain.end(), '-', '_');
  return plain;
}

std::string NumericLocale() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = PlainLocale(value);
    // The first variable that is set and not empty decides, even when it names no real locale:
    // LC_ALL=C with LANG=de_DE gives "".
    return locale == "C" || locale == "POSIX" ? "" : locale;
  }
  return "";
}

std::string DecimalSeparator(std::string_view locale) {
  const std::string plain = PlainLocale(locale);
  if (plain.empty()) return ".";
  if (std::string system = SystemSeparator(plain); !system.empty()) return system;
  // Regions must be asked before the language: "de_CH" takes a point here, though "de" is in the
  // comma list.
  if (Lists(kPointRegions, plain)) return ".";
  if (Lists(kCommaRegions, plain)) return ",";
  return Lists(kCommaLanguages, plain.substr(0, plain.find('_'))) ? "," : ".";
}

std::string WithDecimalSeparator(std::string number, std::string_view locale) {
  // Only the first point is replaced, and a number without one skips the lookup.
  if (const size_t point = number.find('.'); point != number.npos) number.replace(point, 1, DecimalSeparator(locale));
  return number;
}

}  // namespace Platform

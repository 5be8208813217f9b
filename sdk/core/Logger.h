#pragma once

#include "sdk/Sdk.h"

namespace OrvalleGames::Utilities {

/// A set of log levels. In content: a level's name, or a list of names.
struct LogFlags {
  enum Level { None = 0, Debug = 1, Info = 2, Warning = 4, Error = 8, All = 15 };

  constexpr LogFlags(int levels = None) : bits(levels) {}
  bool operator==(const LogFlags&) const = default;
  /// "Warning, Error".
  std::string ToString() const;

  int bits;
};

void ReadLeaf(LogFlags& flags, const Node& node, Reader& reader);
Value SaveLeaf(const LogFlags& flags);
void LoadLeaf(LogFlags& flags, const Value& value);

/// What is logged or journalled in place of a secret.
constexpr const char* kMasked = "***";

/// Writes entries that name their source and the application. A message with no values is written as it stands.
class Logger {
 public:
  void Debug(std::string_view message) { Write(LogFlags::Debug, message); }
  void Info(std::string_view message) { Write(LogFlags::Info, message); }
  void Warning(std::string_view message) { Write(LogFlags::Warning, message); }
  void Error(std::string_view message) { Write(LogFlags::Error, message); }
  void Error(const Object& context, std::string_view message);

  template <class First, class... Rest>
  void Debug(fmt::format_string<const First&, const Rest&...> message, const First& first, const Rest&... rest) {
    Write(LogFlags::Debug, message, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  void Info(fmt::format_string<const First&, const Rest&...> message, const First& first, const Rest&... rest) {
    Write(LogFlags::Info, message, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  void Error(fmt::format_string<const First&, const Rest&...> message, const First& first, const Rest&... rest) {
    Write(LogFlags::Error, message, fmt::make_format_args(first, rest...));
  }

  std::string GetLogString(std::string_view message) const;
  std::string GetLogStringFormatted(fmt::string_view message, fmt::format_args values) const;

  std::function<LogFlags()> FlagsGetter;  ///< When set, it refreshes Flags at every write.
  LogFlags Flags;
  std::string Prefix;

 private:
  bool Allows(LogFlags::Level level);
  void Write(LogFlags::Level level, std::string_view message);
  void Write(LogFlags::Level level, fmt::string_view message, fmt::format_args values);
};

/// The shared loggers, by prefix.
namespace Logging {

/// The getter counts only for the call that makes the logger.
Logger& GetLogger(const std::string& prefix, std::function<LogFlags()> flagsGetter = {});
LogFlags& GlobalFlags();

}  // namespace Logging

/// The shared logger named after an object's type: `GetLogger(*this).Warning("...")`.
template <class T>
Logger& GetLogger(const T& source, std::function<LogFlags()> flagsGetter = {}) {
  return Logging::GetLogger(ShortName(typeid(source)), std::move(flagsGetter));
}

/// Logs an error whatever the flags.
inline void LogException(const std::exception& error) { Log::Write(Log::Level::Error, error.what()); }

}  // namespace OrvalleGames::Utilities

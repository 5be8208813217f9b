/*
 * Filters the messages of named loggers and gives them a common form before they reach Log. A
 * message passes when its level is set both in the logger's own flags, which FlagsGetter, if there
 * is one, renews at each check, and in the global flags. Loggers and global flags share one PerRun
 * state.
 */
#include "sdk/core/Logger.h"

#include <map>

#include "engine/content/Reader.h"
#include "engine/core/Text.h"
#include "platform/Device.h"

namespace OrvalleGames::Utilities {
namespace {

constexpr std::string_view kLevelNames = "Debug, Info, Warning, Error, None, All";
// In the order of kLevelNames, since ReadLeaf uses a name's index here. The four single levels
// must stay first, as ToString walks only those.
constexpr int kLevels[] = {LogFlags::Debug, LogFlags::Info, LogFlags::Warning,
                           LogFlags::Error, LogFlags::None, LogFlags::All};

struct LoggingState {
  std::map<std::string, Logger> loggers;
  LogFlags globalFlags = LogFlags::All;
};

Log::Level SeverityOf(LogFlags::Level level) {
  if (level == LogFlags::Error) return Log::Level::Error;
  // Debug has no severity of its own here and goes out as Info.
  return level == LogFlags::Warning ? Log::Level::Warning : Log::Level::Info;
}

}  // namespace

std::string LogFlags::ToString() const {
  if (bits == None || bits == All) return bits == None ? "None" : "All";
  std::string names;
  for (size_t i = 0; i < 4; ++i) {
    if (bits & kLevels[i]) names += fmt::format("{}{}", names.empty() ? "" : ", ", NameAt(kLevelNames, i));
  }
  return names;
}

void ReadLeaf(LogFlags& flags, const Node& node, Reader& reader) {
  flags = LogFlags::None;
  // The listed levels add up; None adds nothing, and an empty list leaves None.
  for (const Node& item : reader.Items(node)) flags.bits |= kLevels[reader.Choice(item, kLevelNames)];
}

Value SaveLeaf(const LogFlags& flags) { return flags.bits; }

void LoadLeaf(LogFlags& flags, const Value& value) {
  // Refuses any bit outside the mask, so 16 fails, and so does a negative number.
  if (value.AsInt() & ~LogFlags::All) throw ValueError("log flags range from 0 to 15");
  flags = value.AsInt();
}

void Logger::Error(const Object& context, std::string_view message) {
  if (Allows(LogFlags::Error)) Log::Error("{}: {}", context.Describe(), GetLogString(message));
}

std::string Logger::GetLogString(std::string_view message) const {
  const std::string source = Trimmed(Prefix).empty() ? "" : fmt::format("[{}] ", ToUpper(Prefix));
  return fmt::format("{}{}\n[{}]", source, message, TheDevice().info.identifier);
}

std::string Logger::GetLogStringFormatted(fmt::string_view message, fmt::format_args values) const {
  return GetLogString(fmt::vformat(message, values)) + " ";
}

bool Logger::Allows(LogFlags::Level level) {
  if (FlagsGetter) Flags = FlagsGetter();
  return Flags.bits & Logging::GlobalFlags().bits & level;
}

void Logger::Write(LogFlags::Level level, std::string_view message) {
  if (Allows(level)) Log::Write(SeverityOf(level), GetLogString(message));
}

void Logger::Write(LogFlags::Level level, fmt::string_view message, fmt::format_args values) {
  if (Allows(level)) Log::Write(SeverityOf(level), GetLogStringFormatted(message, values));
}

Logger& Logging::GetLogger(const std::string& prefix, std::function<LogFlags()> flagsGetter) {
  Logger fresh{.FlagsGetter = std::move(flagsGetter), .Flags = LogFlags::All, .Prefix = prefix};
  // The first logger of a prefix stays: a later call with another getter gets the old one, and its
  // getter is dropped. A map keeps the returned reference valid as more loggers are added.
  return PerRun<LoggingState>().loggers.try_emplace(prefix, std::move(fresh)).first->second;
}

LogFlags& Logging::GlobalFlags() { return PerRun<LoggingState>().globalFlags; }

}  // namespace OrvalleGames::Utilities

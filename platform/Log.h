#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Platform::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log somewhere other than standard error and returns the previous sink. An empty sink restores the default.
Sink SetSink(Sink sink);

/// Prints a line to standard error, as the default sink does.
void Print(Level level, std::string_view text);

/// Logs a text as it stands. Safe on any thread.
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Platform::Log

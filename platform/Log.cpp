/*
 * Passes each line to one process-wide sink, or to standard error while none is set, under a lock
 * that keeps other threads from swapping the sink in mid-call.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform::Log {
namespace {

// Recursive, because a sink runs with the lock held and would deadlock on a plain mutex if it
// logged.
std::recursive_mutex sinkMutex;
Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
  std::scoped_lock lock(sinkMutex);
  return std::exchange(currentSink, std::move(sink));
}

void Print(Level level, std::string_view text) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

void Write(Level level, std::string_view text) {
  std::scoped_lock lock(sinkMutex);
  if (currentSink) return currentSink(level, text);
  Print(level, text);
}

}  // namespace Platform::Log

/*
 * Numbers the raises of the observed channels from one counter, so a single mark bounds a window
 * across them. Watch has to run again for each new run to start its record; BeginCommand and
 * EndCommand pair up around a command, nested ones included, and settle how far back Take may
 * still answer.
 */
#include "tests/driver/RaiseLog.h"

#include "engine/content/TypeRegistry.h"

namespace Driving {

void RaiseLog::Watch() {
  _runStart = _next;
  const TypeRegistry& types = Runtime::Current().types;
  for (Channel* channel : Assets::All<Channel>()) {
    const TypeInfo* type = types.Find(typeid(*channel));
    if (!type || !type->observe) continue;
    // The entries of the map stay where they are, so each subscription keeps its own.
    Entry& entry = _channels[channel->Name()];
    type->observe(*channel, channel, [this, &entry](const Value::List& payload) {
      entry.raises.push_back({_next++, payload});
      ++entry.count;
    });
  }
}

RaiseLog::Window RaiseLog::BeginCommand() {
  const Window enclosing = _window;
  if (_window.hasRun || _next != _window.commandStart) _window.lastRunStart = _window.commandStart;
  _window.commandStart = _next;
  _window.hasRun = false;
  ++_depth;
  return enclosing;
}

void RaiseLog::EndCommand(const Window& enclosing) {
  if (--_depth == 0) {
    for (auto& [name, channel] : _channels) {
      const Mark kept = std::max(_window.lastRunStart, _runStart);
      while (!channel.raises.empty() && channel.raises.front().mark < kept) channel.raises.pop_front();
    }
    // The window is left in place here, since the next BeginCommand reads it to see whether this
    // command ran the game.
    return;
  }
  const bool hasRun = _window.hasRun || _next != _window.commandStart;
  _window = enclosing;
  _window.hasRun |= hasRun;
}

int64_t RaiseLog::Count(std::string_view channel) const {
  const auto found = _channels.find(channel);
  return found == _channels.end() ? 0 : found->second.count;
}

std::optional<Value::List> RaiseLog::Take(const std::string& name, Mark from) {
  const auto found = _channels.find(name);
  if (found == _channels.end()) return std::nullopt;
  Entry& channel = found->second;
  for (Raise& raise : channel.raises) {
    if (raise.mark < std::max({from, channel.taken, _runStart})) continue;
    // With raises 4 and 7 kept, taking 4 puts this at 5, so the next call passes over the emptied
    // entry and gives 7.
    channel.taken = raise.mark + 1;
    return std::move(raise.payload);
  }
  return std::nullopt;
}

}  // namespace Driving

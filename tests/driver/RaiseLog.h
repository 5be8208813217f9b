#pragma once

#include <deque>
#include <map>

#include "engine/Engine.h"

namespace Driving {

using namespace Engine;

/// The raises of every notification channel, kept from the start of the last command of the script that ran the game,
/// so that a command can answer what an earlier one set off. It outlives the runs of the game, and counts their raises
/// together, but a new run starts a new record: what the run before raised answers nothing.
class RaiseLog {
 public:
  /// What a raise is numbered by, in the order of the raises.
  using Mark = uint64_t;
  /// Where the commands stand, as a command that runs others keeps it for itself.
  struct Window {
    Mark lastRunStart = 0;
    Mark commandStart = 0;
    bool hasRun = false;  ///< Since the command began.
  };

  /// Records the channels of the run that has just started, from here on.
  void Watch();
  /// A command begins: if the one before ran the game, the window starts where that one began. Gives what to hand
  /// EndCommand.
  Window BeginCommand();
  /// A command that was run by another gives the window back to it, which has run the game if this one did. Once the
  /// script's own command ends, what came before its window is forgotten.
  void EndCommand(const Window& enclosing);
  /// The game ran a frame.
  void NoteFrame() { _window.hasRun = true; }

  /// Whether it is a notification channel of the game, whose raises are recorded.
  bool Records(std::string_view channel) const { return _channels.contains(channel); }
  /// The payload of the first raise of the channel on this run since `from` that no earlier call took; none when none
  /// has come.
  std::optional<Value::List> Take(const std::string& channel, Mark from);
  /// How many times it has been raised since the driver began.
  int64_t Count(std::string_view channel) const;
  /// The mark of the next raise.
  Mark Next() const { return _next; }
  /// Where the last command that ran the game, before the one that is running, began: the one that stepped a frame or
  /// raised a channel.
  Mark LastRunStart() const { return _window.lastRunStart; }

 private:
  struct Raise {
    Mark mark;
    Value::List payload;
  };
  struct Entry {
    std::deque<Raise> raises;  ///< Oldest first.
    Mark taken = 0;            ///< Raises before this have been answered.
    int64_t count = 0;         ///< Of all of its raises, kept or forgotten.
  };

  std::map<std::string, Entry, std::less<>> _channels;
  Mark _next = 0;
  Mark _runStart = 0;  ///< The first raise of the running run.
  Window _window;
  int _depth = 0;  ///< Of the commands that are running.
};

}  // namespace Driving

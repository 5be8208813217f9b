#pragma once

#include "engine/content/Reader.h"
#include "framework/Framework.h"

namespace Trevanik::SaveSystem {

/// A component's state as the save keeps it. Anything but a Value is written with its enumerations by name, so that
/// reordering an enumeration keeps what was saved; loading takes names and the numbers of older saves alike.
struct SavedState : Value {
  SavedState() = default;
  SavedState(Value state) : Value(std::move(state)) {}
  template <class T>
  requires(!std::is_base_of_v<Value, T>) SavedState(const T& state)
      : Value(ToValue(state, Enumerations::ByName)), written(CodecOf<T>().written) {}

  /// How its type reads a value written as content writes one, for a test that compares one with it; null for a state
  /// given as a Value, which has no type but its own.
  decltype(Codec::written) written = nullptr;
};

/// A component with state to keep between runs. It needs a SaveableEntity on its own object in the persistent scene,
/// and its state is filed under its dotted type name: renaming it or its namespace orphans what players have saved.
class ISaveable {
 public:
  virtual ~ISaveable() = default;

  /// Return the state as it is held: the save writes it.
  virtual SavedState CaptureState() = 0;
  /// Takes back what CaptureState gave, which may be none. Throwing ValueError, as the readers of a Value do, skips
  /// this component: read the whole state before changing anything.
  virtual void RestoreState(const Value& state) = 0;
};

}  // namespace Trevanik::SaveSystem

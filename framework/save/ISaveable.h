#pragma once

#include "framework/Framework.h"

namespace Trevanik::SaveSystem {

/// A component with state to keep between runs. It needs a SaveableEntity on its own object in the persistent scene,
/// and its state is filed under its dotted type name: renaming it or its namespace orphans what players have saved.
class ISaveable {
 public:
  virtual ~ISaveable() = default;

  /// Write it with `ToValue(state, Enumerations::ByName)`, so that reordering an enumeration keeps what was saved.
  virtual Value CaptureState() = 0;
  /// Takes back what CaptureState gave, which may be none. Throwing ValueError, as the readers of a Value do, skips
  /// this component: read the whole state before changing anything.
  virtual void RestoreState(const Value& state) = 0;
};

}  // namespace Trevanik::SaveSystem

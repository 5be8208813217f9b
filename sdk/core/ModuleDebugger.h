#pragma once

#include <limits>

#include "engine/debug/DebugPanel.h"
#include "sdk/core/Module.h"

namespace OrvalleGames::Drimble {

/// A module's page of the debug panel: its standard state, and a section that folds away.
class ModuleDebugger : public Listener {
 public:
  /// Builds the page five seconds from now, if the panel has been set up by then.
  void Initialize(ModuleBase& module);

  void ExpandOptions();
  void CollapseOptions();
  /// Builds the optional section anew, folded.
  void RefreshOptionalContainer();

 protected:
  using Getter = std::function<Value()>;
  using Setter = std::function<void(const Value&)>;

  static constexpr int kFirst = std::numeric_limits<int>::min();
  /// The sort priority of the last standard option.
  static constexpr int kLastStandard = kFirst + 5;

  /// An override calls this one first.
  virtual void InitializeRequiredParameters();
  virtual void InitializeOptionalParameters() {}

  void AddRequiredView(std::string name, Getter getter, Setter setter = {}, int sortPriority = 0);
  void AddRequiredButton(std::string name, Action callback, int sortPriority = 0);
  void AddOptionalView(std::string name, Getter getter, Setter setter = {}, int sortPriority = 0);
  void AddOptionalButton(std::string name, Action callback, int sortPriority = 0);
  void AddButton(DebugOptionContainer& container, std::string name, Action callback, int sortPriority = 0);

  DebugOptionContainer OptionalContainer;

 private:
  Routine BuildLater();

  ModuleBase* _module = nullptr;
  DebugOptionContainer _addOptionalContainer;
  bool _initialized = false;
};

}  // namespace OrvalleGames::Drimble

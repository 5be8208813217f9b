#pragma once

#include <memory>

#include "engine/Engine.h"

namespace Engine {

/// A row of the debug panel: a live value, editable when it has a setter, or a button.
struct DebugOption {
  /// The value is a bool, an integer, a number or a text; a setter receives the kind that the getter gives.
  static DebugOption View(std::string category, std::string name, std::function<Value()> get,
                          std::function<void(const Value&)> set = {}, int priority = 0);
  static DebugOption Button(std::string category, std::string name, Action press, int priority = 0);

  std::string category;
  std::string name;
  int priority = 0;  ///< Lower comes first.
  std::function<Value()> get;
  std::function<void(const Value&)> set;
  Action press;
};

/// Options that are shown and hidden together. It may be changed at any time, also by one of its own buttons.
struct DebugOptionContainer : Tracked {
  std::vector<DebugOption> options;
};

/// The developers' panel, a PerRun state. Once it is set up, a small tab at the screen's left edge opens it.
class DebugPanel : public Listener {
 public:
  DebugPanel();
  ~DebugPanel() override;

  void SetUp();
  bool IsSetUp() const { return _view != nullptr; }

  void Add(DebugOption option) { _loose.options.push_back(std::move(option)); }
  void Show(DebugOptionContainer& container);
  void Hide(DebugOptionContainer& container);

  /// What is shown, by category and then priority.
  std::vector<DebugOption> Options() const;

  bool isOpen = false;
  std::string openCategory;

 private:
  class View;

  DebugOptionContainer _loose;
  std::vector<Handle<DebugOptionContainer>> _shown;
  std::unique_ptr<View> _view;
};

}  // namespace Engine

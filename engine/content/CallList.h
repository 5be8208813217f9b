#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class Reader;
struct Node;

/// An event that content can wire: `[Menu.CardSelected(2), Popup.SetActive(false), onLevelRestart.RaiseEvent]`.
/// The authored calls run in order, then whatever code has subscribed.
class CallList : public Event<> {
 public:
  void Raise() const;
  void Read(const Node& node, Reader& reader);

 private:
  std::vector<Action> _authored;
};

}  // namespace Engine

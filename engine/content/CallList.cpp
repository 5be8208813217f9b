#include "engine/content/CallList.h"

#include "engine/content/Reader.h"

namespace Engine {

void CallList::Read(const Node& node, Reader& reader) {
  _authored.clear();
  for (const Node& item : reader.Items(node)) {
    // A template's own calls can stand beside a parameter that holds more.
    for (const Node& call : reader.Items(item)) _authored.push_back(reader.BindCall(call));
  }
}

void CallList::Raise() const {
  for (const Action& call : _authored) call();
  Event::Raise();
}

}  // namespace Engine

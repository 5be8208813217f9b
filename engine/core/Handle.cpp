/*
 * Counts the watchers of a Tracked object's record, which outlives the object as long as one Watch
 * points to it, and reports the use of a dead handle.
 */
#include "engine/core/Handle.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Reflect.h"

namespace Engine {

Watch::Watch(const Tracked* target) : _record(target ? target->_self._record : nullptr) {
  if (_record) ++_record->watchers;
}

Watch::~Watch() {
  if (_record && --_record->watchers == 0) delete _record;
}

Tracked::Tracked() { _self._record = new Watch::Record; }

Tracked::~Tracked() { _self._record->stage = Watch::Stage::Freed; }

void ThrowDeadHandle(const std::type_info& pointerType, bool wasSet) {
  std::string type = ShortName(pointerType);
  // Drops the asterisk of the pointer type's name.
  type.pop_back();
  throw std::logic_error(fmt::format("used {} {}", wasSet ? "a destroyed" : "an unset", type));
}

}  // namespace Engine

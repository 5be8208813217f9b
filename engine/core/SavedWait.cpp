/*
 * Keeps the end of a wait in its zone's calendar time and has each change saved through the
 * holder's callback.
 */
#include "engine/core/SavedWait.h"

#include "engine/core/Runtime.h"
#include "platform/Device.h"

namespace Engine {

Platform::DateTime SavedWait::EndOnCalendar() const { return _end + TheDevice().calendar.jumped.In(_zone); }

Platform::DateTime SavedWait::Now() const { return TheDevice().calendar.WaitNow(_zone); }

void SavedWait::Set(Platform::DateTime end) {
  _end = end;
  _save();
}

bool SavedWait::Load(Platform::DateTime saved, Platform::TimeSpan wait) {
  _end = Platform::WithinWait(saved, Now(), wait);
  // An end already within the wait is kept without another save.
  if (_end == saved) return false;
  _save();
  return true;
}

}  // namespace Engine

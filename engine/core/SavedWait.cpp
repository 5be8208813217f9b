#include "engine/core/SavedWait.h"

#include "engine/core/Runtime.h"
#include "platform/Device.h"

namespace Engine {

Platform::DateTime SavedWait::Now() const {
  return _clock == Clock::Local ? TheDevice().LocalNow() : TheDevice().UtcNow();
}

bool SavedWait::Load(Platform::DateTime saved, Platform::TimeSpan wait) {
  _end = saved;
  return MoveTo(Platform::WithinWait(saved, Now(), wait));
}

void SavedWait::FollowClock() {
  if (std::exchange(_isFollowing, true)) return;
  ListenForLife(Runtime::Current().onClockSetBack, &SavedWait::OnClockSetBack);
}

void SavedWait::OnClockSetBack(const Platform::ClockJump& jump) {
  MoveTo(Platform::AcrossSetBack(_end, Now(), _clock == Clock::Local ? jump.local : jump.utc));
}

bool SavedWait::MoveTo(Platform::DateTime end) {
  if (std::exchange(_end, end) == end) return false;
  _save();
  return true;
}

}  // namespace Engine

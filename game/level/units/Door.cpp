/*
 * Opens a lock's door gradually but shuts it at once. Unlock only starts the motion; Update then
 * poses the parts each frame and raises onUnlockComplete at the end. Locking midway cancels the
 * motion, so that event is not raised.
 */
#include "game/level/units/Door.h"

namespace Trevanik::Kestrum::Units {

void PositionalDoorOfLock::Lock() {
  _locked = true;
  _unlocking = false;
  Pose(0);
}

void PositionalDoorOfLock::Unlock() {
  _locked = false;
  _unlocking = true;
  _timer = 0;
}

void PositionalDoorOfLock::Update() {
  if (!_unlocking) return;
  // Counts in shares of the whole motion: with an unlock time of 2 seconds, a frame of 0.5 adds
  // 0.25.
  _timer += Time::Delta() / _unlockTime;
  Pose(_timer);
  if (_timer < 1) return;
  _unlocking = false;
  onUnlockComplete.Raise(this);
}

void PositionalDoorOfLock::Pose(float openShare) {
  for (const auto& [part, open, shut] : _transformLockDatas) {
    part->SetLocalPose(Lerp(shut->LocalPosition(), open->LocalPosition(), openShare),
                       Lerp(shut->LocalRotation(), open->LocalRotation(), openShare));
  }
}

}  // namespace Trevanik::Kestrum::Units

#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::Util {

/// What the kill cinematic needs to know of a shot.
struct CinematicData {
  Handle<Transform> middleOfTargetBody;
  Handle<Transform> projectile;
  Handle<Transform> launchPoint;
  Vec3 hitPoint{0};
};

/// The shot, and what to call when the bullet arrives.
EVENT_CHANNEL(CinematicDataActionEventChannelSO, const CinematicData&, Action);

}  // namespace Trevanik::Kestrum::Util

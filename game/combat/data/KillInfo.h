/*
 * Holds the facts of one kill and declares the channel that passes them to listeners by const
 * reference.
 */
#pragma once

#include "game/level/units/Damage.h"

namespace Trevanik::Kestrum::Combats {

/// The record of one kill.
struct KillInfo {
  Handle<ISource> killer;
  Handle<ISource> target;
  Handle<ILimb> limb;
  bool killedByExplosion = false;
  ItemSO* item = nullptr;

  RECORD(FIELDS(killer, target, limb, killedByExplosion, item))
};

EVENT_CHANNEL(KillInfoEventChannelSO, const KillInfo&);

}  // namespace Trevanik::Kestrum::Combats

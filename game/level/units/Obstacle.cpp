/*
 * Lets scenery be struck through the same body part code as units. A hit gets the base handling
 * first, then leaves a decal effect at the hit point.
 */
#include "game/level/units/Obstacle.h"

namespace Trevanik::Kestrum::Units {

void ObstacleBodyPart::OnHit(IDamageSource& damageSource) {
  UnitBodyPart::OnHit(damageSource);
  PlayEffect(*_onDecalParticleSystemControllerRequested, damageSource.HitPoint(), Euler(damageSource.HitNormal()));
}

std::vector<UnitBodyPart*> ObstacleBody::UnitBodyParts() const {
  if (!_obstacleBodyParts.empty()) return {_obstacleBodyParts.begin(), _obstacleBodyParts.end()};
  const std::vector<ObstacleBodyPart*> parts = object().GetComponentsInChildren<ObstacleBodyPart>(true);
  return {parts.begin(), parts.end()};
}

// Binds every part to the scenery's unit, and never as a player's.
void ObstacleBody::Start() {
  for (UnitBodyPart* part : UnitBodyParts()) part->Init(_unit, false);
}

}  // namespace Trevanik::Kestrum::Units

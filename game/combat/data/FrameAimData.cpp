/*
 * Works out from the struck points whether a shot missed, allows a kill cinematic, pierces or
 * kills several. The constructor does this once, and a miss leaves the other results at their
 * defaults. The cinematic search tests the damage of the whole frame, while the count tests the
 * damage of each hit.
 */
#include "game/combat/data/FrameAimData.h"

#include "framework/health/Health.h"

namespace Trevanik::Kestrum::Combats {

// A source without a Health counts as alive.
bool IsAlive(const ISource* source) { return source && !(source->GetHealth() && source->GetHealth()->AmIDead()); }

FrameAimData::FrameAimData(std::vector<DamageInteractionData> struck, bool aimsAtPoint, Vec3 direction,
                           float frameDamage)
    : damageInteractionDatas(std::move(struck)),
      aimAtInteractionPoint(aimsAtPoint),
      dir(direction),
      damage(frameDamage) {
  // all_of is true for an empty list, so striking nothing is also a miss.
  missed = std::all_of(damageInteractionDatas.begin(), damageInteractionDatas.end(),
                       [](const DamageInteractionData& hit) { return hit.damageInteractionPoint->Passive(); });
  if (missed) return;
  FindCinematicKill();
  CountStruckAndKilled();
}

void FrameAimData::FindCinematicKill() {
  for (const DamageInteractionData& hit : damageInteractionDatas) {
    const IDamageInteractionPoint* point = hit.damageInteractionPoint;
    ISource* source = point->GetSource();
    // A detector takes no damage, so a shot that only passes through it kills nobody.
    if (!source || !source->WillCinematicWorkOnDie() || dynamic_cast<const DamageSourceDetector*>(point)) continue;
    // The first point that qualifies decides: if it survives, later ones are not tried.
    if (point->CanTankThisDamage(damage)) return;
    cinematicWillWork = true;
    cinematicData = CinematicData{.middleOfTargetBody = source->MiddlePointOfSource(), .hitPoint = hit.hitPoint};
    return;
  }
}

void FrameAimData::CountStruckAndKilled() {
  int struck = 0;
  int killed = 0;
  for (const DamageInteractionData& hit : damageInteractionDatas) {
    const IDamageInteractionPoint& point = *hit.damageInteractionPoint;
    if (!point.Passive()) {
      ++struck;
      if (!point.CanTankThisDamage(hit.damage)) ++killed;
    }
    // The stopping point is itself counted: one pierceable body and then a solid one give struck =
    // 2.
    if (!point.Pierceable()) break;
  }
  piercingShot = struck > 1;
  multipleKill = killed > 1;
}

Vec3 FrameAimData::GetSourceHitPoint(ISource& source) const {
  for (const DamageInteractionData& hit : damageInteractionDatas) {
    if (hit.damageInteractionPoint && hit.damageInteractionPoint->GetSource() == &source) return hit.hitPoint;
  }
  return source.Source()->transform().Position();
}

bool DamageSourceDetector::CanTankThisDamage(float damage) const {
  const Health* health = GetSource() ? GetSource()->GetHealth() : nullptr;
  // Equality kills: health 50 against damage 50 gives false.
  return health && health->CurrentHealth() > damage;
}

}  // namespace Trevanik::Kestrum::Combats

#pragma once

#include "game/combat/data/CinematicData.h"
#include "game/level/units/Damage.h"

namespace Trevanik::Kestrum::Combats {

/// False also for no source at all: the points of a body that lies in its pool have none.
bool IsAlive(const ISource* source);

/// One point struck by a shot or a blast.
struct DamageInteractionData {
  Handle<IDamageInteractionPoint> damageInteractionPoint;
  Vec3 hitPoint{0};
  Vec3 hitNormal{0};
  Vec3 hitDir{0};
  float sqrDistance = 0;
  float range = 0;
  float damage = 0;
};

/// What one shot or blast would do, worked out before any damage is dealt.
struct FrameAimData {
  FrameAimData() = default;
  /// `struck` is in the order in which the shot reaches the points.
  FrameAimData(std::vector<DamageInteractionData> struck, bool aimsAtPoint, Vec3 direction, float frameDamage);

  /// Where the source was first struck; its own position when it was not.
  Vec3 GetSourceHitPoint(ISource& source) const;

  std::vector<DamageInteractionData> damageInteractionDatas;
  bool aimAtInteractionPoint = false;
  bool cinematicWillWork = false;
  bool piercingShot = false;
  bool multipleKill = false;
  std::optional<CinematicData> cinematicData;
  bool missed = true;
  Vec3 dir{0};
  float damage = 0;

 private:
  void FindCinematicKill();
  void CountStruckAndKilled();
};

/// A volume that senses shots passing near a unit, and neither stops them nor takes damage.
class DamageSourceDetector : public Component, public IDamageInteractionPoint {
 public:
  void SimulateOnHit(IDamageSource& /*damageSource*/, std::vector<ISource*>& /*deadSources*/) override {}
  bool Pierceable() const override { return true; }
  bool Passive() const override { return true; }
  bool CanTankThisDamage(float damage) const override;
};

}  // namespace Trevanik::Kestrum::Combats

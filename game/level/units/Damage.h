#pragma once

#include "framework/identity/Source.h"
#include "game/Game.h"

namespace Engine {
class Rigidbody;
}
namespace Trevanik::InventorySystem {
class ItemSO;
}
namespace Trevanik::Kestrum::Combats {
struct KillInfo;
}

namespace Trevanik::Kestrum::Units {

enum class LimbType { None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg };
ENUM_NAMES(LimbType, None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg);

/// The piece of a body that a hit landed on.
class ILimb {
 public:
  virtual ~ILimb() = default;
  virtual LimbType GetLimbType() const = 0;
  virtual Rigidbody* GetRigidbody() const = 0;
};

/// A bullet or a blast, describing the hit that it is dealing right now.
class IDamageSource {
 public:
  virtual ~IDamageSource() = default;
  virtual bool Explosion() const = 0;
  /// The attacker; may be null.
  virtual ISource* Attacker() const = 0;
  virtual float SqrDistance() const = 0;
  virtual float Range() const = 0;
  virtual Vec3 HitPoint() const = 0;
  virtual Vec3 HitDir() const = 0;
  virtual Vec3 HitNormal() const = 0;
  virtual float Damage() const = 0;
  virtual void OnKill(const KillInfo& kill) = 0;
  /// The item that was used, or null.
  virtual ItemSO* Item() const = 0;
};

/// Something that a shot or a blast can strike: a body part, or a volume that senses passing shots.
class IDamageInteractionPoint {
 public:
  virtual ~IDamageInteractionPoint() = default;
  /// Adds to `deadSources` whoever this hit would kill, and changes nothing else.
  virtual void SimulateOnHit(IDamageSource& damageSource, std::vector<ISource*>& deadSources) = 0;
  /// Whose point this is; null while its body lies in a pool.
  virtual ISource* GetSource() const = 0;
  virtual void OnHit(IDamageSource& damageSource) = 0;
  virtual bool Pierceable() const = 0;
  /// A passive point does not count as aimed at.
  virtual bool Passive() const = 0;
  virtual bool CanTankThisDamage(float damage) const = 0;
};

}  // namespace Trevanik::Kestrum::Units

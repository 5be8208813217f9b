#pragma once

#include "framework/audio/AudioEvent.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Humans {

class HumanBody;

/// A unit that wears a human body: the player, a soldier, a marked target.
class HumanUnit : public Unit {
 public:
  /// Departs the body that it wears, if any, and puts this one on.
  virtual void IntegrateBody(HumanBody* body, bool isPlayer);
  void DepartBody() override;
  void Restore() override;
  void Deactivate() override;
  void GetReadyForReload() override;
  bool WeaponChanging() const override;

  IUnitBody* Body() const override;
  HumanBody* GetHumanBody() const { return humanBody; }
  /// The point that it aims at.
  Transform* AimSphere() const { return _aimSphere; }

 protected:
  void OnTakeDamageFromSource(float damage, Vec3 hitPoint, Unit* unit, ILimb* limb, Vec3 dir, ISource* source) override;
  void OnImDead(Health* deadHealth, SceneObject* source) override;

  Handle<Transform> _aimSphere;
  Handle<HumanBody> humanBody;

 private:
  Handle<AudioEvent> _deathSound;
  Handle<AudioEvent> _damageTakeSound;

  REFLECT(HumanUnit, Unit, FIELDS(_aimSphere, _deathSound, _damageTakeSound))
};

}  // namespace Trevanik::Kestrum::Humans

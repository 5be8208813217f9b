#pragma once

#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::Util {
struct ParticleSystemControllerReturnEventChannelSO;
}

namespace Trevanik::Kestrum::Weapons {

/// The trigger of the player's gun: a pause once the aim has opened, then no faster than the gun's rate.
class GunTriggerController : public Component, public IWeaponController {
 public:
  void OnWeaponControlOpen() override;
  void Tick(const FrameAimData& frameAimData) override;
  /// Starts a reload if the gun is empty.
  void CheckForCredentials();

 private:
  virtual bool IsTriggerPulled() const = 0;
  virtual void OnFired(const FrameAimData& /*frameAimData*/) {}

  float _initialFireDelay = 0.2f;
  float _fireRate = 0.2f;
  float _fireRateTimer = 0;

  REFLECT(GunTriggerController, Component, FIELDS(_initialFireDelay))
};

/// Fires while the finger is down.
class AutomaticRifleController : public GunTriggerController {
 private:
  bool IsTriggerPulled() const override;
};

/// Fires when the finger lifts, and announces a shot that went through several units.
class BoltActionRifleController : public GunTriggerController {
 private:
  bool IsTriggerPulled() const override;
  void OnFired(const FrameAimData& frameAimData) override;

  VoidEventChannelSO* _onPlayerPiercingShot = nullptr;
  VoidEventChannelSO* _onPlayerOneShotMultipleKill = nullptr;

  REFLECT(BoltActionRifleController, GunTriggerController, FIELDS(_onPlayerPiercingShot, _onPlayerOneShotMultipleKill))
};

/// Shows a flash at the muzzle for each shot.
class GunMuzzleParticleController : public Component {
 private:
  void OnEnable() override;
  void OnWeaponAttack();

  ParticleSystemControllerReturnEventChannelSO* _onParticleSystemControllerRequested = nullptr;
  ParticleSystemControllerReturnEventChannelSO* _onParticleSystemControllerInCinematicRequested = nullptr;
  BoolReturnEventChannelSO* _isCinematicWorkingRequested = nullptr;

  REFLECT(GunMuzzleParticleController, Component,
          FIELDS(_onParticleSystemControllerRequested, _onParticleSystemControllerInCinematicRequested,
                 _isCinematicWorkingRequested))
};

}  // namespace Trevanik::Kestrum::Weapons

/*
 * Fires bursts for the fighting sub-states, which differ in how they wait, track and end a burst.
 * Tick first checks for an empty gun, then counts down a pause, and only then tracks the target
 * and fires. Subclasses steer this through hooks called at the end of a burst, at the end of a
 * pause and before each firing check.
 */
#include "game/combat/enemies/HumanAimAndShooter.h"

#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::Humans {
namespace {

// Counted by a timer that starts at zero and stands still during a pause, so the first burst waits
// this long too, on top of the opening pause.
constexpr float kSecondsBetweenBursts = 2;

}  // namespace

HumanAimAndShooter::HumanAimAndShooter(EnemyStateMachine& machine, ShooterExits exits, float waitBetweenShootsInSec)
    : stateMachine(machine), _exits(std::move(exits)), _waitBetweenShootsInSec(waitBetweenShootsInSec) {}

void HumanAimAndShooter::Enter() {
  Pause();
  if (const Unit* target = stateMachine.GetTarget()) Listen(target->GetHealth()->onDead, _exits.onTargetDead);
}

void HumanAimAndShooter::Tick() {
  Weapon* gun = stateMachine.Body().humanWeaponController->CurrentWeapon();
  if (!gun) return;
  // Checked ahead of the pause, so an empty gun sends the soldier to reload without waiting the
  // pause out. Returning at once keeps the rest of Tick from running after the exit.
  if (gun->AmmoEmpty() && !gun->reloading) return _exits.onReloadNeeded();
  if (_pauseLeft > 0) {
    _pauseLeft -= Time::Delta();
    if (_pauseLeft <= 0) OnPauseOver();
    return;
  }

  TrackTarget();
  _shootTimer += Time::Delta();
  _fireRateTimer -= Time::Delta();
  // Within a burst only the fire rate holds back the next shot, since the burst timer is reset
  // after the last shot alone.
  if (_fireRateTimer <= 0 && _shootTimer >= _waitBetweenShootsInSec && gun->CanAttack()) Shoot(*gun);
}

void HumanAimAndShooter::Shoot(Weapon& gun) {
  gun.Attack(gun.aimTransform->Position(), gun.aimTransform->Forward());
  _fireRateTimer = gun.fireRateValue;
  // Scatters after the shot, so the new offset counts for the next one.
  if (_isUnsteady) stateMachine.AimRandomizer().UpdateAim();
  // With backToBackShoot at 2, the first shot counts 1 and returns; the second counts 2 and ends
  // the burst.
  if (++_currentBackToBackShootCount < stateMachine.backToBackShoot) return;
  _shootTimer = 0;
  _currentBackToBackShootCount = 0;
  OnBurstComplete();
}

void HumanAimAndShooter::Pause() { _pauseLeft = Random::Range(1.0f, 3.0f); }

void HumanAimAndShooter::BeUnsteady() {
  _isUnsteady = true;
  Listen(stateMachine.Body().onTakeHit, [this] {
    HumanAimController& aim = *stateMachine.Body().aimController;
    // Dropping the weight to zero first gives OpenAim something to blend; from a fully open aim it
    // would report at once and the hit would not show.
    aim.CloseDirectly();
    aim.OpenAim(1);
  });
}

EnemyAINormalFightAimingSubState::EnemyAINormalFightAimingSubState(EnemyStateMachine& machine, ShooterExits exits)
    : HumanAimAndShooter(machine, std::move(exits), kSecondsBetweenBursts) {
  BeUnsteady();
}

EnemyAICoverFightAimAndShootSubState::EnemyAICoverFightAimAndShootSubState(EnemyStateMachine& machine,
                                                                           ShooterExits exits, Action onDone)
    : HumanAimAndShooter(machine, std::move(exits), 0), _onDone(std::move(onDone)) {
  BeUnsteady();
}

void EnemyAICoverFightAimAndShootSubState::OnBurstComplete() {
  _reseting = true;
  Pause();
}

void EnemyAICoverFightAimAndShootSubState::OnPauseOver() {
  // The opening pause ends here too, with the flag still false, and must not send the soldier back
  // to cover. Only the pause after a burst does.
  if (_reseting) _onDone();
}

EnemyAIFightWhileMoveAimAndShootSubState::EnemyAIFightWhileMoveAimAndShootSubState(EnemyStateMachine& machine,
                                                                                   ShooterExits exits)
    : HumanAimAndShooter(machine, std::move(exits), kSecondsBetweenBursts) {}

void EnemyAIFightWhileMoveAimAndShootSubState::TrackTarget() {
  constexpr float kAimSpeed = 5;
  Transform& aim = stateMachine.AimTarget();
  const Vec3 middle = stateMachine.GetTarget()->MiddlePointOfSource()->Position();
  // Closes 10% of the gap in a 0.02 s frame, so the aim trails a moving target slightly.
  aim.SetPosition(Lerp(aim.Position(), middle, Time::Delta() * kAimSpeed));
}

}  // namespace Trevanik::Kestrum::Humans

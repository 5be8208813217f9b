/*
 * Runs one reload by following the weapon's own start and complete events, with the animator
 * trigger kept in step. Begin() has to come first, then word that the owner is ready, and End()
 * closes the run.
 */
#include "game/combat/humans/ReloadSequence.h"

#include "engine/animation/Animator.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::Humans {

ReloadSequence::ReloadSequence(Weapon* weapon, Animator* animator) : _weapon(weapon), _animator(animator) {}

void ReloadSequence::Begin(Action onComplete, Action onStarted) {
  _isRunning = true;
  _weapon->reloading = true;
  Listen(_weapon->onWeaponReloadStart, [this, onStarted = std::move(onStarted)] {
    if (onStarted) onStarted();
    if (_animator) _animator->SetTrigger("reloading");
  });
  Listen(_weapon->onWeaponReloadComplete, [this, onComplete = std::move(onComplete)] {
    if (_animator) _animator->ResetTrigger("reloading");
    // Cleared before the callback, so that an End(true) called from inside it does not cut a
    // reload that has completed.
    _isRunning = false;
    if (onComplete) onComplete();
  });
}

void ReloadSequence::OwnerIsReady() { _weapon->OnOwnerReadyForReload(); }

void ReloadSequence::OwnerIsReadyWhenClosed(HumanAimController& aim) {
  Listen(aim.onIKClose, [this] { OwnerIsReady(); });
}

void ReloadSequence::End(bool cutUnfinished) {
  // Listening stops first, so that cutting the reload cannot call back into this sequence.
  StopListening();
  if (!_weapon) return;
  if (std::exchange(_isRunning, false) && cutUnfinished) _weapon->CutReloading();
  _weapon->reloading = false;
}

}  // namespace Trevanik::Kestrum::Humans

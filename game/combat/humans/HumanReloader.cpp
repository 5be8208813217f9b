/*
 * Closes a body's aim ahead of a reload, by two routes. The controller notes the request, waits
 * for the aim's close event and raises the unit's ready event from Update(). The reloader hands
 * the waiting to its ReloadSequence instead.
 */
#include "game/combat/humans/HumanReloader.h"

#include "engine/animation/Animator.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::Humans {

void HumanReloadController::Awake() {
  ListenForLife(_humanAimController->onIKClose, [this] { _ikClosed = true; });
  ListenForLife(_humanAimController->onIKOpen, [this] { _ikClosed = false; });
}

void HumanReloadController::GetReadyForReload() {
  _preparingForReload = true;
  // Forgets an earlier close before asking for a new one, so that a close reported during
  // CloseAim() still counts.
  _ikClosed = false;
  _humanAimController->CloseAim(_ikCloseSpeed);
}

void HumanReloadController::Update() {
  if (!_preparingForReload || !_ikClosed) return;
  _preparingForReload = false;
  if (const Unit* unit = GetComponent<HumanBody>()->unit) unit->onReadyForReload.Raise();
}

HumanReloader::HumanReloader(HumanAimController* humanAimController, Animator* animator, Weapon* weapon,
                             float ikCloseSpeed, Action onReloadFinished)
    : _humanAimController(humanAimController),
      _ikCloseSpeed(ikCloseSpeed),
      _onReloadFinished(std::move(onReloadFinished)),
      _sequence(weapon, animator) {}

void HumanReloader::Enter() {
  // The sequence has to be listening before the aim is closed, or a close reported inside
  // CloseAim() would be missed.
  _sequence.Begin(_onReloadFinished);
  _sequence.OwnerIsReadyWhenClosed(*_humanAimController);
  _humanAimController->CloseAim(_ikCloseSpeed);
}

}  // namespace Trevanik::Kestrum::Humans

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
      _animator(animator),
      _weapon(weapon),
      _ikCloseSpeed(ikCloseSpeed),
      _onReloadFinished(std::move(onReloadFinished)) {}

void HumanReloader::Enter() {
  _weapon->reloading = true;
  Listen(_weapon->onWeaponReloadStart, [this] { _animator->SetTrigger("reloading"); });
  Listen(_weapon->onWeaponReloadComplete, &HumanReloader::OnReloadComplete);
  Listen(_humanAimController->onIKClose, [this] { _weapon->OnOwnerReadyForReload(); });
  _humanAimController->CloseAim(_ikCloseSpeed);
}

void HumanReloader::OnReloadComplete() {
  _animator->ResetTrigger("reloading");
  if (_onReloadFinished) _onReloadFinished();
}

void HumanReloader::Exit() {
  if (_weapon) _weapon->reloading = false;
  StopListening();
}

}  // namespace Trevanik::Kestrum::Humans

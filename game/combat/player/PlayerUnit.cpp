/*
 * Joins the lasting player unit to its body and hides or revives the pair between levels.
 * PlayerSpawner creates both and calls IntegrateBody, which hands the body to the state machine,
 * item equipper and weapon controller. Those parts depend on that call, so Deactivate and Restore
 * belong after it.
 */
#include "game/combat/player/PlayerUnit.h"

#include "game/combat/humans/HumanAIDetectors.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanItemSlotTracer.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/humans/ThirdPersonIKController.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/economy/player/PlayerEquipment.h"
#include "game/level/units/UnitDamageTakeHandler.h"

namespace Trevanik::Kestrum::Humans {

void PlayerUnit::IntegrateBody(HumanBody* body, bool isPlayer) {
  // The flag reaches only the base class; the calls below treat the body as the player's
  // regardless.
  HumanUnit::IntegrateBody(body, isPlayer);
  body->humanWeaponController->Setup(this, true, _aimSphere);
  body->humanItemSlotTracer->Setup(GetUnitStatContainer(), true);
  body->humanAIDamageSourceUnitDetector->object().SetActive(false);
  body->humanFootstepSoundManager->Setup(true);
  body->isPlayer = true;
  playerStateMachine->Setup(body);
  playerItemEquipper->Setup(body->itemSlotController);
  playerWeaponController->Setup(body->humanWeaponController);
}

void PlayerUnit::Deactivate() {
  HumanUnit::Deactivate();
  humanBody->object().SetActive(false);
  // Going idle ends a dead state and its ragdoll, which happens out of sight because the body is
  // already inactive.
  playerStateMachine->IdleStay();
  humanBody->itemSlotController->RemoveAllItems();
  playerWeaponController->RemoveCurrentWeapon();
}

void PlayerUnit::Restore() {
  HumanUnit::Restore();
  humanBody->object().SetActive(true);
  humanBody->thirdPersonIKController->Setup();
  playerWeaponController->Restore();
  health->Heal(health->MaxHealth(), &object());
}

void PlayerUnit::OnEnable() {
  HumanUnit::OnEnable();
  Listen(_onPlayerUnitRequested, [this] { return this; });
}

void PlayerUnit::OnTakeDamageFromSource(float damage, Vec3 hitPoint, Unit* unit, ILimb* limb, Vec3 dir,
                                        ISource* source) {
  HumanUnit::OnTakeDamageFromSource(damage, hitPoint, unit, limb, dir, source);
  // Raised after the base class has handled the hit; the source is not passed on.
  _onPlayerTakeDamage->RaiseEvent(damage, hitPoint, unit, limb, dir);
}

void PlayerSpawner::Awake() {
  PlayerUnit* player = _playerRef.Instantiate(_parent).GetComponent<PlayerUnit>();
  if (!player) Log::Error("PLAYER UNIT NOT FOUND ON PLAYER");

  HumanBody* body = _humanBodyRef.Instantiate(_parent).GetComponentInChildren<HumanBody>();
  // Without a body there is nothing left to do. Without a player the error is logged, yet the body
  // is still made and set up, just not integrated.
  if (!body) return;
  body->Setup(nullptr, &transform());
  Destroy(body->unitDamageTakeHandler.Get());
  if (player) player->IntegrateBody(body, true);
}

}  // namespace Trevanik::Kestrum::Humans

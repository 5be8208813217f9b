/*
 * Handles what a human body does when it is hit, when it goes limp and when it passes from one
 * unit to the next. Hits land on a body part, which applies them through its base class and then
 * throws, flinches or bleeds by the health that results. Flinches are passed up to the body's own
 * event, which the shooting sub-states listen to.
 */
#include "game/combat/humans/HumanBody.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FullBodyIK.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/humans/HumanAIDetectors.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanItemSlotTracer.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/humans/ThirdPersonIKController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/level/util/PooledEffects.h"

namespace Trevanik::Kestrum::Humans {

void HumanBodyPart::Setup(IUnitBody& body) {
  if (const auto* humanBody = dynamic_cast<HumanBody*>(&body)) _hitReaction = humanBody->hitReaction;
}

void HumanBodyPart::Depart() {
  UnitBodyPart::Depart();
  _hitReaction = nullptr;
}

void HumanBodyPart::OnHit(IDamageSource& damageSource) {
  const Health* health = _unit ? _unit->GetHealth() : nullptr;
  if (!health || health->Untouchable() || health->GodMode()) return;
  UnitBodyPart::OnHit(damageSource);
  // Read after the base class has handled the hit, so the killing hit already throws the limb
  // instead of making it flinch.
  if (health->AmIDead()) {
    Throw(damageSource);
  } else if (!isPlayer) {
    Flinch(damageSource);
  }
  // Asked again because the hit itself may have changed the answer since the check at the top.
  if (!health->Untouchable()) PlayEffect(*_onBloodParticleSystemControllerRequested, damageSource.HitPoint());
}

void HumanBodyPart::Throw(const IDamageSource& damageSource) {
  const float squaredRange = damageSource.Range() * damageSource.Range();
  // Works on squared distances, so the push fades slowly near the centre. With a range of 10 and a
  // distance of 5, 25 / 100 leaves a nearness of 0.75; at the edge it is 0.
  const float nearness = 1 - InverseLerp(0, squaredRange, damageSource.SqrDistance());
  const float multiplier = damageSource.Explosion() ? nearness * _blastImpulse : _ragdollHitMultiplier;
  if (myRigidbody) myRigidbody->AddForce(damageSource.HitDir() * multiplier, ForceMode::Impulse);
}

void HumanBodyPart::Flinch(const IDamageSource& damageSource) {
  if (_hitReaction) {
    _hitReaction->Hit(transform(), damageSource.HitDir() * _hitReactionMultiplier, damageSource.HitPoint());
  }
  onTakeHit.Raise();
}

// Animator and physics are always switched in opposite directions, since both would otherwise move
// the same bones.
void HumanRagdollUtility::SetRagdoll(bool isLimp) {
  _animator->SetEnabled(!isLimp);
  for (const Handle<Rigidbody>& rigidbody : _rigidbodies) rigidbody->SetKinematic(!isLimp);
}

void HumanRagdollUtility::UpdateLocalData() {
  for (const TransformLocalData& data : _localDatas) data.transform->SetLocalPose(data.localPos, data.localRot);
}

void HumanFootstepSoundManager::TriggerFootstepSound() {
  if (_active) PlaySound(object(), _humanFootstepAuido);
}

void HumanBody::Awake() {
  ListenForLife(humanWeaponController->onCurrentWeaponChange, &HumanBody::OnCurrentWeaponChange);
  // A weapon already in hand was announced before this listener existed, so it is applied
  // directly.
  if (Weapon* weapon = humanWeaponController->CurrentWeapon()) OnCurrentWeaponChange(weapon);
  for (const Handle<HumanBodyPart>& part : _bodyParts) {
    part->Setup(*this);
    ListenForLife(part->onTakeHit, [this] { onTakeHit.Raise(); });
  }
}

std::vector<UnitBodyPart*> HumanBody::UnitBodyParts() const { return {_bodyParts.begin(), _bodyParts.end()}; }

std::vector<IInitialiser*> HumanBody::Initialisers() const { return {aimController.Get()}; }

// Shots leave from this same transform, so the IK has to follow each weapon change for aim and
// fire to agree.
void HumanBody::OnCurrentWeaponChange(Weapon* weapon) { aimIK->aimTransform = weapon->aimTransform; }

// Strips whatever tied the body to its last unit: aim targets, held items, listed intruders and
// footstep sounds. Ragdoll is turned off so that the animator drives the skeleton again for the
// next wearer.
void HumanBody::RefreshBody() {
  thirdPersonIKController->aimTarget = nullptr;
  PooledUnitBody::RefreshBody();
  aimIK->target = nullptr;
  ragdollUtility->DisableRagdoll();
  humanItemSlotTracer->Release();
  humanWeaponController->Release();
  humanWeaponAttackController->Release();
  humanAIInRangeUnitDetector->Release();
  humanFootstepSoundManager->Setup(false);
}

}  // namespace Trevanik::Kestrum::Humans

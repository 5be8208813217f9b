#pragma once

#include "framework/audio/AudioEvent.h"
#include "game/level/units/UnitBodyPart.h"
#include "game/level/units/UnitPool.h"

namespace Engine {
class AimController;
class AimIK;
class HitReaction;
class NavMeshAgent;
}  // namespace Engine
namespace Trevanik::Kestrum::ItemSlot {
class ItemSlotController;
}
namespace Trevanik::Kestrum::Units {
class UnitDamageTakeHandler;
}
namespace Trevanik::Kestrum::Util {
struct ParticleSystemControllerReturnEventChannelSO;
}
namespace Trevanik::Kestrum::Weapons {
class Weapon;
}

namespace Trevanik::Kestrum::Humans {

class HumanAIDamageSourceUnitDetector;
class HumanAIInRangeUnitDetector;
class HumanAimController;
class HumanItemSlotTracer;
class HumanReloadController;
class HumanWeaponAttackController;
class HumanWeaponController;
class HumanWeaponHandController;
class ThirdPersonIKController;

/// A limb that flinches when it is hit, is thrown by the hit that kills, and bleeds.
class HumanBodyPart : public UnitBodyPart {
 public:
  void Setup(IUnitBody& body) override;
  void Depart() override;
  void OnHit(IDamageSource& damageSource) override;

  Event<> onTakeHit;

 private:
  void Throw(const IDamageSource& damageSource);
  void Flinch(const IDamageSource& damageSource);

  ParticleSystemControllerReturnEventChannelSO* _onBloodParticleSystemControllerRequested = nullptr;
  Handle<HitReaction> _hitReaction;
  float _blastImpulse = 1;  ///< On a body that a blast kills, at the centre of the blast.

  REFLECT(HumanBodyPart, UnitBodyPart, FIELDS(_blastImpulse, _onBloodParticleSystemControllerRequested))
};

struct TransformLocalData {
  Handle<Transform> transform;
  Vec3 localPos{0};
  Quat localRot = kNoRotation;
  RECORD(FIELDS(transform, localPos, localRot))
};

/// Hands a skeleton from its animator to physics, and back.
class HumanRagdollUtility : public Component {
 public:
  void EnableRagdoll() { SetRagdoll(true); }
  void DisableRagdoll() { SetRagdoll(false); }
  /// Puts the recorded pose back.
  void UpdateLocalData();

 private:
  void SetRagdoll(bool isLimp);

  std::vector<Handle<Rigidbody>> _rigidbodies;
  Handle<Animator> _animator;
  std::vector<TransformLocalData> _localDatas;

  REFLECT(HumanRagdollUtility, Component, FIELDS(_rigidbodies, _animator, _localDatas), METHODS(EnableRagdoll))
};

/// Sounds the steps that the walking clips report, on the one body that should be heard.
class HumanFootstepSoundManager : public Component {
 public:
  void Setup(bool active) { _active = active; }
  void TriggerFootstepSound();

 private:
  Handle<AudioEvent> _humanFootstepAuido;
  bool _active = false;

  REFLECT(HumanFootstepSoundManager, Component, FIELDS(_humanFootstepAuido), METHODS(TriggerFootstepSound))
};

class HumanBodyInitialiser : public UnitBodyInitialiser {};

/// The animated skeleton that a human unit wears, and the way to each of its components. One body serves many units
/// in turn.
class HumanBody : public PooledUnitBody {
 public:
  std::vector<UnitBodyPart*> UnitBodyParts() const override;
  void RefreshBody() override;

  Handle<ItemSlot::ItemSlotController> itemSlotController;
  Handle<HumanAimController> aimController;
  Handle<NavMeshAgent> navMeshAgent;
  Handle<HumanRagdollUtility> ragdollUtility;
  Handle<AimIK> aimIK;
  Handle<AimController> aimControllerIK;
  Handle<ThirdPersonIKController> thirdPersonIKController;
  Handle<HumanWeaponController> humanWeaponController;
  Handle<HumanItemSlotTracer> humanItemSlotTracer;
  Handle<HumanReloadController> humanReloadController;
  Handle<HumanWeaponAttackController> humanWeaponAttackController;
  Handle<HumanWeaponHandController> humanWeaponHandController;
  Handle<UnitDamageTakeHandler> unitDamageTakeHandler;
  Handle<HumanAIDamageSourceUnitDetector> humanAIDamageSourceUnitDetector;
  Handle<HumanAIInRangeUnitDetector> humanAIInRangeUnitDetector;
  Handle<HumanFootstepSoundManager> humanFootstepSoundManager;
  Handle<HitReaction> hitReaction;
  bool isPlayer = false;

 private:
  void Awake() override;
  std::vector<IInitialiser*> Initialisers() const override;
  void OnCurrentWeaponChange(Weapon* weapon);

  std::vector<Handle<HumanBodyPart>> _bodyParts;

  REFLECT(HumanBody, PooledUnitBody,
          FIELDS(itemSlotController, aimController, navMeshAgent, ragdollUtility, aimIK, aimControllerIK,
                 thirdPersonIKController, humanWeaponController, humanItemSlotTracer, humanReloadController,
                 humanWeaponAttackController, humanWeaponHandController, unitDamageTakeHandler,
                 humanAIDamageSourceUnitDetector, humanAIInRangeUnitDetector, humanFootstepSoundManager, hitReaction,
                 _bodyParts))
};

class HumanBodyPool : public UnitBodyPool<HumanBody> {};

}  // namespace Trevanik::Kestrum::Humans

/*
 * Ties a small destructible machine to the door it guards. SetLock stores the door on the unit's
 * body, locks it and puts that body on; the unit's death then sends the state machine to unlock
 * it. LockTypeCreator makes the doors from templates.
 */
#include "game/combat/interactibles/DoorLock.h"

#include "engine/render/MeshRenderer.h"

namespace Trevanik::Kestrum::Units {
namespace {

using LockIdleState = State;

class LockUnlockState : public State {
 public:
  LockUnlockState(LockStateMachine& machine, ILock* lock) : _stateMachine(machine), _lock(lock) {}

  void Enter() override {
    // With no door, or one already unlocked, there is no completion to wait for.
    if (!_lock || !_lock->Locked()) return _stateMachine.Idle();
    _lock->Unlock();
    Listen(_lock->onUnlockComplete, [this] { _stateMachine.Idle(); });
  }

 private:
  LockStateMachine& _stateMachine;
  Handle<ILock> _lock;
};

}  // namespace

void LockBodyPart::OnHit(IDamageSource& damageSource) {
  InteractibleBodyPart::OnHit(damageSource);
  // The base handles the hit first, so the killing hit already finds the unit dead here.
  if (IsUnitDead()) SetBodyColor({1, 0, 0, 1});
}

void LockBodyPart::Refresh() {
  Rest(_baseLocalPos, _baseLocalRot);
  SetBodyColor({1, 1, 1, 0});
}

void LockBodyPart::SetBodyColor(Color color) const {
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->flash = color;
}

void LockBody::Setup(BodyPool* pool, Transform* resetParent) {
  if (lock) lock->Lock();
  InteractibleBody::Setup(pool, resetParent);
}

void LockBody::RemoveLock() {
  if (lock) lock->Remove();
}

void LockStateMachine::Awake() { ListenForLife(GetComponent<LockUnit>()->onDead, &LockStateMachine::Unlock); }
void LockStateMachine::Idle() { SwitchTo<LockIdleState>(); }
void LockStateMachine::Unlock() { SwitchTo<LockUnlockState>(*this, GetComponent<LockUnit>()->GetLock()); }

void LockUnit::SetLock(ILock* lock) {
  // Must precede Setup, which locks whatever door the body holds.
  lockBody->lock = lock;
  lockBody->Setup(nullptr, nullptr);
  IntegrateBody(lockBody, false);
}

void LockUnit::IntegrateBody(InteractibleBody* body, bool isPlayer) {
  MachineUnit::IntegrateBody(body, isPlayer);
  // Comes after the base call because InteractibleUnit::IntegrateBody runs the virtual DepartBody,
  // which would strip these listeners again.
  for (const auto& part : _lockBodyParts) {
    part->Init(this, isPlayer);
    part->Setup(*body);
    ListenForLife(part->onTakeDamage, &LockUnit::OnTakeDamageFromSource);
  }
}

void LockUnit::DepartBody() {
  MachineUnit::DepartBody();
  for (const auto& part : _lockBodyParts) part->onTakeDamage.RemoveAll(this);
}

void LockUnit::Deactivate() {
  MachineUnit::Deactivate();
  // Leaves the unlocking state before the door that it listens to is destroyed.
  GetStateMachine().Idle();
  lockBody->RemoveLock();
}

void LockUnit::OnImDead(Health* deadHealth, SceneObject* source) {
  MachineUnit::OnImDead(deadHealth, source);
  ShortCircuit(lockBody->particlePoint);
}

ILock* LockTypeCreator::GetLock(const DoorTypeSO* doorType) const {
  for (const DoorTypeRefData& data : _doorTypeRefDatas) {
    // Types are matched by GUID, the first match wins, and each call makes a new instance.
    if (SameGuid(data.doorType, doorType)) return data.lockRef.Instantiate().GetComponentInChildren<ILock>();
  }
  return nullptr;
}

}  // namespace Trevanik::Kestrum::Units

/*
 * Holds what shootable objects share: parts that take hits, the body that groups them and the unit
 * that wears the body. IntegrateBody joins unit and body, and DepartBody parts them. On death the
 * OnImDead overrides run base first: the highlight goes off and the sound plays, then a fragile
 * machine's parts come loose and spark. Deactivate and ReleaseToPool ready a unit for its next
 * use.
 */
#include "game/combat/interactibles/Interactible.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/units/Alerts.h"

namespace Trevanik::Kestrum::Units {

void InteractibleBodyPart::OnHit(IDamageSource& damageSource) {
  UnitBodyPart::OnHit(damageSource);
  PlayEffect(*onDecalParticleSystemControllerRequested, damageSource.HitPoint());
}

void InteractibleBodyPart::SetKinematic(bool kinematic) const {
  if (auto* body = GetComponent<Rigidbody>()) body->SetKinematic(kinematic);
}

// A part without a unit counts as not dead.
bool InteractibleBodyPart::IsUnitDead() const { return _unit && _unit->GetHealth()->AmIDead(); }

void InteractibleBodyPart::Rest(Vec3 position, Vec3 degrees) const {
  SetKinematic(true);
  transform().SetLocalPose(position, Euler(degrees));
}

void LooseBodyPart::OnHit(IDamageSource& damageSource) {
  InteractibleBodyPart::OnHit(damageSource);
  // The base has dealt the damage by now, so the killing hit also pushes the part, while hits on a
  // living unit leave it in place.
  if (!IsUnitDead() || !myRigidbody) return;
  const float strength = damageSource.Damage() * _damageForceRate * _ragdollHitMultiplier;
  myRigidbody->AddForce(damageSource.HitDir() * strength, ForceMode::Impulse);
}

void InteractibleBody::SetUnit(Unit* wearer) {
  unit = wearer;
  SetHighlighted(true);
}

void InteractibleBody::SetHighlighted(bool highlighted) const {
  if (_highlightEffect) _highlightEffect->SetEnabled(highlighted);
}

void InteractibleBody::SetAllBodyPartKinematic(bool kinematic) {
  for (const auto& part : _bodyParts) part->SetKinematic(kinematic);
}

void InteractibleBody::RefreshBody() {
  PooledUnitBody::RefreshBody();
  for (const auto& part : _bodyParts) part->Refresh();
}

void InteractibleBody::Release() {
  // Stops parts that a death had set loose before the body goes back to its pool.
  SetAllBodyPartKinematic(true);
  PooledUnitBody::Release();
  unit = nullptr;
  SetHighlighted(false);
}

void InteractibleUnit::IntegrateBody(InteractibleBody* body, bool isPlayer) {
  // Comes before the assignment because DepartBody clears interactibleBody and would wipe the new
  // one.
  DepartBody();
  interactibleBody = body;
  if (body) body->SetUnit(this);
  Unit::IntegrateBody(body, isPlayer);
  // Done last, once the unit has its new body.
  if (auto* alertListener = GetComponent<UnitAlertListener>()) alertListener->Refresh();
}

void InteractibleUnit::DepartBody() {
  Unit::DepartBody();
  interactibleBody = nullptr;
}

void InteractibleUnit::Deactivate() {
  object().SetActive(false);
  if (UnitTargetController* targets = TargetController()) targets->RemoveAllTargets();
}

void InteractibleUnit::ReleaseToPool() {
  Unit::ReleaseToPool();
  // Without this a destroyed unit would come out of the pool still dead.
  health->Revive(100);
}

UnitTargetController* InteractibleUnit::TargetController() const { return GetComponent<UnitTargetController>(); }

void InteractibleUnit::OnImDead(Health* deadHealth, SceneObject* source) {
  Unit::OnImDead(deadHealth, source);
  // Needs a body, so a unit must still be wearing one when it dies.
  interactibleBody->SetHighlighted(false);
  PlaySound(object(), _deathSound);
}

void MachineUnit::ShortCircuit(Transform* point) const {
  ParticleSystemController* sparks =
      PlayEffect(*_onShortCircuitParticleRequested, point->Position(), point->Rotation());
  // Parented to the point so that the sparks follow a falling wreck; there may be no effect to
  // attach.
  if (sparks) sparks->transform().SetParent(point);
}

void FragileMachineUnit::OnImDead(Health* deadHealth, SceneObject* source) {
  MachineUnit::OnImDead(deadHealth, source);
  // Lets the parts fall, and lets the impulse from LooseBodyPart::OnHit move them, which a
  // kinematic part would ignore.
  interactibleBody->SetAllBodyPartKinematic(false);
  ShortCircuit(interactibleBody->MiddleOfBody());
}

}  // namespace Trevanik::Kestrum::Units

/*
 * Makes a unit blow up when it dies. The blast picks each living source in its radius once,
 * leaving out the player and the unit's own team, and hits it with the unit itself as the damage
 * source. Kill prediction uses the same search, so that a forecast and a real blast choose by the
 * same rules. A struck explosive can go off in the middle of the loop, so targets are checked
 * again just before each hit. The body then swaps its intact model for flying pieces.
 */
#include "game/combat/interactibles/Explosive.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/util/SceneBehaviours.h"

namespace Trevanik::Kestrum::Units {

void ExplosionBodyPart::SimulateOnHit(IDamageSource& /*damageSource*/, std::vector<ISource*>& deadSources) {
  auto* explosive = dynamic_cast<ExplosionUnit*>(GetUnit());
  if (!explosive) return;
  // The explosive itself counts as dead whatever the shot's damage; AddUnique keeps out victims
  // that are already listed.
  AddUnique(deadSources, static_cast<ISource*>(explosive));
  for (ISource* victim : explosive->SimulateDeadBlowUpTargets()) AddUnique(deadSources, victim);
}

void ExplosionBody::SetAllBodyPartKinematic(bool kinematic) {
  InteractibleBody::SetAllBodyPartKinematic(kinematic);
  _rigidbodyFreezeTimer->Refresh();
  _baseGO->SetActive(kinematic);
  // Either value hides the pieces and puts them back in their rest pose; the argument decides
  // whether the intact model shows.
  for (const BlowUpPartData& piece : _blowUpPartDatas) {
    piece.rigidBody->object().SetActive(false);
    piece.rigidBody->SetKinematic(true);
    piece.rigidBody->transform().SetLocalPose(piece.localPos, Euler(piece.localRot));
  }
}

void ExplosionBody::Burst(float radius) {
  constexpr float kImpulse = 15;
  _rigidbodyFreezeTimer->ActivateClockToFreeze();
  _baseGO->SetActive(false);
  for (const BlowUpPartData& piece : _blowUpPartDatas) {
    const Vec3 offset = piece.rigidBody->transform().Position() - transform().Position();
    // Falls with the square of the distance: in a radius of 4, a piece 2 away gets 1 - 4/16 = 0.75
    // of the impulse, or 11.25, and one at the edge gets none. A radius of zero gives 0 instead of
    // dividing by it.
    const float falloff = radius > 0 ? 1 - glm::dot(offset, offset) / (radius * radius) : 0;
    piece.rigidBody->object().SetActive(true);
    // Has to come before the impulse, because a kinematic body does not respond to forces.
    piece.rigidBody->SetKinematic(false);
    piece.rigidBody->AddForce(Normalized(offset) * kImpulse * falloff, ForceMode::Impulse);
  }
}

FrameAimData ExplosionBlowUp::CalculateBlowUpTargets(const Blast& blast) const {
  std::vector<DamageInteractionData> struck;
  std::vector<ISource*> sources;
  for (const Handle<Collider>& collider : Physics::OverlapSphere(blast.position, blast.radius, blast.mask)) {
    auto* point = collider->GetComponent<IDamageInteractionPoint>();
    ISource* source = point ? point->GetSource() : nullptr;
    if (!IsAlive(source) || source->IsPlayer() || (blast.team && source->TeamType() == blast.team)) continue;
    // A unit may have several colliders in reach. The first one returned stands for it, so the
    // blast hurts it once and takes the hit point from that part.
    if (!AddUnique(sources, source)) continue;

    const Transform& part = collider->transform();
    const Vec3 offset = part.Position() - blast.position;
    // The distance is stored squared, as SqrDistance reports it: 3 units away is kept as 9.
    struck.push_back(
        {point, part.Position(), part.Up(), Normalized(offset), glm::dot(offset, offset), blast.radius, blast.damage});
  }
  // Other explosives last, so that whoever is within this blast's own reach is credited to it.
  std::stable_partition(struck.begin(), struck.end(), [](const DamageInteractionData& hit) {
    return !dynamic_cast<ExplosionUnit*>(hit.damageInteractionPoint->GetSource());
  });
  return {std::move(struck), !sources.empty(), Vec3(0), blast.damage};
}

std::vector<ISource*> ExplosionBlowUp::SimulateDeadBlowUpTargets(const Blast& blast) const {
  std::vector<ISource*> dead;
  const FrameAimData targets = CalculateBlowUpTargets(blast);
  for (const DamageInteractionData& hit : targets.damageInteractionDatas) {
    // Distance plays no part, so a victim at the edge faces the same damage as one at the centre.
    if (!hit.damageInteractionPoint->CanTankThisDamage(blast.damage))
      dead.push_back(hit.damageInteractionPoint->GetSource());
  }
  return dead;
}

void ExplosionUnit::Init(float explosionRadius, float explosionDamage) {
  _explosionRadius = explosionRadius;
  _explosionDamage = explosionDamage;
}

void ExplosionUnit::IntegrateBody(InteractibleBody* body, bool isPlayer) {
  InteractibleUnit::IntegrateBody(body, isPlayer);
  // Brings back the intact model and resets the pieces, which an earlier blast may have scattered.
  // A null body is allowed.
  if (body) body->SetAllBodyPartKinematic(true);
}

Blast ExplosionUnit::GetBlast() const {
  return {transform().Position(), _explosionRadius, _explosionMask, TeamType(), _explosionDamage};
}

std::vector<ISource*> ExplosionUnit::SimulateDeadBlowUpTargets() const {
  return _explosionBlowUp->SimulateDeadBlowUpTargets(GetBlast());
}

void ExplosionUnit::OnKill(const KillInfo& kill) {
  if (_blowUpByPlayer) _onPlayerKillUnit->RaiseEvent(kill);
}

void ExplosionUnit::OnImDead(Health* deadHealth, SceneObject* source) {
  InteractibleUnit::OnImDead(deadHealth, source);
  // Settled before any damage is dealt, because OnKill reads it to decide whether a kill is
  // reported as the player's.
  _blowUpByPlayer = latestDamageTakenFrom && latestDamageTakenFrom->IsPlayer();
  const Transform& middle = *interactibleBody->MiddleOfBody();
  PlayEffect(*_onBlowUpParticleRequested, middle.Position(), middle.Rotation());

  const FrameAimData targets = _explosionBlowUp->CalculateBlowUpTargets(GetBlast());
  for (const DamageInteractionData& hit : targets.damageInteractionDatas) {
    // A neighbour that this blast has set off may have killed it already.
    if (!hit.damageInteractionPoint || !IsAlive(hit.damageInteractionPoint->GetSource())) continue;
    // HitPoint, HitDir, HitNormal and SqrDistance answer from this copy, so it must be in place
    // before OnHit asks for them.
    _hit = hit;
    hit.damageInteractionPoint->OnHit(*this);
  }
  dynamic_cast<ExplosionBody&>(*interactibleBody).Burst(_explosionRadius);
}

}  // namespace Trevanik::Kestrum::Units

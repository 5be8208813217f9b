#include "tests/driver/BotSight.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/level/units/UnitBody.h"
#include "game/level/units/UnitBodyPart.h"
#include "tests/driver/Driver.h"

namespace Driving {
namespace {

constexpr float kBlastReach = 3.5f;
constexpr float kSafeFromBlast = 9;
constexpr float kMaxPitch = 34;

Vec3 PlaceOf(const Unit& unit) { return unit.Body()->GO().transform().Position(); }

bool Is(const Unit& unit, std::string_view type) { return unit.UnitType()->Name() == type; }

UnitList LivingUnits(const Unit& player) {
  UnitList units;
  for (const Collider* collider : Physics::Colliders()) {
    const UnitBodyPart* part = collider->GetComponent<UnitBodyPart>();
    Unit* unit = part && !part->Passive() ? part->GetUnit() : nullptr;
    if (unit && unit != &player && unit->Body() && !unit->GetHealth()->AmIDead()) AddUnique(units, unit);
  }
  return units;
}

/// Higher is sooner; 0 is not worth a shot.
int Urgency(const Unit& unit, const UnitList& goals, const Unit& player) {
  const bool isGoal = Contains(goals, &unit);
  if (Is(unit, "target")) return isGoal ? 6 : 1;
  if (Is(unit, "chest")) return 4;
  if (Is(unit, "lock")) return isGoal ? 2 : 1;
  if (Is(unit, "boss")) return 2;
  if (!Is(unit, "explosive") || isGoal) return isGoal ? 3 : 1;

  const auto isCaught = [&](const Unit* goal) { return Distance(PlaceOf(*goal), PlaceOf(unit)) < kBlastReach; };
  const bool isSafe = Distance(PlaceOf(unit), PlaceOf(player)) > kSafeFromBlast;
  return isSafe && std::any_of(goals.begin(), goals.end(), isCaught) ? 5 : 0;
}

}  // namespace

std::optional<Mark> BotSight::Choose(const Unit* current) const {
  const UnitList goals = ChannelNamed<UnitListReturnEventChannelSO>("onAliveUnitsOnStageRequested").RaiseEvent();
  std::optional<Mark> best;
  float bestScore = 0;
  for (const Handle<Unit>& unit : LivingUnits(_player)) {
    const int urgency = Urgency(*unit, goals, _player);
    const std::optional<Vec3> point = urgency > 0 ? VisiblePoint(*unit) : std::nullopt;
    if (!point) continue;
    const float nearness = unit == current ? 0.9f : 0.5f - glm::length(TurnTo(*point)) / 400;
    const float score = static_cast<float>(urgency) + nearness;
    if (score <= bestScore) continue;
    bestScore = score;
    best = Mark{unit, *point};
  }
  return best;
}

bool BotSight::IsUnderCrosshair(const Unit& unit) const {
  return WouldStrike({Eye().Position(), Eye().Forward()}, unit);
}

Vec2 BotSight::TurnTo(Vec3 point) const {
  const Vec3 from = Eye().Forward(), to = point - Eye().Position();
  return {DeltaAngle(Yaw(from), Yaw(to)), Angle(from, kUp) - Angle(to, kUp)};
}

const Transform& BotSight::Eye() const { return Camera::Main()->transform(); }

std::optional<Vec3> BotSight::VisiblePoint(const Unit& unit) const {
  std::vector<UnitBodyPart*> parts = unit.Body()->UnitBodyParts();
  const auto rank = [&](const UnitBodyPart* part) {
    if (part->GetLimbType() == LimbType::Head) return _prefersHeads ? 0 : 2;
    return part->GetLimbType() == LimbType::Chest ? 1 : 3;
  };
  std::stable_sort(parts.begin(), parts.end(), [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
  for (const UnitBodyPart* part : parts) {
    const Collider* collider = part->GetComponent<Collider>();
    if (!collider || part->Passive()) continue;
    const Vec3 point = collider->WorldShape().center;
    const Ray line = LineOfSightTo(point);
    if (IsWithinTurn(line.direction) && WouldStrike(line, unit)) return point;
  }
  return std::nullopt;
}

Ray BotSight::LineOfSightTo(Vec3 point) const {
  const FreeLookCamera& camera = *_player.playerStateMachine->freeLookCam;
  const Vec3 pivot = camera.follow ? camera.follow->Position() : Eye().Position();
  const Vec3 arm = Eye().InverseTransformDirection(Eye().Position() - pivot);
  Vec3 origin = pivot;
  for (int refinement = 0; refinement < 3; ++refinement) origin = pivot + LookRotation(point - origin) * arm;
  return {origin, point - origin};
}

bool BotSight::WouldStrike(Ray line, const Unit& unit) const {
  for (const RaycastHit& hit : Physics::RaycastAll(line, 999)) {
    const UnitBodyPart* part = hit.collider->GetComponent<UnitBodyPart>();
    const Unit* owner = part ? part->GetUnit() : nullptr;
    if (!owner || owner == &_player || owner->GetHealth()->AmIDead()) continue;
    if (owner == &unit) return true;
    if (!part->Pierceable()) return false;
  }
  return false;
}

bool BotSight::IsWithinTurn(Vec3 direction) const {
  const CameraAxis& axis = _player.playerStateMachine->freeLookCam->xAxis;
  const float yaw = axis.value + DeltaAngle(Yaw(Eye().Forward()), Yaw(direction));
  return yaw >= axis.min && yaw <= axis.max && std::abs(90 - Angle(direction, kUp)) <= kMaxPitch;
}

}  // namespace Driving

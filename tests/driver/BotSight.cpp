/*
 * Chooses which unit to aim at and measures the turn towards it, from the view's facts alone.
 * Choose ranks the living units by urgency, and VisiblePoint offers a part only if the eye could
 * turn to it and a shot along that line would strike the unit. These methods are const and
 * remember no choice, so the caller hands back its current unit to have it favoured.
 */
#include "tests/driver/BotSight.h"

namespace Driving {
namespace {

constexpr float kBlastReach = 3.5f;
constexpr float kSafeFromBlast = 9;
constexpr float kMaxPitch = 34;

bool Contains(const std::vector<UnitFacts>& units, const UnitId& unit) {
  return std::ranges::any_of(units, [&](const UnitFacts& each) { return each.id == unit; });
}

/// Higher is sooner; 0 is not worth a shot.
int Urgency(const UnitFacts& unit, const std::vector<UnitFacts>& goals, Vec3 player) {
  const bool isGoal = Contains(goals, unit.id);
  if (unit.type == "target") return isGoal ? 6 : 1;
  if (unit.type == "chest") return 4;
  if (unit.type == "lock") return isGoal ? 2 : 1;
  if (unit.type == "boss") return 2;
  if (unit.type != "explosive" || isGoal) return isGoal ? 3 : 1;

  const auto isCaught = [&](const UnitFacts& goal) { return Distance(goal.place, unit.place) < kBlastReach; };
  const bool isSafe = Distance(unit.place, player) > kSafeFromBlast;
  // An explosive 2 m from a goal and 10 m from the player gets 5, ahead of a chest; at 8 m from
  // the player it gets 0 and is never chosen.
  return isSafe && std::ranges::any_of(goals, isCaught) ? 5 : 0;
}

}  // namespace

std::optional<Mark> BotSight::Choose(const std::optional<UnitId>& current) const {
  const std::vector<UnitFacts> goals = _view.Goals();
  const Vec3 player = _view.PlayerPlace();
  std::optional<Mark> best;
  float bestScore = 0;
  for (const UnitFacts& unit : _view.LivingUnits()) {
    const int urgency = Urgency(unit, goals, player);
    const std::optional<Vec3> point = urgency > 0 ? VisiblePoint(unit) : std::nullopt;
    if (!point) continue;
    // The current unit's bonus stops the aim from swinging between equals: at urgency 3 it scores
    // 3.9 against 3.5 at most for another, but yields to urgency 4 at 40 degrees, which scores
    // 4.4.
    const float nearness = unit.id == current ? 0.9f : 0.5f - glm::length(TurnTo(*point)) / 400;
    const float score = static_cast<float>(urgency) + nearness;
    if (score <= bestScore) continue;
    bestScore = score;
    best = Mark{unit.id, *point};
  }
  return best;
}

bool BotSight::IsUnderCrosshair(const UnitId& unit) const {
  const EyeFacts eye = Eye();
  return WouldStrike({eye.position, eye.Forward()}, unit);
}

Vec2 BotSight::TurnTo(Vec3 point) const {
  const EyeFacts eye = Eye();
  const Vec3 from = eye.Forward(), to = point - eye.position;
  // Right and up are positive: from a level view, a point 31 degrees up gives 90 - 59 = 31.
  return {DeltaAngle(Yaw(from), Yaw(to)), Angle(from, kUp) - Angle(to, kUp)};
}

std::optional<Vec3> BotSight::VisiblePoint(const UnitFacts& unit) const {
  std::vector<UnitFacts::Part> parts = unit.parts;
  const auto rank = [&](const UnitFacts::Part& part) {
    if (part.limb == Limb::Head) return _prefersHeads ? 0 : 2;
    return part.limb == Limb::Chest ? 1 : 3;
  };
  // Being stable, the sort keeps the view's order among limbs of equal rank.
  std::ranges::stable_sort(parts, [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  for (const UnitFacts::Part& part : parts) {
    const Ray line = LineOfSightTo(part.center);
    if (IsWithinTurn(line.direction) && WouldStrike(line, unit.id)) return part.center;
  }
  return std::nullopt;
}

Ray BotSight::LineOfSightTo(Vec3 point) const {
  const EyeFacts eye = Eye();
  const Vec3 arm = eye.InverseTransformDirection(eye.position - eye.pivot);
  Vec3 origin = eye.pivot;
  // The eye swings around the pivot as it turns, so its place depends on the direction and the
  // direction on its place; each pass works one out from the other.
  for (int refinement = 0; refinement < 3; ++refinement) origin = eye.pivot + LookRotation(point - origin) * arm;
  return {origin, point - origin};
}

bool BotSight::WouldStrike(Ray line, const UnitId& unit) const {
  const std::vector<UnitId> struck = _view.StruckAlong(line);
  return std::ranges::find(struck, unit) != struck.end();
}

bool BotSight::IsWithinTurn(Vec3 direction) const {
  const EyeFacts eye = Eye();
  // Added to the eye's own yaw and not wrapped, to compare with its limits: 170 and 20 more is
  // 190, not -170.
  const float yaw = eye.yaw + DeltaAngle(Yaw(eye.Forward()), Yaw(direction));
  return yaw >= eye.minYaw && yaw <= eye.maxYaw && std::abs(90 - Angle(direction, kUp)) <= kMaxPitch;
}

}  // namespace Driving

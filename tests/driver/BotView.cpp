/*
 * Reads the running game for a bot and turns what it finds into plain facts. The constructor
 * listens to two channels, so the shot and hit counts grow as the game raises them, while the
 * other queries look at the game anew at each call. Units leave as a UnitId, a pointer paired with
 * a watch on the unit, so ids from LivingUnits, Goals and StruckAlong can be compared with one
 * another. Queries about guns go through FactsOf, and those about what a collider belongs to
 * through LivingUnitOf.
 */
#include "tests/driver/BotView.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerFightState.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/player/PlayerWeaponInputController.h"
#include "game/combat/weapons/GunControllers.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/level/units/UnitBody.h"
#include "game/level/units/UnitBodyPart.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Widgets.h"

namespace Driving {
namespace {

using namespace Trevanik;
using namespace Trevanik::Kestrum;

// The scope is told by the item type's name and firing on lift by the controller component on the
// weapon, so renaming the "sniper" type would change what a bot sees here.
GunFacts FactsOf(const Weapon& weapon) {
  return {.isEmpty = weapon.AmmoEmpty(),
          .secondsBetweenShots = weapon.fireRateValue,
          .alarmsOnShot = weapon.triggerAlarmOnShoot,
          .isScoped = weapon.Item()->itemType->Name() == "sniper",
          .firesOnLift = weapon.GetComponent<BoltActionRifleController>() != nullptr};
}

Limb LimbOf(LimbType type) {
  if (type == LimbType::Head) return Limb::Head;
  return type == LimbType::Chest ? Limb::Chest : Limb::Other;
}

Vec3 PlaceOf(const Unit& unit) { return unit.Body()->GO().transform().Position(); }

// Null for a collider that is no body part, a part with no unit, or a dead unit. A result that is
// not null therefore proves that the collider has a UnitBodyPart, which StruckAlong relies on.
const Unit* LivingUnitOf(const Collider& collider) {
  const UnitBodyPart* part = collider.GetComponent<UnitBodyPart>();
  const Unit* unit = part ? part->GetUnit() : nullptr;
  return unit && !unit->GetHealth()->AmIDead() ? unit : nullptr;
}

}  // namespace

// The callbacks hold `this`. The unique_ptr member and the declared destructor leave the view
// neither copyable nor movable, so its address stays the same for its whole life.
BotView::BotView(const PlayerUnit& player) : _player(&player), _shotWatch(std::make_unique<Listener>()) {
  _shotWatch->Listen(&ChannelNamed<WeaponUnitEventChannelSO>("onPlayerShoot"), [this] {
    ++_shots;
    _lastShotAt = Time::Now();
  });
  // The payload says that the shot missed, so false counts as a hit: raises of true, false, false
  // add 2.
  _shotWatch->Listen(&ChannelNamed<BoolEventChannelSO>("onPlayerShootComplete"),
                     [this](bool missed) { _hits += missed ? 0 : 1; });
}

// Defined here because the header only declares Listener, and unique_ptr needs the whole type to
// delete it.
BotView::~BotView() = default;

bool BotView::IsAiming() const { return _player->playerStateMachine->aiming; }

const std::string& BotView::SubState() const { return _player->playerStateMachine->subState; }

bool BotView::CanFight() const {
  const PlayerStateMachine& machine = *_player->playerStateMachine;
  // The weapon test is what lets Gun() dereference the current weapon with no check of its own.
  return machine.IsIn<PlayerFightState>() && _player->playerWeaponController->CurrentWeapon() &&
         !machine.playerWeaponInputController->CinematicWorking();
}

GunFacts BotView::Gun() const { return FactsOf(*_player->playerWeaponController->CurrentWeapon()); }

std::optional<GunFacts> BotView::OtherGun() const {
  const Weapon* current = _player->playerWeaponController->CurrentWeapon();
  const Weapon* other = nullptr;
  for (const auto& slot : _player->GetHumanBody()->humanWeaponController->WeaponSlots()) {
    // There is no break, so a later slot replaces an earlier one: with the gun in hand in slot 0
    // and others in 1 and 2, slot 2 is the answer. Empty slots are passed over.
    if (slot->EquippedWeapon() && slot->EquippedWeapon() != current) other = slot->EquippedWeapon();
  }
  return other ? std::optional(FactsOf(*other)) : std::nullopt;
}

Vec3 BotView::PlayerPlace() const { return PlaceOf(*_player); }

double BotView::Now() const { return Time::Now(); }

double BotView::RealNow() const { return Time::RealNow(); }

float BotView::Delta() const { return Time::Delta(); }

float BotView::UnscaledDelta() const { return Time::UnscaledDelta(); }

Vec2 BotView::ScreenSize() const { return Engine::ScreenSize(); }

EyeFacts BotView::Eye() const {
  const Camera& camera = *Camera::Main();
  const FreeLookCamera& look = *_player->playerStateMachine->freeLookCam;
  const Vec3 position = camera.transform().Position();
  // With nothing to follow, the pivot is the camera's own position, so that a turn about it moves
  // the camera nowhere.
  return {.position = position,
          .rotation = camera.transform().Rotation(),
          .fieldOfView = camera.fieldOfView,
          .pivot = look.follow ? look.follow->Position() : position,
          .yaw = look.xAxis.value,
          .minYaw = look.xAxis.min,
          .maxYaw = look.xAxis.max};
}

std::optional<Vec2> BotView::ControlCenter(std::string_view name) const {
  for (const Widget& widget : VisibleWidgets()) {
    if (widget.canBeTapped && widget.object->name == name) return widget.rect.Center();
  }
  return std::nullopt;
}

std::optional<Vec2> BotView::TutorialHand() const {
  const Transform* hand = ChannelNamed<TransformReturnEventChannelSO>("onTutorialHandRequested").RaiseEvent();
  if (!hand || !hand->object().IsActiveInHierarchy()) return std::nullopt;
  return Vec2(hand->Position());
}

bool BotView::IsAlerted() const {
  return ChannelNamed<BoolReturnEventChannelSO>("onAlertStatusRequested").RaiseEvent();
}

// Works in two passes: the colliders tell which units there are, then each unit's body gives its
// parts. A unit reached through six colliders is still listed once, at the place of the first.
std::vector<UnitFacts> BotView::LivingUnits() const {
  std::vector<const Unit*> units;
  for (const Collider* collider : Physics::Colliders()) {
    const UnitBodyPart* part = collider->GetComponent<UnitBodyPart>();
    const Unit* unit = part && !part->Passive() ? LivingUnitOf(*collider) : nullptr;
    // The body must be there, since PlaceOf and the loop over the parts below dereference it.
    if (!unit || unit == _player.Get() || !unit->Body() || std::ranges::find(units, unit) != units.end()) continue;
    units.push_back(unit);
  }
  std::vector<UnitFacts> facts;
  for (const Unit* unit : units) {
    // This reference is used up before the next emplace_back, which may move the vector's
    // elements.
    UnitFacts& each = facts.emplace_back(
        UnitFacts{.id = {unit, Watch(AsTracked(unit))}, .type = unit->UnitType()->Name(), .place = PlaceOf(*unit)});
    for (const UnitBodyPart* part : unit->Body()->UnitBodyParts()) {
      const Collider* collider = part->GetComponent<Collider>();
      if (collider && !part->Passive())
        each.parts.push_back({LimbOf(part->GetLimbType()), collider->WorldShape().center});
    }
  }
  return facts;
}

std::vector<UnitFacts> BotView::Goals() const {
  std::vector<UnitFacts> goals;
  // Parts are left empty here; where to strike such a unit is found by matching its id in
  // LivingUnits.
  for (const Unit* unit : ChannelNamed<UnitListReturnEventChannelSO>("onAliveUnitsOnStageRequested").RaiseEvent()) {
    goals.push_back({.id = {unit, Watch(AsTracked(unit))}, .type = unit->UnitType()->Name(), .place = PlaceOf(*unit)});
  }
  return goals;
}

std::vector<UnitId> BotView::StruckAlong(Ray line) const {
  std::vector<UnitId> struck;
  for (const RaycastHit& hit : Physics::RaycastAll(line, 999)) {
    const Unit* unit = LivingUnitOf(*hit.collider);
    if (!unit || unit == _player.Get()) continue;
    struck.push_back({unit, Watch(AsTracked(unit))});
    // Tested after the push, so the unit that stops the shot is itself in the list: a pierceable
    // part of A, then a solid part of B, then C gives A and B. Entries are made for each hit, so a
    // unit may appear more than once.
    if (!hit.collider->GetComponent<UnitBodyPart>()->Pierceable()) break;
  }
  return struck;
}

}  // namespace Driving

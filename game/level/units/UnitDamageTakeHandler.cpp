/*
 * Forwards the limb damage of a unit that is not the player's to the text channels, from Setup
 * until Release. For a player Setup leaves `_unit` alone and subscribes to nothing.
 */
#include "game/level/units/UnitDamageTakeHandler.h"

#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"

namespace Trevanik::Kestrum::Units {

void UnitDamageTakeHandler::Setup(Unit* unit, bool isPlayer) {
  if (isPlayer) return;
  _unit = unit;
  ListenForLife(unit->onTakeDamageByLimb, &UnitDamageTakeHandler::OnTookDamage);
  _onHealthBarRequestedAndSetup->RaiseEvent(unit, unit->Body()->HealthBarPoint());
}

void UnitDamageTakeHandler::Release() {
  if (_unit) Unlisten(_unit->onTakeDamageByLimb, &UnitDamageTakeHandler::OnTookDamage);
  _unit = nullptr;
}

void UnitDamageTakeHandler::OnTookDamage(float damage, ILimb* limb) {
  // The fraction is dropped, and a head hit asks for both texts.
  _onHitTextNeeded->RaiseEvent(TruncateToInt(damage), _hitTextTransform);
  if (limb->GetLimbType() == LimbType::Head) _onHeadshotTextNeeded->RaiseEvent(_headShotTransform);
}

}  // namespace Trevanik::Kestrum::Units

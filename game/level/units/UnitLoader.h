#pragma once

#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::Units {

/// Stands in a level for one unit at one spot, and brings that unit there when the level's script asks.
class UnitLoader : public Component {
 public:
  /// Asks for a unit, places it and configures it. It may be reported ready inside this call, or later.
  virtual void SetupUnit() = 0;
  /// The unit that this loader placed, or null.
  virtual Unit* GetUnit() const = 0;
  /// Names the icon that stands for this unit; may be empty.
  virtual AssetReference UnitUniqueRef() const { return {}; }

  UnitTypeSO* UnitType() const { return _unitType; }
  /// A prop need not die for its phase or stage to end.
  bool IsProp() const { return _isProp; }

  Event<UnitLoader*, Unit*> onUnitReadyToUse;

 protected:
  /// Activates the unit, puts it where the loader is and readies it as soon as its body is.
  void Initialize(Unit& unit);
  void Place(Unit& unit) const;

 private:
  void OnUnitReadyToUse(Unit* unit);

  UnitTypeSO* _unitType = nullptr;
  bool _isProp = false;

  REFLECT(UnitLoader, Component, FIELDS(_unitType, _isProp))
};

/// The loader of a person.
class HumanUnitLoader : public UnitLoader {};

}  // namespace Trevanik::Kestrum::Units

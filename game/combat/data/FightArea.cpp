/*
 * Keeps each fight area to one holder at a time, and reads and checks the content behind it.
 */
#include "game/combat/data/FightArea.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"

namespace Trevanik::Kestrum::Combats {

// A refused call reports nothing, so a caller that must know asks Available first.
void FightArea::Reserve(ISource* source) {
  if (Available()) _reservedSource = source;
}

void FightArea::Release(const ISource* source) {
  if (_reservedSource == source) _reservedSource = nullptr;
}

void FightArea::Validate(ContentCheck& check) const {
  check.Require(enterPoint, "enterPoint", "the point that a fighter walks to");
  check.Require(!covering || (coverData.hidePoint && coverData.pickPoint), "coverData", "a hide and a pick point");
}

void FightPositionData::Read(const Node& node, Reader& reader) {
  // With the area alone, the flag and the speeds keep their defaults.
  if (node.IsScalar()) return reader.Read(fightArea, node);
  reader.ReadFields(MembersOfRecord(*this), node);
}

}  // namespace Trevanik::Kestrum::Combats

#pragma once

#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Humans {
class PlayerUnit;
}

namespace Driving {

using namespace Trevanik;
using namespace Trevanik::Kestrum;

/// A place on a unit that a shot from the camera would strike.
struct Mark {
  Handle<const Unit> unit;
  Vec3 point{0};
};

/// What a player could make out on the screen. It only reads the world.
class BotSight {
 public:
  BotSight(const PlayerUnit& player, bool prefersHeads) : _player(player), _prefersHeads(prefersHeads) {}

  /// What is most worth shooting now; of equals, `current`.
  std::optional<Mark> Choose(const Unit* current) const;
  bool IsUnderCrosshair(const Unit& unit) const;
  /// Degrees to the right and upward.
  Vec2 TurnTo(Vec3 point) const;
  const Transform& Eye() const;

 private:
  std::optional<Vec3> VisiblePoint(const Unit& unit) const;
  /// From where the camera will be once it has swung round to the point.
  Ray LineOfSightTo(Vec3 point) const;
  bool WouldStrike(Ray line, const Unit& unit) const;
  bool IsWithinTurn(Vec3 direction) const;

  const PlayerUnit& _player;
  bool _prefersHeads;
};

}  // namespace Driving

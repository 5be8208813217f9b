#pragma once

#include "tests/driver/BotView.h"

namespace Driving {

/// A place on a unit that a shot from the camera would strike.
struct Mark {
  UnitId unit;
  Vec3 point{0};
};

/// What a player could make out on the screen, from what the bot's view shows.
class BotSight {
 public:
  BotSight(const BotView& view, bool prefersHeads) : _view(view), _prefersHeads(prefersHeads) {}

  /// What is most worth shooting now; of equals, `current`.
  std::optional<Mark> Choose(const std::optional<UnitId>& current) const;
  bool IsUnderCrosshair(const UnitId& unit) const;
  /// Degrees to the right and upward.
  Vec2 TurnTo(Vec3 point) const;
  EyeFacts Eye() const { return _view.Eye(); }

 private:
  std::optional<Vec3> VisiblePoint(const UnitFacts& unit) const;
  /// From where the camera will be once it has swung round to the point.
  Ray LineOfSightTo(Vec3 point) const;
  bool WouldStrike(Ray line, const UnitId& unit) const;
  bool IsWithinTurn(Vec3 direction) const;

  const BotView& _view;
  bool _prefersHeads;
};

}  // namespace Driving

#pragma once

#include "tests/driver/BotSight.h"

namespace Driving {

struct BotStyle {
  float reactionSeconds = 0;
  float missShare = 0;
  bool aimsAtHeads = false;
  bool aimsAtSky = false;
};

/// Plays a level with one finger. It knows the game only through its view, which cannot change it.
class Bot {
 public:
  Bot(const BotView& view, BotStyle style) : _view(view), _style(style), _sight(view, style.aimsAtHeads) {}
  ~Bot() { Lift(); }

  /// Decides what the finger does in the next frame.
  void Act();

 private:
  bool FollowTutorial();
  void Fight();
  void Look();
  void Prepare();
  void Shoot();
  void StandExposed();
  bool WantsOtherWeapon() const;
  Vec3 AimPoint() const;
  bool AimsAtSky() const;
  bool ShouldMiss() const;

  /// Drags toward a point, putting the finger down first or again when it must.
  void TurnTo(Vec3 point);
  /// Puts the finger down on a button, in the next frame when it has to lift first. False when the button is hidden.
  bool Press(std::string_view button);
  /// The same, lifting again in the frame after.
  bool Tap(std::string_view button);
  void Touch(Vec2 position);
  void Lift();

  const BotView& _view;
  BotStyle _style;
  BotSight _sight;
  std::optional<Vec2> _finger;
  std::optional<Mark> _mark;
  double _reactsAt = 0;
  double _lastSeenAt = 0;
  double _lastTouchAt = 0;
  double _notAimingAt = 0;
  bool _isTapping = false;
  double _lastTutorialTapAt = -INFINITY;
  double _lastSwitchAt = -INFINITY;
};

}  // namespace Driving

#pragma once

#include "tests/driver/BotSight.h"

namespace Trevanik::Kestrum::Weapons {
class Weapon;
}

namespace Driving {

struct BotStyle {
  float reactionSeconds = 0;
  float missShare = 0;
  bool aimsAtHeads = false;
  bool aimsAtSky = false;
};

/// Plays a level with one finger. It reads the world and never writes it.
class Bot : public Listener {
 public:
  Bot(const PlayerUnit& player, BotStyle style);
  ~Bot() override { Lift(); }

  /// Decides what the finger does in the next frame.
  void Act();

  int shots = 0;
  int hits = 0;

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
  const Weapon& Gun() const;

  /// Drags toward a point, putting the finger down first or again when it must.
  void TurnTo(Vec3 point);
  /// Puts the finger down on a button, in the next frame when it has to lift first. False when the button is hidden.
  bool Press(std::string_view button);
  /// The same, lifting again in the frame after.
  bool Tap(std::string_view button);
  void Touch(Vec2 position);
  void Lift();

  const PlayerUnit& _player;
  BotStyle _style;
  BotSight _sight;
  std::optional<Vec2> _finger;
  std::optional<Mark> _mark;
  double _reactsAt = 0;
  double _lastSeenAt = 0;
  double _lastShotAt = 0;
  double _lastTouchAt = 0;
  double _notAimingAt = 0;
  bool _isTapping = false;
  double _lastTutorialTapAt = -INFINITY;
  double _lastSwitchAt = -INFINITY;
};

}  // namespace Driving

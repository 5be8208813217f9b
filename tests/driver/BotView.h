#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class Listener;
}

namespace Trevanik::Kestrum::Humans {
class PlayerUnit;
}

namespace Driving {

using namespace Engine;

/// A gun as its holder knows it.
struct GunFacts {
  bool isEmpty = false;
  float secondsBetweenShots = 0;
  bool alarmsOnShot = false;
  bool isScoped = false;
  bool firesOnLift = false;
};

/// Tells one unit from another, and reaches nothing of it.
class UnitId {
 public:
  /// The same unit, while it exists.
  bool operator==(const UnitId& other) const {
    return _unit == other._unit && _watch.IsAlive() && other._watch.IsAlive();
  }

 private:
  friend class BotView;
  UnitId(const void* unit, Watch watch) : _unit(unit), _watch(std::move(watch)) {}

  const void* _unit;
  Watch _watch;
};

enum class Limb { Head, Chest, Other };

/// A living unit as it can be made out: what it is, where it stands and where a shot could strike it.
struct UnitFacts {
  struct Part {
    Limb limb = Limb::Other;
    Vec3 center{0};
  };

  UnitId id;
  std::string type;  ///< The name of its unit type: "target", "chest", ...
  Vec3 place{0};
  std::vector<Part> parts;  ///< Those that take shots, in the body's order.
};

/// The camera that the screen shows, and how far the player's free look lets it turn.
struct EyeFacts {
  Vec3 Forward() const { return rotation * kForward; }
  Vec3 Right() const { return rotation * kRight; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(rotation) * world; }

  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  ///< Degrees.
  Vec3 pivot{0};           ///< That the camera swings round as it turns.
  /// Degrees of the free look's turn from its middle, now and at either end.
  float yaw = 0, minYaw = 0, maxYaw = 0;
};

/// What the bot may know of the game: copies and ids that reach nothing, so that a bot that holds only this can look,
/// and touch the screen, but never change the game.
class BotView {
 public:
  explicit BotView(const Trevanik::Kestrum::Humans::PlayerUnit& player);
  ~BotView();

  bool IsAiming() const;
  const std::string& SubState() const;
  /// In a fight, with a gun in hand and no cinematic playing.
  bool CanFight() const;
  /// The gun in hand; only while the player can fight.
  GunFacts Gun() const;
  /// The last of the other guns that the player carries.
  std::optional<GunFacts> OtherGun() const;
  Vec3 PlayerPlace() const;
  /// Of the player's shots since the view was made.
  int Shots() const { return _shots; }
  int Hits() const { return _hits; }
  /// Game time of the last shot.
  double LastShotAt() const { return _lastShotAt; }

  /// The frame's clocks, in seconds: game time and real time since the start, and this frame's length.
  double Now() const;
  double RealNow() const;
  float Delta() const;
  float UnscaledDelta() const;

  Vec2 ScreenSize() const;
  EyeFacts Eye() const;
  /// The centre of the control called so, when it can be seen and tapped.
  std::optional<Vec2> ControlCenter(std::string_view name) const;
  /// Where the tutorial's hand points on the screen, while it shows.
  std::optional<Vec2> TutorialHand() const;

  bool IsAlerted() const;
  /// Every living unit but the player.
  std::vector<UnitFacts> LivingUnits() const;
  /// The units that the stage's goals count.
  std::vector<UnitFacts> Goals() const;
  /// The living units other than the player that a shot along the line strikes, in order, up to the one that stops it.
  std::vector<UnitId> StruckAlong(Ray line) const;

 private:
  Handle<const Trevanik::Kestrum::Humans::PlayerUnit> _player;
  std::unique_ptr<Listener> _shotWatch;
  int _shots = 0;
  int _hits = 0;
  double _lastShotAt = 0;
};

}  // namespace Driving

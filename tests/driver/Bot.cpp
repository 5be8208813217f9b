/*
 * Turns what the view shows into the touches of one finger, one decision a frame. Act deals first
 * with a tap waiting to be lifted, then an ad, the tutorial's hand and the fight, and a frame
 * feeds the input at most one down, move or up. A step that needs a fresh touch while the finger
 * is down therefore lifts first, and lands on a later frame if the same decision comes up again.
 * `_finger` holds a position just while the finger is down, and `_mark` what the fight aims at.
 */
#include "tests/driver/Bot.h"

#include "engine/input/Input.h"

namespace Driving {
namespace {

constexpr int kFinger = 0;
/// A little less than the aim's real rate at a field of view of 60, so that the drag settles without overshooting.
constexpr float kPixelsPerDegree = 5.5f;
constexpr float kMaxPixelsPerSecond = 1500;
constexpr float kLinedUpDegrees = 2;
constexpr float kMissByMetres = 0.6f;
constexpr double kPatienceSeconds = 0.5;
constexpr double kTriggerDelay = 0.25;
constexpr double kSecondsBetweenSwitches = 8;
constexpr float kSkyward = 0.3f;
constexpr float kScopeRange = 28;

constexpr std::string_view kFireButton = "Fire";
constexpr std::string_view kReloadButton = "Reload";
constexpr std::string_view kSwitchButton = "SwitchWeapon";
constexpr std::string_view kCloseAdButton = "CloseAd";
constexpr std::string_view kReleaseArea = "Release";

}  // namespace

void Bot::Act() {
  if (!_view.IsAiming()) _notAimingAt = _view.Now();
  if (std::exchange(_isTapping, false)) return Lift();
  if (_view.Delta() == 0 && Tap(kCloseAdButton)) return;
  if (FollowTutorial()) return;
  if (_view.CanFight()) return Fight();
  // With no mark kept, the next fight starts its reaction delay anew, even on the same unit.
  _mark.reset();
  Lift();
}

/// Taps where the hand points, and goes on playing between taps in case that was not what it wanted.
bool Bot::FollowTutorial() {
  const std::optional<Vec2> hand = _view.TutorialHand();
  if (!hand || _view.RealNow() < _lastTutorialTapAt + 1) return false;
  if (_finger) {
    // The time is not noted here, so the next frame comes back and touches.
    Lift();
  } else {
    Touch(*hand);
    _lastTutorialTapAt = _view.RealNow();
    _isTapping = true;
  }
  return true;
}

void Bot::Fight() {
  Look();
  if (_view.SubState() == "IDLING") return Prepare();
  if (_view.IsAiming() && _view.Gun().isEmpty && Tap(kReloadButton)) return;
  if (_view.IsAiming()) return AimsAtSky() ? StandExposed() : Shoot();
  if (_view.SubState() == "PICKING" && _mark) return TurnTo(AimPoint());
  Lift();
}

void Bot::Look() {
  const std::optional<UnitId> previous = _mark ? std::optional(_mark->unit) : std::nullopt;
  _mark = _sight.Choose(previous);
  if (!_mark) return;
  _lastSeenAt = _view.Now();
  // The delay starts over only when the unit changes: a mark that moves is followed without one.
  if (_mark->unit != previous) _reactsAt = _view.Now() + _style.reactionSeconds;
}

/// Lines the shot up before raising the gun, which from cover is before being seen.
void Bot::Prepare() {
  if (WantsOtherWeapon() && Tap(kSwitchButton)) {
    // Tap also returns true when it only lifted the finger; the wait between switches begins once
    // the button is touched.
    if (_isTapping) _lastSwitchAt = _view.Now();
    return;
  }
  if (AimsAtSky()) {
    // The aim point lies about 31 degrees up (0.6 over 1), and a height of 0.3 is passed at about
    // 17, so the drag need not settle first.
    if (_sight.Eye().Forward().y < kSkyward) return TurnTo(AimPoint());
  } else if (!_mark || _view.Now() < _reactsAt) {
    return Lift();
  } else if (glm::length(_sight.TurnTo(AimPoint())) > kLinedUpDegrees) {
    return TurnTo(AimPoint());
  }
  Press(kFireButton);
}

void Bot::Shoot() {
  if (!_mark && _view.Now() > _lastSeenAt + kPatienceSeconds) {
    // Sliding onto the release area would swing the view, and a fresh touch there would fire.
    if (!_view.Gun().firesOnLift || !_finger) return Lift();
    // This takes two frames: the finger slides there, and lifts once it is there already.
    if (const std::optional<Vec2> release = _view.ControlCenter(kReleaseArea); release && release != _finger) {
      return Touch(*release);
    }
    return Lift();
  }
  const GunFacts gun = _view.Gun();
  // Lifting would fire a gun that fires on lift, so its finger stays where it is.
  if (!_mark || _view.Now() < _reactsAt) return gun.firesOnLift ? void() : Lift();

  // The later of two waits counts: after a shot at 10.0 with 1 second between shots, and aiming
  // since 10.9, it is 11.15 and not 11.05.
  const bool isLoaded =
      _view.Now() > std::max(_view.LastShotAt() + gun.secondsBetweenShots + 0.05, _notAimingAt + kTriggerDelay);
  // The angle left to turn, as metres at the mark's distance: 1 degree at 20 m is about 0.35, too
  // wide, and half a degree about 0.17, close enough.
  const float offBy =
      glm::length(_sight.TurnTo(AimPoint())) * kDegToRad * Distance(_sight.Eye().position, _mark->point);
  // A planned miss aims beside the unit, so the crosshair need not be on it.
  const bool isOnMark = offBy < 0.2f && (ShouldMiss() || _sight.IsUnderCrosshair(_mark->unit));
  if (_finger && gun.firesOnLift && isLoaded && isOnMark) return Lift();
  TurnTo(AimPoint());
}

/// A tap now and then keeps the gun up, and spends few rounds.
void Bot::StandExposed() {
  if (_sight.Eye().Forward().y < kSkyward) return TurnTo(AimPoint());
  if (_view.Now() > _lastTouchAt + 1) return Touch(_view.ScreenSize() * 0.5f);
  Lift();
}

bool Bot::WantsOtherWeapon() const {
  if (_view.Now() < _lastSwitchAt + kSecondsBetweenSwitches) return false;
  const std::optional<GunFacts> other = _view.OtherGun();
  if (!other) return false;
  const GunFacts gun = _view.Gun();
  if (_style.aimsAtSky) return other->alarmsOnShot && !gun.alarmsOnShot;
  if (!_mark) return false;

  const bool isFar = Distance(_sight.Eye().position, _mark->point) > kScopeRange;
  if (other->isScoped || gun.isScoped) return isFar == other->isScoped;
  return _view.IsAlerted() && other->secondsBetweenShots < gun.secondsBetweenShots;
}

Vec3 Bot::AimPoint() const {
  const EyeFacts eye = _sight.Eye();
  if (AimsAtSky()) return eye.position + Normalized(Flattened(eye.Forward())) + kUp * 0.6f;
  return _mark->point + eye.Right() * (ShouldMiss() ? kMissByMetres : 0);
}

/// A silenced gun wakes nobody, so the exposed player first sends a shot past somebody's ear.
bool Bot::AimsAtSky() const { return _style.aimsAtSky && (_view.IsAlerted() || _view.Gun().alarmsOnShot || !_mark); }

// Asks whether one more miss keeps the share within bounds, unplanned misses included. With a
// share of 0.25, three hits in three shots allow one (1 <= 1); after it, 2 <= 1.25 fails.
bool Bot::ShouldMiss() const {
  const int shots = _view.Shots();
  return static_cast<float>(shots - _view.Hits() + 1) <= _style.missShare * static_cast<float>(shots + 1);
}

void Bot::TurnTo(Vec3 point) {
  const Vec2 screen = _view.ScreenSize();
  if (!_finger) return Touch(screen * Vec2(0.5f, 0.45f));

  // A narrower view needs a longer drag: a degree is 5.5 pixels at 60, and 11 at 30.
  Vec2 drag = _sight.TurnTo(point) * kPixelsPerDegree * 60.0f / _sight.Eye().fieldOfView;
  // At 60 frames a second the cap is 25 pixels a frame. The tiny floor avoids dividing by zero
  // when the aim is already there.
  drag *= std::min(1.0f, kMaxPixelsPerSecond * _view.UnscaledDelta() / std::max(glm::length(drag), 1e-6f));
  const Rect reach{screen * 0.06f, screen * 0.94f};
  // At the edge the finger lifts, and the next call puts it down near the middle to drag on.
  reach.Contains(*_finger + drag) ? Touch(*_finger + drag) : Lift();
}

bool Bot::Press(std::string_view button) {
  const std::optional<Vec2> center = _view.ControlCenter(button);
  if (center) _finger ? Lift() : Touch(*center);
  return center.has_value();
}

bool Bot::Tap(std::string_view button) {
  if (!Press(button)) return false;
  _isTapping = _finger.has_value();
  return true;
}

void Bot::Touch(Vec2 position) {
  _finger ? Input::FeedMove(kFinger, position) : Input::FeedDown(kFinger, position);
  _finger = position;
  _lastTouchAt = _view.Now();
}

void Bot::Lift() {
  if (std::exchange(_finger, std::nullopt)) Input::FeedUp(kFinger);
}

}  // namespace Driving

#include "tests/driver/Bot.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerFightState.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/player/PlayerWeaponInputController.h"
#include "game/combat/weapons/GunControllers.h"
#include "game/economy/equipment/ItemSlots.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Widgets.h"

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

const BotStyle& StyleNamed(const std::string& name) {
  static const OrderedMap<std::string, BotStyle> kStyles{
      {"skilled", {.reactionSeconds = 0.15f, .aimsAtHeads = true}},
      {"casual", {.reactionSeconds = 0.6f, .missShare = 1.0f / 3}},
      {"exposed", {.missShare = 1, .aimsAtSky = true}},
  };
  const BotStyle* style = kStyles.Find(name);
  if (!style) throw CommandError("the styles of play are skilled, casual and exposed");
  return *style;
}

std::optional<Vec2> VisibleCenterOf(std::string_view name) {
  for (const Widget& widget : VisibleWidgets()) {
    if (widget.canBeTapped && widget.object->name == name) return widget.rect.Center();
  }
  return std::nullopt;
}

bool IsAlerted() { return ChannelNamed<BoolReturnEventChannelSO>("onAlertStatusRequested").RaiseEvent(); }

bool IsScoped(const Weapon& weapon) { return weapon.Item()->itemType->Name() == "sniper"; }

bool FiresOnLift(const Weapon& weapon) { return weapon.GetComponent<BoltActionRifleController>() != nullptr; }

}  // namespace

Bot::Bot(const PlayerUnit& player, BotStyle style) : _player(player), _style(style), _sight(player, style.aimsAtHeads) {
  Listen(&ChannelNamed<WeaponUnitEventChannelSO>("onPlayerShoot"), [this] {
    ++shots;
    _lastShotAt = Time::Now();
  });
  Listen(&ChannelNamed<BoolEventChannelSO>("onPlayerShootComplete"), [this](bool missed) { hits += missed ? 0 : 1; });
}

void Bot::Act() {
  const PlayerStateMachine& machine = *_player.playerStateMachine;
  if (!machine.aiming) _notAimingAt = Time::Now();
  if (std::exchange(_isTapping, false)) return Lift();
  if (Time::Delta() == 0 && Tap(kCloseAdButton)) return;
  if (FollowTutorial()) return;

  const bool canFight = machine.IsIn<PlayerFightState>() && _player.playerWeaponController->CurrentWeapon() &&
                        !machine.playerWeaponInputController->CinematicWorking();
  if (canFight) return Fight();
  _mark.reset();
  Lift();
}

/// Taps where the hand points, and goes on playing between taps in case that was not what it wanted.
bool Bot::FollowTutorial() {
  const Transform* hand = ChannelNamed<TransformReturnEventChannelSO>("onTutorialHandRequested").RaiseEvent();
  if (!hand || !hand->object().IsActiveInHierarchy() || Time::RealNow() < _lastTutorialTapAt + 1) return false;
  if (_finger) {
    Lift();
  } else {
    Touch(hand->Position());
    _lastTutorialTapAt = Time::RealNow();
    _isTapping = true;
  }
  return true;
}

void Bot::Fight() {
  Look();
  const PlayerStateMachine& machine = *_player.playerStateMachine;
  if (machine.subState == "IDLING") return Prepare();
  if (machine.aiming && Gun().AmmoEmpty() && Tap(kReloadButton)) return;
  if (machine.aiming) return AimsAtSky() ? StandExposed() : Shoot();
  if (machine.subState == "PICKING" && _mark) return TurnTo(AimPoint());
  Lift();
}

void Bot::Look() {
  const Unit* previous = _mark ? _mark->unit.Get() : nullptr;
  _mark = _sight.Choose(previous);
  if (!_mark) return;
  _lastSeenAt = Time::Now();
  if (_mark->unit != previous) _reactsAt = Time::Now() + _style.reactionSeconds;
}

/// Lines the shot up before raising the gun, which from cover is before being seen.
void Bot::Prepare() {
  if (WantsOtherWeapon() && Tap(kSwitchButton)) {
    if (_isTapping) _lastSwitchAt = Time::Now();
    return;
  }
  if (AimsAtSky()) {
    if (_sight.Eye().Forward().y < kSkyward) return TurnTo(AimPoint());
  } else if (!_mark || Time::Now() < _reactsAt) {
    return Lift();
  } else if (glm::length(_sight.TurnTo(AimPoint())) > kLinedUpDegrees) {
    return TurnTo(AimPoint());
  }
  Press(kFireButton);
}

void Bot::Shoot() {
  if (!_mark && Time::Now() > _lastSeenAt + kPatienceSeconds) {
    // Sliding onto the release area would swing the view, and a fresh touch there would fire.
    if (!FiresOnLift(Gun()) || !_finger) return Lift();
    if (const std::optional<Vec2> release = VisibleCenterOf(kReleaseArea); release && release != _finger) {
      return Touch(*release);
    }
    return Lift();
  }
  if (!_mark || Time::Now() < _reactsAt) return FiresOnLift(Gun()) ? void() : Lift();

  const bool isLoaded = Time::Now() > std::max(_lastShotAt + Gun().fireRateValue + 0.05, _notAimingAt + kTriggerDelay);
  const float offBy =
      glm::length(_sight.TurnTo(AimPoint())) * kDegToRad * Distance(_sight.Eye().Position(), _mark->point);
  const bool isOnMark = offBy < 0.2f && (ShouldMiss() || _sight.IsUnderCrosshair(*_mark->unit));
  if (_finger && FiresOnLift(Gun()) && isLoaded && isOnMark) return Lift();
  TurnTo(AimPoint());
}

/// A tap now and then keeps the gun up, and spends few rounds.
void Bot::StandExposed() {
  if (_sight.Eye().Forward().y < kSkyward) return TurnTo(AimPoint());
  if (Time::Now() > _lastTouchAt + 1) return Touch(ScreenSize() * 0.5f);
  Lift();
}

bool Bot::WantsOtherWeapon() const {
  if (Time::Now() < _lastSwitchAt + kSecondsBetweenSwitches) return false;
  const Weapon* other = nullptr;
  for (const auto& slot : _player.GetHumanBody()->humanWeaponController->WeaponSlots()) {
    if (slot->EquippedWeapon() && slot->EquippedWeapon() != &Gun()) other = slot->EquippedWeapon();
  }
  if (!other) return false;
  if (_style.aimsAtSky) return other->triggerAlarmOnShoot && !Gun().triggerAlarmOnShoot;
  if (!_mark) return false;

  const bool isFar = Distance(_sight.Eye().Position(), _mark->point) > kScopeRange;
  if (IsScoped(*other) || IsScoped(Gun())) return isFar == IsScoped(*other);
  return IsAlerted() && other->fireRateValue < Gun().fireRateValue;
}

Vec3 Bot::AimPoint() const {
  const Transform& eye = _sight.Eye();
  if (AimsAtSky()) return eye.Position() + Normalized(Flattened(eye.Forward())) + kUp * 0.6f;
  return _mark->point + eye.Right() * (ShouldMiss() ? kMissByMetres : 0);
}

/// A silenced gun wakes nobody, so the exposed player first sends a shot past somebody's ear.
bool Bot::AimsAtSky() const { return _style.aimsAtSky && (IsAlerted() || Gun().triggerAlarmOnShoot || !_mark); }

bool Bot::ShouldMiss() const {
  return static_cast<float>(shots - hits + 1) <= _style.missShare * static_cast<float>(shots + 1);
}

const Weapon& Bot::Gun() const { return *_player.playerWeaponController->CurrentWeapon(); }

void Bot::TurnTo(Vec3 point) {
  if (!_finger) return Touch(ScreenSize() * Vec2(0.5f, 0.45f));

  Vec2 drag = _sight.TurnTo(point) * kPixelsPerDegree * 60.0f / Camera::Main()->fieldOfView;
  drag *= std::min(1.0f, kMaxPixelsPerSecond * Time::UnscaledDelta() / std::max(glm::length(drag), 1e-6f));
  const Rect reach{ScreenSize() * 0.06f, ScreenSize() * 0.94f};
  reach.Contains(*_finger + drag) ? Touch(*_finger + drag) : Lift();
}

bool Bot::Press(std::string_view button) {
  const std::optional<Vec2> center = VisibleCenterOf(button);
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
  _lastTouchAt = Time::Now();
}

void Bot::Lift() {
  if (std::exchange(_finger, std::nullopt)) Input::FeedUp(kFinger);
}

void AddPlayCommand(Driver& driver) {
  driver.AddCommand("play", [](Driver& game, Command& command) {
    const PlayerUnit* player = ChannelNamed<PlayerUnitReturnEventChannelSO>("onPlayerUnitRequested").RaiseEvent();
    if (!player) throw CommandError("there is no player yet");

    Bot bot(*player, StyleNamed(command.Word(0, "skilled")));
    std::string outcome;
    for (const auto& [channel, result] :
         {std::pair{"onLevelComplete", "complete"}, {"onBountyLevelComplete", "complete"}, {"onLevelFail", "fail"}}) {
      bot.Listen(&ChannelNamed<VoidEventChannelSO>(channel), [&outcome, result = result] { outcome = result; });
    }
    // "play STYLE until CHANNEL" stops at a moment of the level, "play STYLE SECONDS" after a time.
    const bool awaitsChannel = command.Word(1, "") == "until";
    const std::string awaited = awaitsChannel ? command.Word(2) : "";
    if (awaitsChannel) CheckCanAwait(game, awaited);
    const RaiseLog::Mark from = game.raises.Next();
    std::optional<Value::List> payload;
    const double start = Time::RealNow();
    const double limit = command.Number(awaitsChannel ? 3 : 1, 300);
    while (outcome.empty() && !payload && Time::RealNow() < start + limit) {
      bot.Act();
      game.Step();
      if (awaitsChannel) payload = game.raises.Take(awaited, from);
    }
    if (awaitsChannel && !payload) {
      throw CommandError(outcome.empty() ? "it was not raised"
                                         : fmt::format("the level ended ({}) before it was raised", outcome));
    }
    const bool isCutShort = command.words.size() > 1;
    if (outcome.empty() && !isCutShort) {
      throw CommandError(fmt::format("the level did not end; the player is in \"{}\", \"{}\"",
                                     player->playerStateMachine->StateLabel(), player->playerStateMachine->subState));
    }
    command.answer["outcome"] = !outcome.empty() ? outcome : payload ? "raised" : "unfinished";
    command.answer["seconds"] = Time::RealNow() - start;
    command.answer["shots"] = bot.shots;
    command.answer["hits"] = bot.hits;
    command.answer["health"] = player->GetHealth()->CurrentHealth();
    if (payload) command.answer["payload"] = std::move(*payload);
  });
}

}  // namespace Driving

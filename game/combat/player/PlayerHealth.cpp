/*
 * Handles the player's death and the way back from it. Death puts the state machine into its dead
 * state and raises the level's failure. A revive request then either spends a kit, restores the
 * weapon and returns the player to the fight, or restarts the level. Update() afterwards raises
 * health over time, with god mode on until it is done.
 */
#include "game/combat/player/PlayerHealth.h"

#include "framework/items/ItemSO.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/humans/ThirdPersonIKController.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/level/analytics/EventBusiness.h"

namespace Trevanik::Kestrum::Humans {

void PlayerHealthController::Awake() {
  _playerUnit = GetComponent<PlayerUnit>();
  _playerStateMachine = GetComponent<PlayerStateMachine>();
}

void PlayerHealthController::OnEnable() {
  Listen(_onPlayerHealthRequested, [this] { return _playerUnit->GetHealth(); });
}

void PlayerHealthController::Start() {
  ListenForLife(_playerUnit->GetHealth()->onDead, &PlayerHealthController::OnDead);
}

void PlayerHealthController::OnDead() {
  _playerStateMachine->Dead();
  _onLevelFail->RaiseEvent();
}

void PlayerReviver::OnEnable() { Listen(_onPlayerRevive, &PlayerReviver::Revive); }

void PlayerReviver::Revive() {
  Health& health = PlayerHealth();
  if (!health.AmIDead()) return;
  // Removing the kit is also the test for having one, so there is no separate count to keep in
  // step.
  if (!_onItemStackRemove->RaiseEvent({_reviveKitItem, 1})) {
    _onLevelRestart->RaiseEvent();
    if (auto* events = EventHelpers::EventBusinessHandler::Instance()) events->levelEventBusiness->LevelRestart();
    return;
  }

  _reviving = true;
  _timer = 0;
  _onPlayerReviveStarted->RaiseEvent();
  // God mode goes on before the player comes back with 1 health, when any hit could kill.
  health.SetGodMode(true);
  health.Revive(1);
  _onPlayerRevived->RaiseEvent(_playerStateMachine->GetUnit());

  HumanBody& body = _playerStateMachine->Body();
  body.humanWeaponController->PutWeaponOnHand();
  body.thirdPersonIKController->Setup();
  // A player who was in a fight area enters it again; otherwise the plain fight state is enough.
  if (FightArea* area = _playerStateMachine->GetFightArea()) {
    _playerStateMachine->MoveAndEnterNextFightArea(area);
  } else {
    _playerStateMachine->FightState();
  }
}

void PlayerReviver::Update() {
  if (!_reviving) return;
  Health& health = PlayerHealth();
  _timer += Time::Delta() / _timeToRevive;
  // Heals by the gap to the level due now. With a maximum of 100, the halfway point is 50.5.
  health.Heal(Lerp(1.0f, health.MaxHealth(), _timer) - health.CurrentHealth(), &object());
  if (_timer < 1) return;

  _timer = 0;
  _reviving = false;
  health.SetGodMode(false);
}

Health& PlayerReviver::PlayerHealth() const { return *_playerStateMachine->GetUnit()->GetHealth(); }

}  // namespace Trevanik::Kestrum::Humans

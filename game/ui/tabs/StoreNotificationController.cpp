#include "game/ui/tabs/StoreNotificationController.h"

namespace Trevanik::Kestrum::UI {

void StoreNotificationController::Awake() {
  ListenForLife(_rewardedTimer->OnTaken(), &StoreNotificationController::Announce);
}

void StoreNotificationController::OnEnable() {
  Listen(_onStoreNotificationRequested, &StoreNotificationController::Status);
  Listen(_onMainMenuReady, &StoreNotificationController::Announce);
}

void StoreNotificationController::Start() {
  // The menu is first ready before the offer has started and restored its cool-down.
  After(NextFrame(), this, &StoreNotificationController::Announce);
}

void StoreNotificationController::Announce() {
  const BoolStringData status = Status();
  _onStoreNotificationUpdated->RaiseEvent(status.check, status.text);
}

}  // namespace Trevanik::Kestrum::UI

#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

/// An offer that can be taken again after a cool-down.
class ITimedOffer {
 public:
  virtual ~ITimedOffer() = default;
  virtual bool Available() const = 0;
  /// Raised once it has been taken and its cool-down has begun.
  virtual Event<>& OnTaken() = 0;
};

/// Tells the store's tab whether the timed offer is there to be taken.
class StoreNotificationController : public Component {
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  BoolStringData Status() const { return {"FREE", _rewardedTimer->Available()}; }
  void Announce();

  Handle<ITimedOffer> _rewardedTimer;
  BoolStringReturnEventChannelSO* _onStoreNotificationRequested = nullptr;
  VoidEventChannelSO* _onMainMenuReady = nullptr;
  BoolStringEventChannelSO* _onStoreNotificationUpdated = nullptr;

  REFLECT(StoreNotificationController, Component,
          FIELDS(_rewardedTimer, _onStoreNotificationRequested, _onMainMenuReady, _onStoreNotificationUpdated))
};

}  // namespace Trevanik::Kestrum::UI

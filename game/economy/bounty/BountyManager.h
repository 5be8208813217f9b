#pragma once

#include "framework/utility/SceneSingleton.h"
#include "game/economy/bounty/Bounty.h"

namespace Trevanik::Kestrum::Bounty {

/// With fewer than this, the countdown to the next one runs.
inline constexpr int kMaxBountyCount = 3;

/// The hour until the next bounty. It runs on game time, and through the player's absence if they left while online.
class BountyCountdownManager : public SceneSingleton<BountyCountdownManager>, public ISaveable {
 public:
  static constexpr float totalCountDown = 3600;
  /// "00:59:59".
  static std::string SecToTimeInDay(int seconds);

  /// Begins a full hour, also when one is running.
  void StartCountdown();
  void CancelCountdown();
  bool InProgress() const { return _inProgress; }
  std::string GetTimeLeft() const { return SecToTimeInDay(TruncateToInt(std::max(_countDown, 0.0))); }

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

 private:
  void OnEnable() override;
  void LateUpdate() override;

  VoidEventChannelSO* _newBountyCountdownStarter = nullptr;
  VoidEventChannelSO* _onNewBountyCountdownDone = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  bool _inProgress = false;
  double _countDown = -1;

  REFLECT(BountyCountdownManager, Component,
          FIELDS(_newBountyCountdownStarter, _onNewBountyCountdownDone, _onSave, _inProgress, _countDown))
};

/// Owns the bounties on offer: makes them, marks them won, and removes them once claimed.
class BountyManager : public Component, public ISaveable {
 public:
  /// For a roll of 0 to 1.
  static BountyDifficulty ChooseBountyDifficulty(float roll);

  const std::vector<BountyPtr>& GetCurrentBountyList() const { return _currentBounties; }
  void CreateBounty();

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

 private:
  void OnEnable() override;
  void InitialBountyCreator();
  void AddNewBounty();
  void AddBountyToCurrentList(Bounty bounty);
  void CompleteBounty(const BountyPtr& bounty);
  void RemoveBounty(const BountyPtr& bounty);
  void OnNewBountyCountdownDone();
  void CheckBountyCountAndTriggerCountdown();
  void OnStartUpFinished();

  BountyPricesOnLevelSO* _bountyPricesOnLevelSO = nullptr;
  BountyDataContainerSO* _bountyDataContainerSO = nullptr;
  Handle<BountyDataListHolder> _bountyDataListHolder;
  IntReturnEventChannelSO* _onLevelIndexRequest = nullptr;
  VoidEventChannelSO* _newBountyCountdownStarter = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  VoidEventChannelSO* _onBountyUIManagerRefresh = nullptr;
  BountyEventChannelSO* _onBountyComplete = nullptr;
  BountyListEventChannelSO* _onBountyListRequested = nullptr;
  VoidEventChannelSO* _onAddNewBountyToList = nullptr;
  BountyEventChannelSO* _onBountyClaim = nullptr;
  VoidEventChannelSO* _onOpenGameFirstTime = nullptr;
  VoidEventChannelSO* _onBountyListUpdated = nullptr;
  VoidEventChannelSO* _onNewBountyCountdownDone = nullptr;
  VoidEventChannelSO* _onInitialLoadCommandExecuterFinished = nullptr;
  std::vector<BountyPtr> _currentBounties;

  REFLECT(BountyManager, Component,
          FIELDS(_bountyPricesOnLevelSO, _bountyDataContainerSO, _bountyDataListHolder, _onLevelIndexRequest,
                 _newBountyCountdownStarter, _onSave, _onBountyUIManagerRefresh, _onBountyComplete,
                 _onBountyListRequested, _onAddNewBountyToList, _onBountyClaim, _onOpenGameFirstTime,
                 _onBountyListUpdated, _onNewBountyCountdownDone, _onInitialLoadCommandExecuterFinished))
};

}  // namespace Trevanik::Kestrum::Bounty

#pragma once

#include "framework/currency/Currency.h"
#include "framework/items/ItemSO.h"
#include "framework/utility/SceneSingleton.h"
#include "game/Game.h"
#include "sdk/services/analytics/Thessik.h"

/// The game's analytics events. Reach them through `EventBusinessHandler::Instance()`.
namespace Trevanik::Kestrum::EventHelpers {

using OrvalleGames::ThessikModule::EventParameters;

enum class AnalyticsServiceType { Firebase, Adjust };
enum class LootboxClaimPoint { CompletePanel, Shop };

/// Hands events to the back ends, which it looks up each time. Where one is missing, nothing is sent.
class EventSender {
 public:
  static void SendToFirebase(const std::string& eventName, const EventParameters& parameters);
  static void SendToAdjust(const std::string& eventName);
};

/// Builds one family of events.
class EventBusiness : public Component {
 protected:
  /// Adjust gets no parameters.
  static void Send(AnalyticsServiceType service, const std::string& eventName, const EventParameters& parameters = {});
  static void SendAll(const std::string& eventName, const EventParameters& parameters = {});
  static EventParameters GetFreshParametersWithLevelIndex(int level);
};

/// A family whose events say in which level they happened.
class InLevelEventBusiness : public EventBusiness {
 protected:
  /// Counted from 1.
  int LevelNumber() const { return SaturatingAdd(_onLevelIndexRequested->RaiseEvent(), 1); }
  /// To Firebase, with "level_index" ahead of the other parameters.
  void SendInLevel(const std::string& eventName, const EventParameters& more) const;

 private:
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;

  REFLECT(InLevelEventBusiness, EventBusiness, FIELDS(_onLevelIndexRequested))
};

class LevelEventBusiness : public InLevelEventBusiness {
 public:
  void LevelStart();
  void LevelComplete(int completionTimeInSec);
  void LevelRestart();
  void LevelFail(int stageIndex, const std::string& failReason);

 private:
  void SendLevelEvent(std::string_view what, const EventParameters& more = {}) const;
  std::string MainItemName(InventorySystem::ItemTypeSO* type) const;

  InventorySystem::ItemTypeSO* _pistolItemType = nullptr;
  InventorySystem::ItemTypeSO* _assaultRifleItemType = nullptr;
  InventorySystem::ItemReturnByItemTypeEventChannelSO* _onMainItemRequested = nullptr;
  FloatReturnEventChannelSO* _onPlayerInLevelAccuracyRequested = nullptr;
  IntEventChannelSO* _onLevelBusiness = nullptr;

  REFLECT(LevelEventBusiness, InLevelEventBusiness,
          FIELDS(_pistolItemType, _assaultRifleItemType, _onMainItemRequested, _onPlayerInLevelAccuracyRequested,
                 _onLevelBusiness))
};

/// What the player chose on a level-end panel.
class LevelActionEventBusiness : public InLevelEventBusiness {
 public:
  /// "continue", or "multiplier_x" and the multiplier.
  void TriggerLevelWinAction(const std::string& claimRewarded);
  /// "continue" or "revive".
  void TriggerLevelFailAction(const std::string& claimRewarded);
};

class LootboxEventBusiness : public InLevelEventBusiness {
 public:
  void OnLootboxClaim(const std::string& itemName, bool getWithRewarded, LootboxClaimPoint claimPoint);
};

class ShopEventBusiness : public EventBusiness {
 public:
  void ShopVisit() { Send(AnalyticsServiceType::Firebase, "shop_visit"); }
};

/// Upgrade levels are given from 0 and reported from 1.
class ShopItemEventBusiness : public InLevelEventBusiness {
 public:
  void ShopItemPurchase(const std::string& itemName, int rewardedWatched, int rewardedNeeded, bool claimRewarded);
  void ShopItemUpgrade(const std::string& itemName, int itemUpgradeLevel, bool claimRewarded,
                       const std::string& upgradePlace);
  void ShopItemUpgradeTotal(const std::string& itemName, int itemUpgradeLevel, int boughtRewardedCount,
                            int boughtCurrencyCount);
};

class StageEventBusiness : public InLevelEventBusiness {
 public:
  /// The stage counts from 1.
  void OnStageComplete(int stageIndex, const std::string& weaponType, int weaponSwitchCount);
};

/// Fires at the listed levels, and past the last of them once in every `_loopLevelCount`.
class SpacedLevelDetector : public EventBusiness {
 public:
  bool HasLevel(int level) const { return Contains(_levels, level); }
  bool HigherThanMaxLevel(int level) const { return level > _maxLevel; }
  bool HigherThanMaxLevelAndInLoop(int level) const;

 protected:
  virtual void OnSpacedLevelBusinessTriggered(int level, bool inLoop) = 0;

 private:
  void Awake() override;
  void OnEnable() override { Listen(_onLevelBusiness, &SpacedLevelDetector::OnLevel); }
  void OnLevel(int index);

  std::vector<int> _levels;
  int _loopLevelCount = 50;
  bool _useLevelIndex = false;  ///< Takes the index as the level, without adding 1.
  IntEventChannelSO* _onLevelBusiness = nullptr;
  int _maxLevel = std::numeric_limits<int>::max();

  REFLECT(SpacedLevelDetector, EventBusiness, FIELDS(_levels, _loopLevelCount, _useLevelIndex, _onLevelBusiness))
};

/// Reports roughly how much money the player holds.
class AvailableCurrencyEventBusiness : public SpacedLevelDetector {
 public:
  /// The bucket, or -1 below the first. An amount on a boundary falls into the lower one.
  int GetDividedCurrency(int currencyValue) const;
  void Validate(ContentCheck& check) const override;

 private:
  void OnSpacedLevelBusinessTriggered(int level, bool inLoop) override;

  Currency::CurrencyTypeSO* _ingameCurrencyType = nullptr;
  float _divider = 1000;
  std::vector<int> _divideList;
  Currency::CurrencyValueReturnEventChannelSO* _onPlayerCurrencyValueRequested = nullptr;

  REFLECT(AvailableCurrencyEventBusiness, SpacedLevelDetector,
          FIELDS(_ingameCurrencyType, _divider, _divideList, _onPlayerCurrencyValueRequested))
};

class SpacedLevelCompleteEventBusiness : public SpacedLevelDetector {
  void OnSpacedLevelBusinessTriggered(int level, bool /*inLoop*/) override {
    SendAll(fmt::format("level{}_complete", level));
  }
};

/// Holds one business of each kind. A second handler destroys its own object.
class EventBusinessHandler : public SceneSingleton<EventBusinessHandler> {
 public:
  /// Null while there is none, as in a scene that is loaded alone.
  static EventBusinessHandler* Instance() { return SceneSingleton::Instance(); }

  Handle<LevelEventBusiness> levelEventBusiness;
  Handle<LevelActionEventBusiness> levelActionEventBusiness;
  Handle<LootboxEventBusiness> lootboxEventBusiness;
  Handle<AvailableCurrencyEventBusiness> availableCurrencyEventBusiness;
  Handle<ShopEventBusiness> shopEventBusiness;
  Handle<ShopItemEventBusiness> shopItemEventBusiness;
  Handle<SpacedLevelCompleteEventBusiness> spacedLevelCompleteEventBusiness;
  Handle<StageEventBusiness> stageEventBusiness;

  REFLECT(EventBusinessHandler, Component,
          FIELDS(levelEventBusiness, levelActionEventBusiness, lootboxEventBusiness, availableCurrencyEventBusiness,
                 shopEventBusiness, shopItemEventBusiness, spacedLevelCompleteEventBusiness, stageEventBusiness))
};

}  // namespace Trevanik::Kestrum::EventHelpers

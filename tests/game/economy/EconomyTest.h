/*
 * Fixture for economy tests that play the whole game through scripted driver commands. Levels and
 * menu tabs are reached as a player would reach them, while cash and item levels are read and
 * changed through the game's own event channels. Rewarded videos never play: their requests are
 * collected, and the test ends each one itself. Start a level or relaunch before using any video,
 * since those steps take over the channels.
 */
#pragma once

#include "framework/currency/Currency.h"
#include "framework/items/ItemSO.h"
#include "game/Game.h"
#include "tests/driver/Widgets.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {

/// The real game past its tutorials, with the rewarded videos' outcomes in the test's hands.
class EconomyTest : public GameTest {
 protected:
  struct VideoRequest {
    Action finish;
    Action abandon;
    std::string placement;
  };

  /// Interstitials are kept out too.
  void TakeOverVideos() {
    GetAsset<StringEventChannelSO>("triggerInterstitial").onRaiseEvent.Clear();
    auto& requests = GetAsset<MultipleActionStringEventChannelSO>("onRewardedRequested").onRaiseEvent;
    requests.Clear();
    // Requests queue in the order they were made, and nothing happens until a test calls finish or
    // abandon on one.
    requests.Add(this, [this](Action finish, Action abandon, const std::string& placement) {
      videos.push_back({finish, abandon, placement});
    });
  }
  void StartLevel(int index) {
    Drive(fmt::format("level {}\nwait 1", index));
    TakeOverVideos();
  }
  void OpenMenu(std::string_view tab) {
    Drive("raise onMainMenuLoad\nuntil onMainMenuReady\nwait 3");
    Tap(tab);
  }
  void RelaunchInto(std::string_view tab) {
    Drive("kill\nadvance\nwait 1");
    TakeOverVideos();
    OpenMenu(tab);
  }
  /// Waits for the widget, and for what the tap sets off to settle.
  void Tap(std::string_view widget) {
    // The predicate does the tapping, so once it succeeds the widget has already been pressed.
    if (!RunUntil([&] { return Driving::TryTap(driver, std::string(widget)); }, 15))
      Drive(fmt::format("tap {}", widget));
    RunFor(0.4);
  }
  bool IsShown(std::string_view path) { return FindObject(path).IsActiveInHierarchy(); }

  int Cash() {
    return GetAsset<CurrencyValueReturnEventChannelSO>("onPlayerCurrencyValueRequested").RaiseEvent(&CashType());
  }
  void Give(int amount) {
    GetAsset<CurrencyValueEventChannelSO>("onAddToPlayerCurrency").RaiseEvent(&CashType(), amount);
  }
  int LevelOf(std::string_view item) {
    return GetAsset<IntReturnItemEventChannelSO>("onItemLevelRequested").RaiseEvent(&GetAsset<ItemSO>(item));
  }

  // Not emptied by a relaunch, so indexes keep counting through a whole test.
  std::vector<VideoRequest> videos;

 private:
  CurrencyTypeSO& CashType() { return GetAsset<CurrencyTypeSO>("cash"); }
};

}  // namespace Trevanik::Kestrum

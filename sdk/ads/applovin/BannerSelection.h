#pragma once

#include "sdk/ads/applovin/ViewUnits.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

/// Several banners loaded side by side, of which the one that pays best is shown, but not for too long at a stretch.
/// It passes on the events of all of them, and reports the state of the selected one.
class MultipleBannerAd : public IAdPartialScreen, public LoadGate {
 public:
  /// The existing units come first, and must outlive it.
  MultipleBannerAd(const std::vector<std::string>& adUnitIds, const std::vector<UnitBannerAd*>& existing);

  bool Enabled() const override { return _selected != nullptr; }
  bool IsLoaded() const override { return _selected && _selected->unit->IsLoaded(); }
  bool IsLoading() const override { return _selected && _selected->unit->IsLoading(); }
  bool IsShowing() const override { return _selected && _selected->unit->IsShowing(); }
  bool IsDestroyed() const override { return _selected && _selected->unit->IsDestroyed(); }

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;
  void Dispose();

 private:
  struct Entry {
    double SecondsSinceShown() const;

    UnitBannerAd* unit;
    DateTime lastShown;  ///< Local time.
  };

  Routine SelectBannerRoutine();
  void SelectAdByRevenue();
  void LogBanners(const std::vector<Entry*>& ranking) const;
  Entry& LongestUnshown();
  void SwitchTo(Entry& next);
  void ShowEntry(Entry& entry);

  std::vector<std::unique_ptr<UnitBannerAd>> _ownUnits;
  std::vector<Entry> _bannerList;  ///< Its order breaks every tie.
  Entry* _selected = nullptr;      ///< Null only when there are no units.
  std::string _currentAdTag;
  bool _isInitialized = false;
  Subscriptions _forwarding;
};

/// The banner as the service hands it out. It may open with a fast banner, and hold the other formats' loads back until
/// that shows or times out; the default or the multi-unit banner then takes over as soon as it has loaded.
class BusinessBannerAd : public IAdPartialScreen, public LoadGate {
 public:
  BusinessBannerAd();

  bool Enabled() const override { return _current->Enabled(); }
  bool IsLoaded() const override { return _current->IsLoaded(); }
  bool IsLoading() const override { return _current->IsLoading(); }
  bool IsShowing() const override { return _current->IsShowing(); }
  bool IsDestroyed() const override { return _current->IsDestroyed(); }

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;

 private:
  void LoadFastBanner();
  void OnFastBannerTimeout();
  void OnContinueAfterFastBanner();
  void EndFastPhase();
  void TakeOver(IAdPartialScreen& next, bool& hasTakenOver, const std::string& name);

  UnitBannerAd _fastBanner;
  MultipleBannerAd _multiBanner;
  Applovin::BannerAd _defaultBanner;
  IAdPartialScreen* _current = nullptr;
  std::string _adTag;
  bool _isInFastPhase = false;
  bool _isTimeoutArmed = false;
  bool _defaultBannerLoaded = false;
  bool _mutlipleBannerLoaded = false;
  Subscriptions _forwarding;
  Subscriptions _awaitedTakeover;
};

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin

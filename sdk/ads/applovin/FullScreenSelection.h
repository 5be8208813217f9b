#pragma once

#include "sdk/ads/applovin/FullScreenUnits.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

/// Several units of one format behind one ad. Each show goes to the loaded unit that pays best, but for a unit that has
/// held the lead too long.
class MultiFullScreenAd : public IAdFullScreen, public LoadGate {
 public:
  bool Enabled() const override { return Any(&IAd::Enabled); }
  bool IsLoaded() const override { return Any(&IAd::IsLoaded); }
  bool IsLoading() const override { return Any(&IAd::IsLoading); }
  bool IsShowing() const override { return Any(&IAd::IsShowing); }

  /// Loads the first unit, blocked or not; the others follow once it has an ad.
  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;

  /// The selected unit's id.
  std::string ToString() const { return _selectedAd ? _selectedAd->AdUnitId() : ""; }

 protected:
  struct Traits;
  static const Traits kInterstitial, kRewardedVideo;

  MultiFullScreenAd(const Traits& traits, const std::vector<std::string>& adUnitIds);

 private:
  bool Any(bool (IAd::*state)() const) const;
  void FirstAdOnLoaded();
  void Select(FullScreenUnit& unit);
  void SelectAdByRevenue();
  void LogUnits() const;
  bool IsCandidate(const FullScreenUnit& unit) const;
  double Score(const FullScreenUnit& unit) const;

  const Traits& _traits;
  std::vector<std::unique_ptr<FullScreenUnit>> _adList;
  FullScreenUnit* _selectedAd = nullptr;  ///< Null only when there are no units.
  Subscriptions _forwarding;
};

/// Passes on the events of its selected unit only.
struct MultiInterstitialAd : MultiFullScreenAd {
  explicit MultiInterstitialAd(const std::vector<std::string>& ids) : MultiFullScreenAd(kInterstitial, ids) {}
};

/// Passes on the events of all its units.
struct MultiRewardedVideoAd : MultiFullScreenAd {
  explicit MultiRewardedVideoAd(const std::vector<std::string>& ids) : MultiFullScreenAd(kRewardedVideo, ids) {}
};

/// A full-screen format as the service hands it out: one unit or several, as the configuration says when it is made.
class BusinessFullScreenAd : public IAdFullScreen, public LoadGate {
 public:
  bool Enabled() const override { return _current->Enabled(); }
  bool IsLoaded() const override { return _current->IsLoaded(); }
  bool IsLoading() const override { return _current->IsLoading(); }
  bool IsShowing() const override { return _current->IsShowing(); }

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;

 protected:
  struct Traits;
  static const Traits kInterstitial, kRewardedVideo;

  BusinessFullScreenAd(const Traits& traits, std::unique_ptr<IAdFullScreen> current);

 private:
  void TraceRequest(const char* text) const;

  const Traits& _traits;
  const std::unique_ptr<IAdFullScreen> _current;
  Subscriptions _forwarding;
};

class BusinessInterstitialAd : public BusinessFullScreenAd {
 public:
  BusinessInterstitialAd();
  /// Interstitials are shown without a placement.
  void Show(const std::string& /*adTag*/) override { BusinessFullScreenAd::Show({}); }
};

class BusinessRewardedVideoAd : public BusinessFullScreenAd {
 public:
  BusinessRewardedVideoAd();
};

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin

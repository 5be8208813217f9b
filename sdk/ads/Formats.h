#pragma once

#include "engine/core/SavedWait.h"
#include "sdk/ads/Contracts.h"
#include "sdk/backends/Max.h"

// The five ad formats as the game sees them. Each stands in front of the mediation service's object of its format.
namespace OrvalleGames::ZorrinModule {

/// What all formats add to their service object: the enabled gate, load retries and the reporting.
template <class Contract>
class AdFacade : public Contract {
 public:
  bool Enabled() const override;
  bool IsLoaded() const override { return ServiceAd() && ServiceAd()->IsLoaded(); }
  bool IsLoading() const override { return ServiceAd() && ServiceAd()->IsLoading(); }
  bool IsShowing() const override { return ServiceAd() && ServiceAd()->IsShowing(); }

  /// A format that is not enabled at this moment stays deaf to its service object for the whole run.
  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;

  const AdFormat format;
  int RetryAttempt = 0;  ///< Failed loads since the last good one.

 protected:
  explicit AdFacade(AdFormat adFormat) : format(adFormat) {}

  /// Null until the service has one.
  Contract* ServiceAd() const;
  virtual void Connect(Contract& ad);
  virtual void OnLoaded();
  virtual void OnShown() { this->Shown.Raise(); }

  /// Logs "Banner is " and the state when `holds`, and gives `holds` back.
  bool Refuses(bool holds, std::string_view state) const;
  bool RefusesShow() const { return Refuses(!Enabled(), "disabled") || Refuses(IsShowing(), "already showing"); }

 private:
  void OnFailedToLoad();

  RoutineHandle _retry;
};

/// A format that covers the game.
class FullScreenAd : public AdFacade<IAdFullScreen> {
 public:
  bool WillHideBannerOnShown = false;  ///< The banner was showing when this ad last appeared.

 protected:
  using AdFacade::AdFacade;

  void Connect(IAdFullScreen& ad) override;
  void OnShown() override;
  virtual void OnFailedToShow() = 0;
  virtual void OnClosed(bool wasWatched) = 0;
  void RestoreBanner() const;
};

/// A full-screen format with a cool-down that outlasts the run.
class CappedAd : public FullScreenAd {
 public:
  /// UTC, on the calendar as waits read it; never further ahead than the longest cap that could have set it.
  DateTime NextShowTime() const { return _nextShowTime.End(); }
  /// Saved at once, as every change of it is.
  void SetNextShowTime(DateTime time) { _nextShowTime.Set(time); }
  /// Holds the next one back for `seconds` from now, unless it is held back for longer already.
  void HoldBackFor(int seconds);
  /// Where the next show time falls on the device's calendar.
  std::string NextShowTimeText() const;
  /// Seconds; negative once the time has passed.
  double Cooldown() const { return _nextShowTime.Left().TotalSeconds(); }
  bool IsCapped() const { return Cooldown() > 0; }

  /// Also for a format that is not enabled, which a rewarded video may still hold back.
  void Initialize() override;
  /// Those under which the store keeps each capped format's next show time.
  static std::vector<std::string> StoreKeys();

 protected:
  struct Rules;
  static const Rules kInterstitialRules;
  static const Rules kAppOpenRules;

  CappedAd(AdFormat adFormat, const Rules& rules);
  void OnFailedToShow() override;

 private:
  void Connect(IAdFullScreen& ad) override;
  void OnClosed(bool) override;
  void LogNextShowTime() const;

  const Rules& _rules;
  /// Its one holder; the store keeps it between runs.
  Engine::SavedWait _nextShowTime;
};

class InterstitialAd : public CappedAd {
 public:
  InterstitialAd() : CappedAd(AdFormat::Interstitial, kInterstitialRules) {}
  /// During the cool-down this fails, without asking the service.
  void Show(const std::string& adTag) override;
};

/// Its cool-down is for the caller to consult: Show does not.
class AppOpenAd : public CappedAd {
 public:
  AppOpenAd() : CappedAd(AdFormat::AppOpen, kAppOpenRules) {}

 private:
  void OnShown() override { Shown.Raise(); }
};

/// The one format that the no-ads item leaves alone.
class RewardedVideoAd : public FullScreenAd {
 public:
  RewardedVideoAd() : FullScreenAd(AdFormat::Rewarded) {}

  void Show(const std::string& adTag) override { Show({}, {}, adTag); }
  /// Check IsLoaded first. One of the callbacks runs, once, unless a later request replaces them.
  void Show(Action onSuccessCallback, Action onFailCallback, const std::string& adTag);

 private:
  void OnFailedToShow() override;
  void OnClosed(bool wasWatched) override;
  void EndRequest(bool wasWatched);
  void Reload();

  Action _onWatched;
  Action _onAborted;
};

/// A format that shares the screen with the game.
class PartialScreenAd : public AdFacade<IAdPartialScreen> {
 public:
  bool IsDestroyed() const override { return ServiceAd() && ServiceAd()->IsDestroyed(); }
  void Hide() override;
  /// Works also while the format is not enabled.
  void Destroy() override;

 protected:
  using AdFacade::AdFacade;

 private:
  void Connect(IAdPartialScreen& ad) override;
};

class BannerAd : public PartialScreenAd {
 public:
  BannerAd() : PartialScreenAd(AdFormat::Banner) {}

 private:
  void OnLoaded() override;
};

class MrecAd : public PartialScreenAd {
 public:
  MrecAd() : PartialScreenAd(AdFormat::Mrec) {}
};

extern template class AdFacade<IAdFullScreen>;
extern template class AdFacade<IAdPartialScreen>;

}  // namespace OrvalleGames::ZorrinModule

#pragma once

#include "sdk/backends/Backend.h"

namespace OrvalleGames::Backends {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Mrec };
ENUM_NAMES(AdFormat, Banner, Interstitial, Rewarded, AppOpen, Mrec);

/// "BANNER", "INTER", "REWARDED", "APPOPEN" or "MREC".
const char* FormatCode(AdFormat format);

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
ENUM_NAMES(ConsentDialogState, Unknown, Applies, DoesNotApply);

enum class AdViewPosition { BottomCenter, Centered };
ENUM_NAMES(AdViewPosition, BottomCenter, Centered);

struct MaxConfiguration {
  bool isSuccessful = false;
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
  std::string countryCode;
};

struct MaxAdInfo {
  std::string adUnitId;
  std::string format;  ///< A FormatCode.
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeId;
  double revenue = 0;  ///< US dollars for one impression.
  int64_t latencyMs = 0;
};

/// What the SDK says of one ad unit.
struct MaxCallback {
  /// A full-screen ad goes Displayed, RevenuePaid, [Clicked], [ReceivedReward], Hidden; or else FailedToDisplay.
  enum class Kind {
    Loaded,
    LoadFailed,
    Displayed,
    FailedToDisplay,
    Clicked,
    RevenuePaid,
    ReceivedReward,
    Hidden,
    Expanded,
    Collapsed,
  };

  bool IsFailure() const { return kind == Kind::LoadFailed || kind == Kind::FailedToDisplay; }
  /// The error, the reward or else the ad, for a log.
  std::string Details() const;

  Kind kind = Kind::Loaded;
  MaxAdInfo ad;  ///< In a failure, only the unit's id is known.
  int errorCode = 0;
  std::string errorText;
  std::string rewardLabel;
  int rewardAmount = 0;
};
ENUM_NAMES(MaxCallback::Kind, Loaded, LoadFailed, Displayed, FailedToDisplay, Clicked, RevenuePaid, ReceivedReward,
           Hidden, Expanded, Collapsed);

/// Hears the callbacks of every unit of a format, on any thread.
class IMaxListener {
 public:
  virtual ~IMaxListener() = default;
  virtual void OnSdkCallback(const MaxCallback& callback) = 0;
};

/// Ad mediation. Every call is made on the main thread.
class IMax {
 public:
  virtual ~IMax() = default;

  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual MaxConfiguration Configuration() const = 0;

  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void SetHasUserConsent(bool consents) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void Subscribe(AdFormat format, IMaxListener& listener) = 0;
  virtual void Unsubscribe(AdFormat format, IMaxListener& listener) = 0;

  virtual void LoadFullScreen(AdFormat format, const std::string& id) = 0;
  /// False again from the show onward.
  virtual bool IsReady(AdFormat format, const std::string& id) const = 0;
  /// For a unit that is not ready, no callback follows.
  virtual void ShowFullScreen(AdFormat format, const std::string& id, const std::string& placement,
                              const std::string& customData) = 0;

  /// The view starts hidden, loads at once and refreshes by itself. It replaces any other with that id.
  virtual void CreateView(AdFormat format, const std::string& id, AdViewPosition position) = 0;
  virtual void SetViewExtraParameter(AdFormat format, const std::string& id, const std::string& key,
                                     const std::string& value) = 0;
  virtual void SetViewBackgroundColor(AdFormat format, const std::string& id, Color color) = 0;
  virtual void SetViewCustomData(AdFormat format, const std::string& id, const std::string& customData) = 0;
  virtual void SetViewPlacement(AdFormat format, const std::string& id, const std::string& placement) = 0;
  virtual void ShowView(AdFormat format, const std::string& id) = 0;
  virtual void HideView(AdFormat format, const std::string& id) = 0;
  virtual void DestroyView(AdFormat format, const std::string& id) = 0;

  /// The answer to InitializeSdk, on the main thread.
  Event<const MaxConfiguration&> onSdkInitialized;
};

}  // namespace OrvalleGames::Backends

#pragma once

#include "sdk/backends/Backend.h"

// The small SDKs. All of them answer on the main thread.
namespace OrvalleGames::Backends {

enum class OnlineServicesState { Uninitialized, Initializing, Initialized };
ENUM_NAMES(OnlineServicesState, Uninitialized, Initializing, Initialized);

class IOnlineServices {
 public:
  virtual ~IOnlineServices() = default;

  /// May throw. State() tells how it went.
  virtual void Initialize(const std::string& environment, Action onDone) = 0;
  virtual OnlineServicesState State() const = 0;
  virtual void SetExternalUserId(const std::string& id) = 0;
};

/// The social SDK, which only hears that the application was opened.
class IFacebook {
 public:
  virtual ~IFacebook() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(Action onDone) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
ENUM_NAMES(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// The store's in-app review, which decides for itself whether it shows anything.
class IReviewFlow {
 public:
  virtual ~IReviewFlow() = default;

  virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, const std::string& info)> onDone) = 0;
  virtual void LaunchReviewFlow(const std::string& info, std::function<void(ReviewErrorCode)> onDone) = 0;
};

}  // namespace OrvalleGames::Backends

/*
 * Gives the analytics module its concrete back ends. The Firebase and Admost classes each have a
 * field for the result callback that Initialize receives, while the null classes do no start-up
 * work and answer with a result fixed in their constructor. Thessik::StartServices calls
 * Initialize and then WhenReady on each registered back end, so the null classes fit the same path
 * as the real ones. Events sent to a null class end in a logged warning.
 */
#pragma once

#include "sdk/core/Singleton.h"
#include "sdk/services/analytics/Thessik.h"

namespace OrvalleGames::ThessikModule {

/// Sends events to Firebase, with the parameters that are numbers or texts.
class FirebaseAnalyticsService : public Service<FirebaseAnalyticsService, Thessik>, public IFirebaseAnalyticsService {
 public:
  using Startable::Initialize;
  void SendCustom(const std::string& eventName, const EventParameters& parameters = {}) override;
  void SendAdImpression(double revenue, const std::string& networkName, const std::string& adUnitId,
                        const std::string& adFormat, const std::string& sdkSource, const std::string& currency,
                        const EventParameters& extraParameters = {}) override;

 private:
  void Initialize(ResultCallback setResult) override;
  InitializationResult SetUpSdk();
  void OnTimeout();
  void LogEvent(const char* sender, const std::string& name, const EventParameters& parameters);
  /// None for a kind that cannot be sent.
  Value Convert(const std::string& name, const ParameterValue& value);

  ResultCallback _setResult;
};

/// Takes part in the start-up for Admost, and sends nothing.
class AdmostAnalyticsService : public Service<AdmostAnalyticsService, Thessik>, public IAdmostAnalyticsService {
 public:
  using Startable::Initialize;
  void SendCustom(const std::string& eventName, const EventParameters& parameters = {}) override;

 private:
  void Initialize(ResultCallback setResult) override;
  void OnTimeout();

  ResultCallback _setResult;
};

/// Holds the place of a back end that is not part of the program.
class NullAnalyticsService : public IAnalyticsService {
 public:
  void Initialize() override {}
  // Stays false even when the fixed result is Initialized, so ask WhenReady or WhenInitialized for
  // the outcome.
  bool Ready() const override { return false; }
  // Answers inside the call, so StartServices counts this back end before its loop moves on.
  void WhenReady(ResultCallback callback) override { callback(_result); }
  // With any result but Initialized the callback is dropped, not queued, as the result does not
  // change after construction.
  void WhenInitialized(Action callback, std::string /*methodName*/) override {
    if (_result == InitializationResult::Initialized) callback();
  }
  void SendCustom(const std::string&, const EventParameters& = {}) override { GetLogger(*this).Warning(_warning); }

 protected:
  NullAnalyticsService(InitializationResult result, const char* warning) : _result(result), _warning(warning) {}

 private:
  InitializationResult _result;
  // Not copied, so the text must outlive the service, as the string literals below do.
  const char* _warning;
};

struct NullEngineAnalyticsService : NullAnalyticsService, Singleton<NullEngineAnalyticsService> {
  NullEngineAnalyticsService()
      : NullAnalyticsService(InitializationResult::Initialized,
                             "You are using engine analytics service without importing it! Is this intentional?") {}
};

// Its fixed failure means that WhenInitialized callbacks do not run, though the module still
// counts its answer.
struct NullGameAnalyticsService : NullAnalyticsService, Singleton<NullGameAnalyticsService> {
  NullGameAnalyticsService()
      : NullAnalyticsService(InitializationResult::FailedToInitialize,
                             "You are using game analytics service without importing it! Is this intentional?") {}
};

}  // namespace OrvalleGames::ThessikModule

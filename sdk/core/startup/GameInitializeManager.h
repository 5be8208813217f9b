#pragma once

#include "sdk/core/Singleton.h"
#include "sdk/services/analytics/Thessik.h"

namespace OrvalleGames::GameUtilities {

/// Brings the publisher's modules up, one after the other and whatever their results, while the game scene loads
/// behind them. It lets that scene in once the ad module has reported.
class GameInitializeManager : public AsyncSingletonBehaviour<GameInitializeManager> {
 public:
  using AsyncSingletonBehaviour::Initialize;

  /// The steps that report, and one for the scene.
  static constexpr int TotalSteps = 11;

  Event<> InitializationStarted;
  /// Every step has reported, and the scene is ready.
  Event<> InitializationFinished;
  /// From 0 to 1.
  Event<float> InitializationProgressChanged;
  /// This run's version is newer than the last one's.
  bool GameUpdated = false;

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  void Initialize(ResultCallback setResult) override;

  void StartPlayerData();
  void StartConsent();
  void StartRemoteConfiguration();
  void StartServices();
  void LoadGame();
  /// Starts a module, and on its result records the step and goes on.
  void StartStep(Startable& module, Action next = {});
  void CountStep(const std::string& name, InitializationResult result, double seconds);
  void AddStatsToInitializationDataList(const std::string& moduleName, InitializationResult result, double seconds);
  void AnnounceProgress() const;

  Routine LoadScene();
  void SendInitializationAnalytics() const;
  void CheckIfNewVersionInstalled();
  void CheckAdIdAndOpenDebugMenu();
  void OnAdId(const std::string& id);
  void InitializeFacebook();
  Logger& logger() const;

  ResultCallback _setResult;
  std::shared_ptr<SceneLoad> _loadingSceneOperation;
  ThessikModule::EventParameters _initializationDataList;
  DateTime _totalInitializationStartTime;
  int _initializationProgress = 0;
  float _sceneLoadingProgress = 0;

  REFLECT(GameInitializeManager, Component, FIELDS(GameUpdated),
          PROPERTIES(InitializationStarted, InitializationFinished, InitializationProgressChanged, IsReady))
};

}  // namespace OrvalleGames::GameUtilities

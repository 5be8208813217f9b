#pragma once

#include "sdk/core/Config.h"
#include "sdk/core/Initialization.h"

namespace OrvalleGames::Drimble {

/// A module, service or bridge as its users see it. Interfaces derive from it virtually.
class IStartable : public IAsyncInitialize {
 public:
  virtual void Initialize() = 0;
  /// True after a successful start.
  virtual bool Ready() const = 0;
  /// Calls back once, at the first success. With a method name, the wait is logged.
  virtual void WhenInitialized(Action callback, std::string methodName = {}) = 0;
};

/// The guarded, one-shot start-up that modules, services and bridges share. A subclass overrides
/// `Initialize(setResult)`, and so needs `using Startable::Initialize;` to keep the other one visible.
class Startable : public Listener, public virtual IStartable {
 public:
  void Initialize() override;
  bool Ready() const override { return _state.Is(InitializationResult::Initialized); }
  void WhenReady(ResultCallback callback) override { _state.WhenReady(std::move(callback)); }
  void WhenInitialized(Action callback, std::string methodName = {}) override;

  Subject<InitializationResult>& State() { return _state.result; }
  /// Seconds that the last attempt took.
  double InitializationDuration() const { return (_endTime - _startTime).TotalSeconds(); }
  std::string TypeName() const { return ShortName(typeid(*this)); }
  /// Its flags are fixed at first use.
  Logger& logger();

  bool LateInitialized = false;  ///< Set when it starts again after having been offline.

 protected:
  /// Its own start-up. Only the first result counts.
  virtual void Initialize(ResultCallback setResult) = 0;

  /// Logs the reason, reports failure and answers false when the start-up may not go ahead.
  virtual bool PassGates() { return true; }
  virtual LogFlags InitialLogFlags() const { return LogFlags::All; }
  virtual void LogResult(InitializationResult result) = 0;

  /// A gate: offline, it fails this attempt and arranges another.
  bool RequireInternet();
  bool Refuse(std::string_view reason);
  /// Waits for another's first result, whichever it is, with a warning when it is not ready.
  void WaitFor(Startable& dependency, Action next);
  const char* LatePrefix() const { return LateInitialized ? "Late" : ""; }
  /// Bounds the wait for this attempt's result to `seconds` of real time: without one by then, it reports failure, and
  /// a result that comes later counts as a late start.
  void LimitWait(float seconds);
  /// Takes the next result after a failure as a late start, so that those who wait for success still hear of it.
  void AcceptLateResult() { _acceptsLateResult = true; }

 private:
  void Report(InitializationResult result);
  void RetryWhenOnline();
  void OnWaitTimedOut();

  InitializationState _state;
  bool _initializing = false;
  bool _acceptsLateResult = false;
  float _waitLimit = 0;  ///< Seconds; zero while no limit is running.
  std::optional<Logger> _logger;
  DateTime _startTime;
  DateTime _endTime;

  REFLECT_ROOT(Startable, PROPERTIES(Ready, LateInitialized, InitializationDuration))
};

/// The part of a module that does not depend on its type.
class ModuleBase : public Startable {
 public:
  virtual ModuleConfig* GetConfig() const = 0;

 protected:
  /// Has the module's page of the debug panel built. The logger is left to its first use, so that its flags can be
  /// the cached or fetched ones.
  template <class Debugger>
  void InitializeDebugger() {
    PerRun<Debugger>().Initialize(*this);
  }
  /// Starts the module if its configuration says that it starts itself.
  void AutoInitialize();

 private:
  bool PassGates() override;
  LogFlags InitialLogFlags() const override;
  void LogResult(InitializationResult result) override;
};

/// A publisher module: one instance, a configuration, and a start-up behind gates. By convention its static `Inject()`
/// registers it when the program loads.
template <class TModule, class TModuleConfig>
class Module : public ModuleBase {
 public:
  static TModule& Instance() { return PerRun<TModule>(); }
  /// Null while the asset is missing.
  static TModuleConfig* Config() {
    Module& self = Instance();
    if (!self._config) self._config = OVUtility::LoadConfig<TModuleConfig>();
    return self._config;
  }

  ModuleConfig* GetConfig() const override { return Config(); }

 private:
  TModuleConfig* _config = nullptr;
};

/// A back end that a module starts and drives. It has no gates, and logs by its module's flags.
template <class TService, class TModule>
class Service : public Startable {
 public:
  static TService& Instance() { return PerRun<TService>(); }

  /// Hands the service to its module, under its type's name where the module asks for one.
  virtual void RegisterToModule() {
    TService& self = static_cast<TService&>(*this);
    if constexpr (requires { TModule::RegisterService(TypeName(), self); }) {
      TModule::RegisterService(TypeName(), self);
    } else {
      TModule::RegisterService(self);
    }
  }

 private:
  LogFlags InitialLogFlags() const override { return TModule::Config() ? TModule::Config()->logFlags : LogFlags::All; }
  void LogResult(InitializationResult result) override {
    logger().Info("Status: {0}. It took {1} seconds.", NameOf(result), InitializationDuration());
  }
};

/// Starts an outside SDK that several modules rely on. It needs the internet.
template <class TSDKBridge>
class SDKBridge : public Startable {
 public:
  static TSDKBridge& Instance() { return PerRun<TSDKBridge>(); }

 private:
  bool PassGates() override { return RequireInternet(); }
  void LogResult(InitializationResult result) override {
    logger().Info("{0}Initialization complete with result: {1}", LatePrefix(), NameOf(result));
  }
};

}  // namespace OrvalleGames::Drimble

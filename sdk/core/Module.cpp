#include "sdk/core/Module.h"

#include "platform/Device.h"
#include "sdk/core/Managers.h"

namespace OrvalleGames::Drimble {

void Startable::Initialize() {
  if (_state.isCompleted) return logger().Error("Already initialized!");
  if (_initializing) return logger().Error("Already initializing!");
  _initializing = true;
  _acceptsLateResult = false;
  _startTime = _endTime = TheDevice().UtcNow();
  if (!PassGates()) return;

  logger().Info(fmt::format("{}Initializing...", LatePrefix()));
  if (!Guarded(nullptr, [this] { Initialize(Bind(this, &Startable::Report)); })) {
    Report(InitializationResult::FailedToInitialize);
  }
}

void Startable::WhenInitialized(Action callback, std::string methodName) {
  if (Ready() || methodName.empty()) return _state.When(InitializationResult::Initialized, std::move(callback));

  logger().Warning(methodName + " will be invoked after successful initialization");
  _state.When(InitializationResult::Initialized, [this, callback = std::move(callback), methodName] {
    callback();
    logger().Info(methodName + " invoked after successful initialization");
  });
}

Logger& Startable::logger() {
  if (!_logger) _logger = Logger{.Flags = InitialLogFlags(), .Prefix = TypeName()};
  return *_logger;
}

bool Startable::RequireInternet() {
  if (InternetConnectionManager::IsOnline()) return true;
  Refuse("App is offline, will initialize again after being online.");
  Listen(InternetConnectionManager::NetworkReachabilityChanged(), &Startable::RetryWhenOnline);
  return false;
}

bool Startable::Refuse(std::string_view reason) {
  logger().Error(reason);
  Report(InitializationResult::FailedToInitialize);
  return false;
}

void Startable::WaitFor(Startable& dependency, Action next) {
  if (!dependency.Ready()) {
    logger().Warning(fmt::format("{0} is required for {1}. Will continue after {0} initialization",
                                 dependency.TypeName(), TypeName()));
  }
  dependency.WhenReady([next = std::move(next)](InitializationResult) { next(); });
}

void Startable::LimitWait(float seconds) {
  if (!(seconds > 0)) return;
  _waitLimit = seconds;
  TimeoutManager& timeouts = *TimeoutManager::Instance();
  timeouts.CreateContext(TypeName(), seconds);
  timeouts.StartListeningForTimeout(TypeName(), this, &Startable::OnWaitTimedOut);
}

void Startable::OnWaitTimedOut() {
  if (_state.isCompleted) return;
  logger().Error(fmt::format("Timeout: no result in {0} seconds. Going on without.", _waitLimit));
  AcceptLateResult();
  Report(InitializationResult::FailedToInitialize);
}

void Startable::Report(InitializationResult result) {
  if (_state.isCompleted) {
    if (!std::exchange(_acceptsLateResult, false)) return;
    _state.isCompleted = false;
    LateInitialized = true;
  }
  if (_waitLimit > 0) {
    _waitLimit = 0;
    TimeoutManager::Instance()->StopListeningForTimeout(TypeName(), this, &Startable::OnWaitTimedOut);
  }
  _initializing = false;
  _endTime = TheDevice().UtcNow();
  _state.Set(result);
  _state.Announce();
  LogResult(result);
}

void Startable::RetryWhenOnline() {
  if (!InternetConnectionManager::IsOnline()) return;
  Unlisten(InternetConnectionManager::NetworkReachabilityChanged(), &Startable::RetryWhenOnline);
  _state.isCompleted = false;
  LateInitialized = true;
  Initialize();
}

void ModuleBase::AutoInitialize() {
  if (!GetConfig() || !GetConfig()->AutoInitialize) return;
  logger().Info("Auto Initializing");
  Initialize();
}

bool ModuleBase::PassGates() {
  const ModuleConfig* config = GetConfig();
  if (!config) return Refuse("Config is not found!");
  if (!config->Enabled) return Refuse(TypeName() + " is not enabled!");
  return !config->InternetRequired() || RequireInternet();
}

LogFlags ModuleBase::InitialLogFlags() const { return GetConfig() ? GetConfig()->logFlags : LogFlags::All; }

void ModuleBase::LogResult(InitializationResult result) {
  logger().Info("{0}Initialization complete with result: {1}. It took {2} seconds.", LatePrefix(), NameOf(result),
                InitializationDuration());
}

}  // namespace OrvalleGames::Drimble

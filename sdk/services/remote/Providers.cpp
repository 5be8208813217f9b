/*
 * Connects two SDKs, Firebase and Admost, to the interface that Galvoy queries for values.
 * Firebase starts as a chain, from settings through defaults and fetch to activation, in which
 * RunStep begins each operation and its completion callback leads to the next. Two flags decide
 * whether its GetValue asks the SDK or falls back on Galvoy's defaults. Admost only waits for its
 * bridge, and passes the default along with each query. Both listen for the initialization timeout
 * while they start.
 */
#include "sdk/services/remote/Providers.h"

#include "sdk/backends/Admost.h"
#include "sdk/backends/Firebase.h"
#include "sdk/core/Managers.h"
#include "sdk/core/startup/Bridges.h"

namespace OrvalleGames::GalvoyModule {
namespace {

using Kind = Value::Kind;
using Self = FirebaseRemoteConfigService;
constexpr const char* kContext = TimeoutManager::InitializationContext;

Value DefaultOf(const std::string& key, const Startable& asker) {
  // The defaults are stored by cache id, which is the same as the remote key for a setting that
  // has one. An unknown key is logged and gives a none value.
  const Value* value = Galvoy::Instance().DefaultRemoteVariables.Find(key);
  if (!value) GetLogger(asker).Error(key + " isn't in defaultValues dictionary. Returning\"default\"...");
  return value ? *value : Value();
}

/// The SDKs have only the wide kinds. Throws when the number does not fit.
Value Narrowed(Kind type, int64_t number) { return type == Kind::Int32 ? Value(Value(number).AsInt()) : number; }

Value Narrowed(Kind type, double number) {
  if (type == Kind::Double) return number;
  // The negated comparison also refuses NaN, which compares false with everything. 1e39 throws,
  // while 1e38 fits a float.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw ValueError("the number is out of range");
  return static_cast<float>(number);
}

}  // namespace

Value FirebaseRemoteConfigService::GetValue(Kind type, const std::string& key) {
  // The SDK is not asked before its defaults are set, nor after an abort, even if the defaults did
  // get through.
  if (!_firebaseDefaultConfigReady || _abortActivation) return DefaultOf(key, *this);
  const IFirebase& sdk = Backend<IFirebase>();
  if (type == Kind::Bool) return sdk.GetBool(key);
  if (type == Kind::Int32 || type == Kind::Int64) return Narrowed(type, sdk.GetLong(key));
  if (type == Kind::Float || type == Kind::Double) return Narrowed(type, sdk.GetDouble(key));
  // Other kinds are read as text, which includes JSON settings.
  return sdk.GetString(key);
}

void FirebaseRemoteConfigService::Initialize(ResultCallback setResult) {
  _setResult = std::move(setResult);
  _config = OVUtility::LoadConfig<FirebaseRemoteConfigServiceConfig>();
  // Listening begins before the wait for the bridge, so a bridge that stays silent can still end
  // in OnTimeout.
  TimeoutManager::Instance()->StartListeningForTimeout(kContext, this, &Self::OnTimeout);
  FirebaseBridge::OVFirebaseBridge::Instance().WhenReady([this](InitializationResult result) {
    if (result != InitializationResult::Initialized) return AbortInitialization("Firebase is failed to initialize");
    if (!_config) return AbortInitialization("Error occured while ConfigureFirebase");
    SetConfigSettings();
  });
}

void FirebaseRemoteConfigService::SetConfigSettings() {
  constexpr int64_t kMinimumFetchIntervalMs = 42;
  logger().Debug("Set config settings");
  const auto start = [this](Done done) {
    Backend<IFirebase>().SetConfigSettings(_config->fetchTimeout, kMinimumFetchIntervalMs, done);
  };
  RunStep("SetConfigSettings", start, Bind(this, &Self::SetDefaults));
}

void FirebaseRemoteConfigService::SetDefaults() {
  logger().Debug("Set defaults");
  const auto start = [](Done done) {
    // Galvoy prepares all its settings before it starts a provider, so the SDK gets the complete
    // set here.
    Backend<IFirebase>().SetDefaults(Galvoy::Instance().DefaultRemoteVariables, done);
  };
  RunStep("SetDefaults", start, [this] {
    // This also runs when the step has failed; _abortActivation is then what keeps GetValue on
    // Galvoy's defaults.
    _firebaseDefaultConfigReady = true;
    Fetch();
  });
}

void FirebaseRemoteConfigService::Fetch() {
  logger().Debug("Fetch configurations");
  const auto start = [this](Done done) { Backend<IFirebase>().Fetch(_config->fetchCacheDuration, done); };
  RunStep("Fetch", start, Bind(this, &Self::Activate));
}

void FirebaseRemoteConfigService::Activate() {
  logger().Debug("Activate configurations");
  // The chain gets here even after a failed fetch or a timeout, so this check is what keeps the
  // SDK from activating.
  if (_abortActivation) return Finish();
  const auto start = [](Done done) { Backend<IFirebase>().Activate(done); };
  RunStep("ActivateFirebase", start, Bind(this, &Self::Finish));
}

void FirebaseRemoteConfigService::Finish() {
  logger().Info("Initialization complete...");
  TimeoutManager::Instance()->StopListeningForTimeout(kContext, this, &Self::OnTimeout);
  _setResult(InitializationResult::Initialized);
}

void FirebaseRemoteConfigService::RunStep(std::string name, const std::function<void(Done)>& start, Action next) {
  // The name and the next step are moved into the callback, because the SDK may answer after this
  // method has returned.
  const Done done = [this, name = std::move(name), next = std::move(next)](const std::string& error) {
    // An empty text means success. An error aborts the initialization, yet the next step still
    // runs, so a step that must not follow a failure has to check _abortActivation itself.
    if (!error.empty()) {
      Log::Write(Log::Level::Error, error);
      AbortInitialization("Error occured while " + name);
    }
    next();
  };
  // A throw while starting is turned into an error answer, so the chain does not stall when the
  // SDK could not take the callback.
  try {
    start(done);
  } catch (const std::exception& error) {
    done(error.what());
  }
}

void FirebaseRemoteConfigService::AbortInitialization(std::string_view message) {
  TimeoutManager::Instance()->StopListeningForTimeout(kContext, this, &Self::OnTimeout);
  // Set before the result is reported, because that report may make Galvoy read values at once,
  // and GetValue must then serve the defaults.
  _abortActivation = true;
  logger().Error(message);
  _setResult(InitializationResult::FailedToInitialize);
}

Value AdmostRemoteConfigService::GetValue(Kind type, const std::string& key) {
  // Each SDK query takes a fallback, so the default is looked up first. A key without one returns
  // none and the SDK is not asked.
  const Value fallback = DefaultOf(key, *this);
  if (fallback.IsNone()) return {};
  const IAdmost& sdk = Backend<IAdmost>();
  if (type == Kind::Bool) return sdk.GetBool(key, fallback.AsBool());
  if (type == Kind::Int32 || type == Kind::Int64) return Narrowed(type, sdk.GetLong(key, fallback.AsInt64()));
  if (type == Kind::Float || type == Kind::Double) return Narrowed(type, sdk.GetDouble(key, fallback.AsDouble()));
  return sdk.GetString(key, fallback.AsString());
}

void AdmostRemoteConfigService::Initialize(ResultCallback setResult) {
  _setResult = std::move(setResult);
  TimeoutManager::Instance()->StartListeningForTimeout(kContext, this, &AdmostRemoteConfigService::OnTimeout);
  AdmostBridge::OVAdmostBridge::Instance().WhenReady([this](InitializationResult result) {
    // The listener is removed before the result goes out, so the timeout cannot report a failure
    // after the bridge has answered.
    TimeoutManager::Instance()->StopListeningForTimeout(kContext, this, &AdmostRemoteConfigService::OnTimeout);
    _setResult(result);
  });
}

void AdmostRemoteConfigService::OnTimeout() {
  logger().Error("Timeout");
  _setResult(InitializationResult::FailedToInitialize);
}

}  // namespace OrvalleGames::GalvoyModule

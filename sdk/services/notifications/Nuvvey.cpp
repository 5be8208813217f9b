/*
 * Starts local notifications once permission is settled, and turns a clicked notification into
 * analytics events. Start creates the platform object, which reports arrivals and openings back to
 * the module through two callbacks. A click is passed to the listeners first, and its data is then
 * read as JSON and sent to the Adjust and Firebase back ends. The list of scheduled notifications
 * is loaded from the store on first use and shared by reference, so a change to it lasts only
 * after SaveNotifications.
 */
#include "sdk/services/notifications/Nuvvey.h"

#include "engine/content/Reader.h"
#include "engine/core/Text.h"
#include "engine/serialization/Json.h"
#include "platform/Device.h"
#include "sdk/backends/Notifications.h"
#include "sdk/core/Managers.h"
#include "sdk/core/ModuleDebugger.h"
#include "sdk/core/startup/PlayerData.h"
#include "sdk/core/store/StoredEntry.h"
#include "sdk/services/analytics/Thessik.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::NuvveyModule {
namespace {

using GalvoyModule::Galvoy;
using namespace ThessikModule;

constexpr const char* kScheduledKey = "ScheduledNotifications";

/// Registers the program's channel, and reports the notifications that arrive or open the program.
class AndroidNotificationPlatform final : public INotificationPlatform, public Listener {
 public:
  using Callback = std::function<void(int id, const std::string& data)>;

  AndroidNotificationPlatform(Callback clicked, Callback received) : _clicked(std::move(clicked)) {
    PauseStateManager::Paused().Subscribe(this, [this](bool init, bool /*paused*/) {
      // The call marked init is skipped because the constructor makes its own check below. Pausing
      // and resuming both lead here, and CheckLastNotification filters out the repeats.
      if (!init) CheckLastNotification();
    });
    Listen(_service.onReceived, [received](const NotificationIntent& intent) { received(intent.id, intent.data); });

    const Platform::DeviceInfo& info = TheDevice().info;
    _service.RegisterChannel({.id = info.identifier + "_notifications",
                              .name = info.productName + " Notification Channel",
                              .description = "Application local notifications"});
    _service.Initialize();
    // Catches a notification that opened the program. The click callback can thus run inside this
    // constructor, before Nuvvey::_platform is assigned, so the handler must not use that field.
    CheckLastNotification();
  }

  // The stored list is emptied along with the system's schedule; otherwise the next start would
  // load notifications that no longer exist.
  void CancelAllScheduledNotifications() override {
    _service.CancelAllScheduled();
    Nuvvey::ScheduledNotifications().clear();
    Nuvvey::SaveNotifications();
  }

  bool ValidateNotification(const Notification& notification) override { return _service.IsScheduled(notification.Id); }

 private:
  void CheckLastNotification() {
    const std::optional<NotificationIntent> opening = _service.LastOpening();
    // An opening equal to the last one seen is not reported again, so a click is not counted anew
    // at each pause or resume.
    if (opening && std::exchange(_reported, opening) != opening) _clicked(opening->id, opening->data);
  }

  INotificationService& _service = Backend<INotificationService>();
  Callback _clicked;
  std::optional<NotificationIntent> _reported;
};

class NuvveyDebugger : public ModuleDebugger {
  void InitializeOptionalParameters() override {
    AddOptionalButton("LogScheduledNotifications", [] {
      Logger& logger = Nuvvey::Instance().logger();
      logger.Debug("Scheduled Notifications Count: {0}", Nuvvey::ScheduledNotifications().size());
      for (const Notification& each : Nuvvey::ScheduledNotifications()) logger.Debug(each.ToString());
    });
    AddOptionalButton("ValidateNotifications", [] {
      for (const Notification& each : Nuvvey::ScheduledNotifications()) {
        Nuvvey::Instance().logger().Debug("{0}: {1}", each.Id, BoolText(Nuvvey::ValidateNotification(each)));
      }
    });
    AddOptionalButton("CancelAllScheduledNotifications", Nuvvey::CancelAllScheduledNotifications);
  }
};

/// "1:02:03:04.0000000", days first.
std::string SpanText(std::optional<TimeSpan> span) {
  if (!span) return {};
  // Every part goes through abs and the sign is written once in front; otherwise a negative span
  // would repeat the minus in its parts.
  return fmt::format("{}{}:{:02}:{:02}:{:02}.{:07}", span->ticks < 0 ? "-" : "", std::abs(span->Days()),
                     std::abs(span->Hours()), std::abs(span->Minutes()), std::abs(span->Seconds()),
                     std::abs(span->ticks % TimeSpan::kTicksPerSecond));
}

// Both integer widths become int64_t. Null, lists and maps end as the empty kind, which each back
// end treats in its own way.
ParameterValue ParameterOf(const Value& json) {
  if (json.If<bool>()) return json.AsBool();
  if (json.If<int32_t>() || json.If<int64_t>()) return json.AsInt64();
  if (json.If<double>()) return json.AsDouble();
  if (json.If<std::string>()) return json.AsString();
  return {};
}

template <class TService>
void SendTo(const std::string& name, const EventParameters& parameters) {
  TService* service = Thessik::Service<TService>();
  // Throwing ends the whole SendEvent call: without an Adjust back end, an event from the table
  // does not reach Firebase either. OnNotificationClicked catches and logs it.
  if (!service) throw std::runtime_error("there is no " + ShortName(typeid(TService)));
  service->SendCustom(name, parameters);
}

}  // namespace

std::vector<RemoteSettingAttribute> NuvveyConfig::RemoteSettings() const {
  return {
      {"notificationsEnabled", &Enabled, true},
      {"notificationsLogFlags", &logFlags, true},
      {"notificationTimeRangeStart", &timeRangeStart, true},
      {"notificationTimeRangeEnd", &timeRangeEnd, true},
  };
}

std::string Notification::ToString() const {
  return fmt::format(
      "ID: {}\nTitle: {}\nSubtitle: {}\nBody: {}\nSmallIcon: {}\nLargeIcon: {}\nShowInForeground: {}\n"
      "DeliveryDate: {}\nRepeatInterval: {}\nDeliveryInterval: {}\nExtraData: {}",
      Id, Title, Subtitle, Body, SmallIcon, LargeIcon, BoolText(ShowInForeground),
      Platform::FormatDate(DeliveryDate, "%m/%d/%Y %H:%M:%S"), SpanText(RepeatInterval), SpanText(DeliveryInterval),
      ExtraData);
}

void Nuvvey::Inject() {
  Instance().InitializeDebugger<NuvveyDebugger>();
  Galvoy::RegisterConfig(Config());
  Instance().AutoInitialize();
}

std::vector<Notification>& Nuvvey::ScheduledNotifications() {
  Nuvvey& self = Instance();
  // Read from the store once; later calls return the same list, including changes not yet saved.
  if (!self._scheduled)
    self._scheduled = FromValue<std::vector<Notification>>(self.Store().Get<Value::List>(kScheduledKey));
  return *self._scheduled;
}

std::vector<KobbinModule::StoredEntry> Nuvvey::StoredEntries() {
  return {KobbinModule::Stored<std::vector<Notification>>(kScheduledKey)};
}

// Writes the whole list. Fetching it through ScheduledNotifications loads it first if needed, so
// an early save cannot replace stored entries with an empty list.
void Nuvvey::SaveNotifications() { Instance().Store().Set(kScheduledKey, ToValue(ScheduledNotifications())); }

void Nuvvey::CancelAllScheduledNotifications() {
  // _platform is created only in Start, so before the module is ready there is nothing to call and
  // the request is dropped.
  if (!Instance().Ready()) return;
  Instance()._platform->CancelAllScheduledNotifications();
  Instance().logger().Debug("All notifications are canceled.");
}

// False can mean either that the notification is not scheduled or that the module is not ready.
// The order of the two tests keeps _platform from being used too early.
bool Nuvvey::ValidateNotification(const Notification& notification) {
  return Instance().Ready() && Instance()._platform->ValidateNotification(notification);
}

void Nuvvey::Initialize(ResultCallback setResult) {
  WaitFor(Galvoy::Instance(), [this, setResult] { RoutineManager::Run(Start(setResult)); });
}

Routine Nuvvey::Start(ResultCallback setResult) {
  using enum PermissionStatus;
  // Failure is the default, and setResult stands after the try block, so a refused permission or a
  // caught exception is still answered.
  InitializationResult result = InitializationResult::FailedToInitialize;
  try {
    INotificationService& service = Backend<INotificationService>();
    const PermissionStatus status = service.Permission();
    // Remembers the state before the request, since the status read later may already hold the
    // answer.
    const bool isUnanswered = status == NotRequested || status == RequestPending;
    if (status == NotRequested) service.RequestPermission();
    if (service.Permission() == RequestPending) LimitWait(GameUtilities::GameConfig::Load().initializationTimeout);
    while (service.Permission() == RequestPending) co_await NextFrame();
    if (isUnanswered) logger().Debug("PermissionRequest: {0}", NameOf(service.Permission()));

    // A player who was asked during this start gets the platform whatever the answer, even a
    // refusal. If the permission was settled earlier, only Allowed will do; a refusal from before
    // makes the module fail.
    if (isUnanswered || status == Allowed) {
      _platform = std::make_unique<AndroidNotificationPlatform>(Bind(this, &Nuvvey::OnNotificationClicked),
                                                                Bind(this, &Nuvvey::OnNotificationReceived));
      result = InitializationResult::Initialized;
    }
  } catch (const std::exception& error) {
    LogException(error);
  }
  setResult(result);
}

void Nuvvey::OnNotificationClicked(int id, const std::string& data) {
  logger().Debug("{0} ID: {1}; Data: {2}", "OnNotificationClicked", id, data);
  // Raised before the data is read, so listeners hear of the click even when the data is empty or
  // is not valid JSON.
  NotificationClicked.Raise(id, data);
  if (data.empty()) return;
  try {
    SendEvent(FromJson(data));
  } catch (const std::exception& error) {
    logger().Error(error.what());
  }
}

void Nuvvey::OnNotificationReceived(int id, const std::string& data) {
  logger().Debug("{0} ID: {1}; Data: {2}", "OnNotificationReceived", id, data);
  NotificationReceived.Raise(id, data);
}

// Expects data such as {"Name":"open","Parameters":{"level":3}}, which gives the event "open" with
// level as the int64_t 3. Without a name nothing is sent; without parameters the event goes out
// with none.
void Nuvvey::SendEvent(const Value& eventData) {
  if (eventData.IsNone() || eventData["Name"].IsNone()) return;
  const std::string& name = eventData["Name"].AsString();
  if (name.empty()) return;

  EventParameters parameters;
  if (const Value& given = eventData["Parameters"]; !given.IsNone()) {
    for (const auto& [key, value] : given.AsMap()) parameters[key] = ParameterOf(value);
  }
  // The table decides only about Adjust: an event it lacks is logged as an error and still goes to
  // Firebase. Both back ends are given the plain event name here, not a token from the table.
  if (Thessik::Config() && Thessik::Config()->events.Contains(name)) {
    SendTo<IAdjustAnalyticsService>(name, parameters);
  } else {
    logger().Error(name + " doesn't exist in ThessikEvents.");
  }
  SendTo<IFirebaseAnalyticsService>(name, parameters);
}

Kobbin& Nuvvey::Store() {
  // Opened on first use and kept, so loading and saving go through the same store object.
  if (!_store) _store = Kobbin::Preferences(kStoreId, {}, true);
  return *_store;
}

}  // namespace OrvalleGames::NuvveyModule

#pragma once

#include "sdk/core/Module.h"
#include "sdk/core/store/Kobbin.h"

namespace OrvalleGames::NuvveyModule {

class NuvveyConfig : public ModuleConfig {
 public:
  bool InternetRequired() const override { return false; }
  std::vector<RemoteSettingAttribute> RemoteSettings() const override;

  float timeRangeStart = 7;  ///< An hour of the day.
  float timeRangeEnd = 22;

  REFLECT(NuvveyConfig, ModuleConfig, FIELDS(timeRangeStart, timeRangeEnd))
};

/// A scheduled notification.
struct Notification {
  std::string ToString() const;

  int Id = 0;
  std::string Title;
  std::string Subtitle;
  std::string Body;
  std::string SmallIcon;
  std::string LargeIcon;
  bool ShowInForeground = false;
  DateTime DeliveryDate;
  std::optional<TimeSpan> RepeatInterval;
  std::optional<TimeSpan> DeliveryInterval;
  std::string ExtraData;

  RECORD(FIELDS(Id, Title, Subtitle, Body, SmallIcon, LargeIcon, ShowInForeground, DeliveryDate, RepeatInterval,
                DeliveryInterval, ExtraData))
};

class INotificationPlatform {
 public:
  virtual ~INotificationPlatform() = default;

  virtual void CancelAllScheduledNotifications() = 0;
  /// Whether the system still has it scheduled.
  virtual bool ValidateNotification(const Notification& notification) = 0;
};

/// The local-notification module. It gets the permission to post, and turns a notification that opened the program
/// into the analytics event that its data names.
class Nuvvey : public Module<Nuvvey, NuvveyConfig> {
 public:
  /// The id of the store that it keeps in the preferences.
  static constexpr const char* kStoreId = "Nuvvey";
  /// The entries that it reads in it.
  static std::vector<KobbinModule::StoredEntry> StoredEntries();
  using Startable::Initialize;

  static void Inject();

  /// As it was saved; a change lasts once SaveNotifications is called.
  static std::vector<Notification>& ScheduledNotifications();
  static void SaveNotifications();
  static void CancelAllScheduledNotifications();
  static bool ValidateNotification(const Notification& notification);

  Event<int /*notificationId*/, const std::string& /*data*/> NotificationClicked;
  Event<int /*notificationId*/, const std::string& /*data*/> NotificationReceived;
  std::string DeviceToken;  ///< For push messages, where there are any.

 private:
  void Initialize(ResultCallback setResult) override;
  Routine Start(ResultCallback setResult);
  void OnNotificationClicked(int id, const std::string& data);
  void OnNotificationReceived(int id, const std::string& data);
  void SendEvent(const Value& eventData);
  Kobbin& Store();

  std::unique_ptr<INotificationPlatform> _platform;
  std::optional<std::vector<Notification>> _scheduled;
  std::unique_ptr<Kobbin> _store;
};

}  // namespace OrvalleGames::NuvveyModule

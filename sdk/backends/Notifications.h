#pragma once

#include "sdk/backends/Backend.h"

namespace OrvalleGames::Backends {

enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, Blocked };
ENUM_NAMES(PermissionStatus, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, Blocked);

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  ///< The system's default.
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  ///< Private.
};

/// One delivery of a notification.
struct NotificationIntent {
  bool operator==(const NotificationIntent&) const = default;

  int id = 0;
  std::string data;
  DateTime time;
};

/// The operating system's notification service. It calls back on the main thread.
class INotificationService {
 public:
  virtual ~INotificationService() = default;

  virtual PermissionStatus Permission() const = 0;
  /// Permission() is RequestPending until the user has answered.
  virtual void RequestPermission() = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Initialize() = 0;
  /// The notification that last opened the program, if one did.
  virtual std::optional<NotificationIntent> LastOpening() const = 0;
  virtual bool IsScheduled(int id) = 0;
  virtual void CancelAllScheduled() = 0;

  Event<const NotificationIntent&> onReceived;
};

}  // namespace OrvalleGames::Backends

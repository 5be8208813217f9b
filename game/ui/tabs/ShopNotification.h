#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::Notification {

/// What the shop wants its tab to say.
struct ShopNotification {
  bool isUpdated = false;
  std::string description;  ///< Empty for no badge.
};

REQUEST_CHANNEL(RequestShopNotificationInfo, std::optional<ShopNotification>);

}  // namespace Trevanik::Kestrum::Notification

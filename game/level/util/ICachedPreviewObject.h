#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::Util {

/// An object that the shop borrows to show an item.
class ICachedPreviewObject {
 public:
  virtual ~ICachedPreviewObject() = default;
  virtual SceneObject& GO() const = 0;
  /// Gives it back to whoever keeps it.
  virtual void Release() = 0;
};

}  // namespace Trevanik::Kestrum::Util

#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"

namespace Engine {

class ContentCheck;

/// The base of all that content can describe and refer to: scene objects, components and assets.
class Object : public Listener {
 public:
  /// Where this is, for messages: "HUD/Ammo (AmmoCounter)".
  virtual std::string Describe() const = 0;

  /// Reports authoring mistakes that field types alone cannot catch. Run by the content check, with every field read
  /// and nothing awake.
  virtual void Validate(ContentCheck& /*check*/) const {}

 private:
  RECORD(static_cast<void>(visitor))
};

/// Data authored in content. There is one shared, mutable instance of each for the whole run, so a plain pointer to an
/// asset never dangles. As a field, `T*` must be set by content and `Handle<T>` may be left empty.
class Asset : public Object {
 public:
  const std::string& Name() const { return _assetName; }
  std::string Describe() const override;

 protected:
  /// Called once every asset has its fields.
  virtual void OnLoaded() {}

 private:
  friend class ContentLibrary;
  std::string _assetName;
};

}  // namespace Engine

#pragma once

#include "framework/save/ISaveable.h"

namespace Trevanik::LevelSystem {

/// Something that grows with a LevelController.
class ILevelListener {
 public:
  virtual ~ILevelListener() = default;
  virtual void SetLevel(int level) = 0;
};

/// Keeps a level, and pushes it to its listeners when it starts and at each level-up.
class LevelController : public Component, public ISaveable {
 public:
  int Level() const { return _level; }
  void LevelUp();

  void RegisterListener(ILevelListener* listener) { AddUnique(_listeners, listener); }
  void UnregisterListener(ILevelListener* listener) { RemoveFirst(_listeners, listener); }

  SavedState CaptureState() override { return _level; }
  /// Tells no listener.
  void RestoreState(const Value& state) override;

 private:
  void Start() override { Broadcast(); }
  void Broadcast();

  int _level = 0;
  std::vector<Handle<ILevelListener>> _listeners;

  REFLECT(LevelController, Component, FIELDS(_level), METHODS(LevelUp))
};

}  // namespace Trevanik::LevelSystem

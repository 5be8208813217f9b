#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
}
namespace Trevanik::Kestrum::Weapons {
class Weapon;
}

namespace Trevanik::Kestrum::Humans {

class HumanAimController;

/// One reload of a weapon on its owner's behalf, as the player and the enemies run it: the weapon is marked as
/// reloading, the body's trigger "reloading" is set while the gun reloads, and the end is reported. The gun's timer
/// starts when the owner says that it is ready.
class ReloadSequence : public Listener {
 public:
  ReloadSequence(Weapon* weapon, Animator* animator);

  /// `onStarted` runs as the gun starts to reload, `onComplete` once it has.
  void Begin(Action onComplete, Action onStarted = {});
  void OwnerIsReady();
  /// The same, once the aim has closed.
  void OwnerIsReadyWhenClosed(HumanAimController& aim);
  /// Clears the weapon's mark and stops listening; with `cutUnfinished`, a reload that has not completed is cut.
  void End(bool cutUnfinished);
  bool IsRunning() const { return _isRunning; }

 private:
  Handle<Weapon> _weapon;
  Handle<Animator> _animator;
  bool _isRunning = false;
};

}  // namespace Trevanik::Kestrum::Humans

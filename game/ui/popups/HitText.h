/*
 * Declares the timed steps, the executer that chains them, and the pooled texts built on both. The
 * base step keeps the clock and passes progress to Apply, which subclasses turn into a scale or a
 * position. When the chain ends, its event releases the text to the pool.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/level/util/AssetRefPool.h"

namespace Trevanik::Kestrum::UI {

/// One timed step of an animation.
class UIProcess : public Component {
 public:
  // Overrides record their starting transform first and then call this, because it applies
  // progress 0 at once.
  virtual void Activate();

  // Passes the process itself, so the listener knows which one to unsubscribe from.
  Event<UIProcess*> onComplete;

 protected:
  /// `progress` runs from 0 to 1.
  virtual void Apply(float progress) = 0;

 private:
  void Update() override;
  void TriggerComplete();

  float _timeToCompleteInSec = 1;
  // A fraction of the duration, not seconds: with a duration of 2, a frame of 0.5 s adds 0.25.
  float _timer = 0;
  // False until Activate, so steps still waiting their turn in an executer ignore Update.
  bool active = false;

  REFLECT(UIProcess, Component, FIELDS(_timeToCompleteInSec))
};

/// Grows its object in.
class HitTextShower : public UIProcess {
 public:
  void SetTargetScaleRate(float rate) { _targetScale = Vec3(rate); }

 private:
  void Apply(float progress) override { transform().SetLocalScale(Lerp(_initialScale, _targetScale, progress)); }

  // Not captured on activation, unlike in HitTextHider, so a reused text grows from the same size
  // whatever scale the hider left.
  Vec3 _initialScale{0};
  Vec3 _targetScale{1};

  REFLECT(HitTextShower, UIProcess, FIELDS(_initialScale, _targetScale))
};

/// Lifts its object.
class HitTextHolder : public UIProcess {
 public:
  void Activate() override;

 private:
  void Apply(float progress) override { transform().SetLocalPosition(_initialPos + kUp * _targetYRate * progress); }

  // The whole rise in local units, not a speed: at progress 0.5 the default has lifted the object
  // by 0.25.
  float _targetYRate = 0.5f;
  Vec3 _initialPos{0};

  REFLECT(HitTextHolder, UIProcess, FIELDS(_targetYRate))
};

/// Shrinks its object away.
class HitTextHider : public UIProcess {
 public:
  void Activate() override;

 private:
  void Apply(float progress) override { transform().SetLocalScale(Lerp(_initialScale, _targetScale, progress)); }

  // Replaced at each activation by the current scale, so shrinking starts from the size the object
  // has by then.
  Vec3 _initialScale{1};
  Vec3 _targetScale{0};

  REFLECT(HitTextHider, UIProcess, FIELDS(_targetScale))
};

/// Runs processes one after another.
class UIProcessExecuter : public Component {
 public:
  /// Starts from the first.
  void Activate();

  // Raised once the index has passed the last process, or straight away when the list is empty.
  Event<> onAllProcessesComplete;

 private:
  void ActivateProcessIfNotComplete();
  void OnProcessComplete(UIProcess* process);

  std::vector<Handle<UIProcess>> _processes;
  // The process now running; equal to the size of the list once all have completed.
  int _processIndex = 0;

  REFLECT(UIProcessExecuter, Component, FIELDS(_processes))
};

class HitTextController : public UIProcessExecuter {};

/// A number or a word that rises from a unit that was hit.
class HitText : public Pooled<HitText> {
 public:
  void Activate(std::string text);
  void SetScaleRate(float rate) { _hitTextShower->SetTargetScaleRate(rate); }

 private:
  // Subscribed once in Awake and kept for life, so reuse from the pool does not add further
  // listeners.
  void Awake() override { ListenForLife(_hitTextController->onAllProcessesComplete, &HitText::Release); }

  Handle<HitTextController> _hitTextController;
  Handle<HitTextShower> _hitTextShower;
  Handle<Text> _hitText;

  REFLECT(HitText, Component, FIELDS(_hitTextController, _hitTextShower, _hitText))
};

REQUEST_CHANNEL(HitTextReturnEventChannelSO, HitText*);

/// Makes more texts rather than take one back.
class HitTextPool : public AssetRefPool<HitText> {
  bool Recycles() const override { return false; }
};

/// Shows damage and head shots, larger the further away they are.
class HitTextManager : public Component {
 public:
  float CalculateScaleByDistance(const Transform& target) const;

 private:
  void OnEnable() override;
  void Show(HitTextPool& pool, std::string text, const Transform& target) const;

  Handle<HitTextPool> _hitTextPool;
  Handle<HitTextPool> _headShotTextPool;
  // Both limits are squared distances, which spares a square root: 1 and 10 stand for about 1 and
  // 3.16 units.
  float _minSqrDist = 1;
  float _minScale = 1;
  float _maxSqrDist = 10;
  float _maxScale = 2;
  IntTransformEventChannelSO* _onHitTextNeeded = nullptr;
  TransformEventChannelSO* _onHeadshotTextNeeded = nullptr;
  PlayerStateMachineReturnEventChannelSO* _onPlayerStateMachineRequested = nullptr;

  REFLECT(HitTextManager, Component,
          FIELDS(_hitTextPool, _headShotTextPool, _minSqrDist, _minScale, _maxSqrDist, _maxScale, _onHitTextNeeded,
                 _onHeadshotTextNeeded, _onPlayerStateMachineRequested))
};

}  // namespace Trevanik::Kestrum::UI

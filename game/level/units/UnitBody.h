#pragma once

#include "engine/core/ObjectPool.h"
#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Trevanik::Kestrum::Units {

class IUnitBody;
class Unit;
class UnitBodyPart;

using BodyPool = ObjectPool<IUnitBody>;

/// A component of a body that finishes initialising some time after the body is made.
class IInitialiser {
 public:
  virtual ~IInitialiser() = default;
  virtual bool Initialized() const = 0;

  Event<IInitialiser*> onInitialized;
};

/// Tells, once in its lifetime, that all of a body's initialisers have finished.
class UnitBodyInitialiser : public Component {
 public:
  void Init(Action onInitializeComplete, const std::vector<IInitialiser*>& initialisers = {});
  bool Initialized() const { return _initialized; }

 private:
  void RegisterInitialiser(IInitialiser& initialiser);
  void OnInitialiserFinished(IInitialiser* initialiser);
  void CompleteWhenNoneIsPending();

  bool _initialized = false;
  std::vector<Handle<IInitialiser>> _initialisers;
  Action _onInitializeComplete;
};

/// What can be seen and hit of a unit. Any of the points may be null.
class IUnitBody {
 public:
  virtual ~IUnitBody() = default;
  virtual Unit* GetUnit() const = 0;
  virtual SceneObject& GO() const = 0;
  virtual std::vector<UnitBodyPart*> UnitBodyParts() const = 0;
  virtual UnitBodyInitialiser* Initialiser() const { return nullptr; }
  virtual Animator* GetAnimator() const { return nullptr; }
  virtual Transform* GuidancePoint() const { return nullptr; }
  virtual Transform* HealthBarPoint() const { return nullptr; }
  virtual Transform* MiddleOfBody() const { return nullptr; }

  /// Called each time a pool hands the body out. `pool` is null for a body that is never pooled.
  virtual void Setup(BodyPool* /*pool*/, Transform* /*resetParent*/) {}
  /// Goes back to its pool.
  virtual void Release() {}

  std::function<void(IUnitBody*)> onBodyReadyToUse;
  Event<> onTakeHit;
};

/// What the bodies of people and of machines share: anchors, an initialiser, and the way to and from a pool.
class PooledUnitBody : public Component, public IUnitBody {
 public:
  Unit* GetUnit() const override { return unit; }
  SceneObject& GO() const override { return object(); }
  /// The initialiser on the body's own object.
  UnitBodyInitialiser* Initialiser() const override { return GetComponent<UnitBodyInitialiser>(); }
  Animator* GetAnimator() const override { return _animator; }
  Transform* GuidancePoint() const override { return _guidancePoint; }
  Transform* HealthBarPoint() const override { return _healthBarPoint; }
  Transform* MiddleOfBody() const override { return _middleOfBody; }
  Transform* Eyes() const { return _eyes; }
  Transform* DetectionBarPoint() const { return _detectionBarPoint; }

  /// Keeps both, moves under `resetParent` and starts the initialiser.
  void Setup(BodyPool* pool, Transform* resetParent) override;
  /// Forgets the ready callback, returns to the pool if it has one, then refreshes.
  void Release() override;
  /// Makes the body as good as new. This one moves it under its reset parent, if it has one.
  virtual void RefreshBody();

  void Validate(ContentCheck& check) const override;

  Handle<Unit> unit;

 protected:
  /// What the body must wait for before it is ready.
  virtual std::vector<IInitialiser*> Initialisers() const { return {}; }

  Handle<Animator> _animator;
  Handle<Transform> _eyes;
  Handle<Transform> _healthBarPoint;
  Handle<Transform> _guidancePoint;
  Handle<Transform> _detectionBarPoint;
  Handle<Transform> _middleOfBody;
  Handle<Transform> _resetParent;

 private:
  void OnInitializationComplete();

  BodyPool* _pool = nullptr;  ///< Pools last the whole run.

  REFLECT(PooledUnitBody, Component,
          FIELDS(_animator, _eyes, _healthBarPoint, _guidancePoint, _detectionBarPoint, _middleOfBody))
};

}  // namespace Trevanik::Kestrum::Units

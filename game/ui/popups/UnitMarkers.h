#pragma once

#include "engine/ui/Image.h"
#include "game/level/units/Unit.h"
#include "game/level/util/AssetRefPool.h"

namespace Trevanik::Kestrum::UI {

/// A health bar's two fills: one jumps to the health, the other trails it. At full health nothing shows.
class HealthBarFiller : public Component {
 public:
  float FillAmount() const { return _mainFillImage->FillAmount(); }
  void SetPercentage(float percentage);
  void SetPercentageDirectly(float percentage);
  void Deactivate() { _trailing.Kill(); }
  void Refresh();

 private:
  void Show(float trailingAmount);

  float _fillSpeed = 2;
  Handle<Image> _mainFillImage;
  Handle<Image> _middleFillImage;
  Handle<Image> _backgroundImage;
  float _targetPercentage = 1;
  Tween _trailing;

  REFLECT(HealthBarFiller, Component, FIELDS(_fillSpeed, _mainFillImage, _middleFillImage, _backgroundImage))
};

/// Hides a health bar a moment after its unit's death.
class HealthBarHider : public Component {
 public:
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void HideInTime();

  Event<> onHideComplete;

 private:
  void SetShown(bool shown);

  Handle<SceneObject> _healthBarGO;
  float _timeToHide = 0.3f;
  RoutineHandle _hiding;

  REFLECT(HealthBarHider, Component, FIELDS(_healthBarGO, _timeToHide))
};

/// The bar over a hurt unit's head.
class HealthBarCanvasController : public Pooled<HealthBarCanvasController> {
 public:
  void Follow(Health& health);
  void RemoveCurrent();

 private:
  Handle<HealthBarFiller> _healthBarFiller;
  Handle<HealthBarHider> _healthBarHider;
  Subscriptions _following;

  REFLECT(HealthBarCanvasController, Component, FIELDS(_healthBarFiller, _healthBarHider))
};

/// The mark over a bounty's target, until it dies.
class BountyTargetIconController : public Pooled<BountyTargetIconController> {
 public:
  void Follow(Health& health) { _following.Add(health.onDead, this, &BountyTargetIconController::Release); }
  void RemoveCurrent() { _following.Clear(); }

 private:
  Subscriptions _following;
};

/// Pools markers that hang on a unit and follow its health.
template <class T>
class UnitMarkerPool : public AssetRefPool<T> {
 public:
  void Refresh() { this->ReleaseAllObjectsFromPool(); }

 protected:
  void Attach(Unit* unit, Transform* parent) {
    T* marker = this->OnObjectRequested();
    marker->transform().SetParent(parent, Keep::Local);
    marker->Follow(*unit->GetHealth());
  }

 private:
  void OnObjectRelease(T& marker) override {
    marker.RemoveCurrent();
    AssetRefPool<T>::OnObjectRelease(marker);
    this->Reclaim(marker);
  }
};

/// Gives a health bar to each unit that asks.
class HealthBarPool : public UnitMarkerPool<HealthBarCanvasController> {
  void OnEnable() override { Listen(_onHealthBarRequestedAndSetup, &HealthBarPool::Attach); }

  UnitTransformEventChannelSO* _onHealthBarRequestedAndSetup = nullptr;

  REFLECT(HealthBarPool, AssetRefPool<HealthBarCanvasController>, FIELDS(_onHealthBarRequestedAndSetup))
};

/// Gives a bounty's mark to each unit that asks.
class BountyTargetIconPool : public UnitMarkerPool<BountyTargetIconController> {
  void OnEnable() override { Listen(_onBountyTargetIconRequestedAndSetup, &BountyTargetIconPool::Attach); }

  UnitTransformEventChannelSO* _onBountyTargetIconRequestedAndSetup = nullptr;

  REFLECT(BountyTargetIconPool, AssetRefPool<BountyTargetIconController>, FIELDS(_onBountyTargetIconRequestedAndSetup))
};

}  // namespace Trevanik::Kestrum::UI

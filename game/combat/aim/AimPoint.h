#pragma once

#include "game/Game.h"

namespace Engine {
class Image;
}

namespace Trevanik::Kestrum::Weapons {

/// The crosshair or scope of the weapon in the player's hand.
class IAimPoint {
 public:
  virtual ~IAimPoint() = default;
  /// Seconds between two shots.
  virtual void SetFireRate(float fireRate) = 0;
  virtual void OnFire(float recoilMagnitude) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void AimOnTarget() = 0;
  virtual void AimOnNothing() = 0;
  virtual void SetAimAcceleration(float /*acceleration*/) {}
  virtual void OnHit() = 0;
};

EVENT_CHANNEL(AimPointEventChannelSO, IAimPoint*);
REQUEST_CHANNEL(AimPointReturnEventChannelSO, IAimPoint*);

using ImageList = std::vector<Handle<Image>>;

/// The hit marker: four ticks that close in on the centre.
class SimpleCrosshairOnHitController : public Component {
 public:
  void OnHit();
  void Stop();

 private:
  void Update() override;

  Handle<SceneObject> parentGO;
  ImageList _upperRightImages, _upperLeftImages, _lowerRightImages, _lowerLeftImages;
  float _onHitTime = 0.2f;
  float _maxDistance = 10;
  float _timer = 0;
  bool _active = false;

  REFLECT(SimpleCrosshairOnHitController, Component,
          FIELDS(parentGO, _upperRightImages, _upperLeftImages, _lowerRightImages, _lowerLeftImages, _onHitTime,
                 _maxDistance))
};

/// Four arms that each shot throws apart, and that have closed again by the next.
class SimpleCrosshair : public Component, public IAimPoint {
 public:
  void SetFireRate(float fireRate) override { _fireRate = fireRate; }
  void OnFire(float recoilMagnitude) override;
  void Open() override { _parentOfImages->SetActive(true); }
  void Close() override;
  void AimOnTarget() override { Paint(_aimOnEnemyColor); }
  void AimOnNothing() override { Paint(_defaultColor); }
  void OnHit() override { _onHitController->OnHit(); }
  void Stop();

 private:
  void Update() override;
  void Spread(float distance);
  void Paint(Color color);

  Handle<SceneObject> _parentOfImages;
  Handle<SimpleCrosshairOnHitController> _onHitController;
  ImageList _upperImages, _lowerImages, _rightImages, _leftImages, _onlyColorChangeImages;
  float _maxDistance = 10;
  float _minDistance = 0;
  Color _defaultColor{1, 1, 1, 1};
  Color _aimOnEnemyColor{1, 0, 0, 1};
  float _fireRate = 1;
  float _magnitude = 0;
  float _additionalMagnitude = 0;
  float _timer = 0;
  bool _active = false;

  REFLECT(SimpleCrosshair, Component,
          FIELDS(_parentOfImages, _onHitController, _upperImages, _lowerImages, _rightImages, _leftImages,
                 _onlyColorChangeImages, _maxDistance, _minDistance, _defaultColor, _aimOnEnemyColor,
                 _additionalMagnitude))
};

/// Fills up over the time until the next shot is possible.
class SimpleScopeOnFireFeedback : public Component {
 public:
  void SetFireRate(float fireRate) { _fireRateInSec = fireRate; }
  void Refresh();
  void Stop();

 private:
  void Update() override;

  Handle<SceneObject> _feedbackParentGO;
  Handle<Image> _fillImage;
  float _fireRateInSec = 1;
  float _timer = 0;  ///< 0 to 1.
  bool _active = false;

  REFLECT(SimpleScopeOnFireFeedback, Component, FIELDS(_feedbackParentGO, _fillImage))
};

/// The view through a telescopic sight.
class SimpleScope : public Component, public IAimPoint {
 public:
  void SetFireRate(float fireRate) override { _onFireFeedback->SetFireRate(fireRate); }
  void OnFire(float /*recoilMagnitude*/) override { _onFireFeedback->Refresh(); }
  void Open() override { _parentGO->SetActive(true); }
  void Close() override;
  void AimOnTarget() override;
  void AimOnNothing() override;
  void OnHit() override { _onHitController->OnHit(); }
  void Stop();

 private:
  Handle<SceneObject> _parentGO;
  Handle<Image> _aimImage;
  Handle<SimpleScopeOnFireFeedback> _onFireFeedback;
  Handle<SimpleCrosshairOnHitController> _onHitController;
  Color _defaultColor{1, 1, 1, 1};
  Color _onTargetColor{1, 0, 0, 1};

  REFLECT(SimpleScope, Component,
          FIELDS(_parentGO, _aimImage, _onFireFeedback, _onHitController, _defaultColor, _onTargetColor))
};

/// Keeps its object at a weapon's scope, except just after a shot, so that a camera on it is spared the recoil.
class ScopePositionUpdater : public Component {
 public:
  void UpdateScopePont(Transform* scopePoint, float fireRate);
  void OnShoot() { _fireRateTimer = 0; }

 private:
  void Update() override;

  Handle<Transform> _weaponScopePoint;
  float _fireRate = 0.2f;
  float _fireRateTimer = 0;

  REFLECT(ScopePositionUpdater, Component, FIELDS(_weaponScopePoint, _fireRate))
};

}  // namespace Trevanik::Kestrum::Weapons

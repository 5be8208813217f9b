#pragma once

#include "engine/ui/Widgets.h"
#include "framework/audio/AudioEvent.h"
#include "framework/currency/Currency.h"
#include "game/level/util/AssetRefPool.h"

namespace Trevanik::Kestrum::UI {

/// Says what a kill has earned.
class IngameBonusEarnOBJ : public Pooled<IngameBonusEarnOBJ> {
 public:
  void Setup(PricingData data, std::string description);
  /// Called by the end of its clip: waits, fades and leaves.
  void StartInvisibleProcess() { StartRoutine(FadeAway()); }

 private:
  Routine FadeAway();

  Handle<Image> _descriptionImage;
  Handle<Text> _earnText;
  Handle<Text> _descriptionText;
  Handle<CanvasGroup> _canvasGroup;
  float _waitingDuration = 1;
  float _alphaDuration = 0.5f;

  REFLECT(IngameBonusEarnOBJ, Component,
          FIELDS(_descriptionImage, _earnText, _descriptionText, _canvasGroup, _waitingDuration, _alphaDuration),
          METHODS(StartInvisibleProcess))
};

/// Hands out the popups of earnings, each with a chime.
class IngameBonusEarnPool : public NoticePool<IngameBonusEarnOBJ> {
 public:
  IngameBonusEarnPool() : NoticePool(1, 3) {}
  IngameBonusEarnOBJ* OnIngameBonusEarnUIRequested();

 private:
  Handle<AudioEvent> _sound;

  REFLECT(IngameBonusEarnPool, NoticePool<IngameBonusEarnOBJ>, FIELDS(_sound))
};

/// Shows a popup for each kill that pays.
class IngameBonusEarnManager : public Component {
  void OnEnable() override;

  Handle<IngameBonusEarnPool> _ingameBonusEarnPool;
  PricingDataStringEventChannelSO* _onIngameBonusEarnUIShow = nullptr;

  REFLECT(IngameBonusEarnManager, Component, FIELDS(_ingameBonusEarnPool, _onIngameBonusEarnUIShow))
};

/// Praises a shot for as long as its clip lasts.
class ShootNotificationUI : public Pooled<ShootNotificationUI> {
  void OnAnimationsComplete() { Release(); }

  REFLECT(ShootNotificationUI, Component, METHODS(OnAnimationsComplete))
};

class ShootNotificationUIPool : public NoticePool<ShootNotificationUI> {};

/// Announces a bullet that went through several bodies, or killed several.
class ShootNotificationManager : public Component {
  void OnEnable() override;

  Handle<ShootNotificationUIPool> _piercingShootUIPool;
  Handle<ShootNotificationUIPool> _multipleKillUIPool;
  VoidEventChannelSO* _onPlayerPiercingShot = nullptr;
  VoidEventChannelSO* _onPlayerOneShotMultipleKill = nullptr;

  REFLECT(ShootNotificationManager, Component,
          FIELDS(_piercingShootUIPool, _multipleKillUIPool, _onPlayerPiercingShot, _onPlayerOneShotMultipleKill))
};

/// Says why something cannot be done; the end of its clip releases it.
class WarningText : public Pooled<WarningText> {
 public:
  void Setup(std::string warning);

 private:
  Handle<Text> _warningText;
  Handle<AudioEvent> _warningSound;

  REFLECT(WarningText, Component, FIELDS(_warningText, _warningSound), METHODS(Release))
};

class WarningTextPool : public NoticePool<WarningText> {
 public:
  WarningTextPool() : NoticePool(1, 5) {}
};

/// Shows the warnings of every screen.
class WarningTextManager : public Component {
  void OnEnable() override;

  Handle<WarningTextPool> _warningTextPool;
  StringEventChannelSO* _onWarningTextShow = nullptr;

  REFLECT(WarningTextManager, Component, FIELDS(_warningTextPool, _onWarningTextShow))
};

}  // namespace Trevanik::Kestrum::UI

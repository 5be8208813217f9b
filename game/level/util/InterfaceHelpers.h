#pragma once

#include "game/Game.h"

namespace Engine {
class Button;
class ContentSizeFitter;
class Image;
class LayoutGroup;
class Text;
}  // namespace Engine

namespace Trevanik::Kestrum::Util {

/// Puts a sprite, named by its address, into an image.
class ImageRefLoader : public Component {
  void Awake() override;

  Handle<Image> _loadingImage;
  AssetReference _loadingSpriteRef;

  REFLECT(ImageRefLoader, Component, FIELDS(_loadingImage, _loadingSpriteRef))
};

/// Shows minutes and seconds.
class CountdownUI : public Component {
 public:
  void SetTimer(int totalMin, int totalSec);

 private:
  Handle<Text> _timerText;

  REFLECT(CountdownUI, Component, FIELDS(_timerText))
};

/// Switches a layout off while nothing in it changes.
class LayoutOptimizer : public Component {
 public:
  void ActivateLayout() { SetLayoutEnabled(true); }
  void DeactivateLayout() { SetLayoutEnabled(false); }

 private:
  void SetLayoutEnabled(bool enabled);

  Handle<LayoutGroup> _layoutGroup;
  Handle<ContentSizeFitter> _contentSizeFitter;

  REFLECT(LayoutOptimizer, Component, FIELDS(_layoutGroup, _contentSizeFitter),
          METHODS(ActivateLayout, DeactivateLayout))
};

/// Swings a text's opacity to and fro.
class TextAlphaUpdater : public Component {
  void OnEnable() override { _timer = 0; }
  void Update() override;

  float _speed = 1;
  Handle<Text> _text;
  int _startAlpha = 255;
  int _endAlpha = 170;
  bool _positive = true;
  float _timer = 0;

  REFLECT(TextAlphaUpdater, Component, FIELDS(_speed, _text, _startAlpha, _endAlpha, _positive))
};

/// Pulses a text to another colour and back, with a pause between pulses.
class TextColorChanger : public Component {
  void OnEnable() override;
  void Update() override;

  Handle<Text> _text;
  Color _startColor;
  Color _endColor;
  float _delay = 1;
  float _colorChangeSpeed = 1;
  float _timer = 0;
  float _delayTimer = 0;

  REFLECT(TextColorChanger, Component, FIELDS(_text, _startColor, _endColor, _delay, _colorChangeSpeed))
};

/// Offers one action either for free or for a video.
class WarningButtonHandler : public Component {
 public:
  /// Shows the free button when `active`, otherwise the video button.
  void Setup(bool active);
  void SetActivate();
  void SetRewarded();
  void CloseAll();

 private:
  Handle<SceneObject> _activeGO;
  Handle<Button> _activeButton;
  Handle<SceneObject> _rewardedGO;
  Handle<Button> _rewardedButton;

  REFLECT(WarningButtonHandler, Component, FIELDS(_activeGO, _activeButton, _rewardedGO, _rewardedButton),
          METHODS(Setup, SetActivate, SetRewarded, CloseAll))
};

}  // namespace Trevanik::Kestrum::Util

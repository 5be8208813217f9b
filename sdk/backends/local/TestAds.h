#pragma once

#include "sdk/core/Config.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace OrvalleGames::Backends {

/// How the local mediation back end looks and behaves when nothing scripts it.
class LocalAdsConfig : public ConfigAsset {
 public:
  // Templates with a TestAdView on their root; the card's is a TestAdCard.
  AssetReference banner, mrec, card, debugger;
  float loadSeconds = 0.3f;
  float refreshSeconds = 30;
  OrderedMap<std::string, double> revenue;        ///< US dollars an impression, by format code.
  OrderedMap<std::string, std::string> captions;  ///< By format code.

  REFLECT(LocalAdsConfig, ConfigAsset,
          FIELDS(banner, mrec, card, debugger, loadSeconds, refreshSeconds, revenue, captions))
};

/// Something that the local mediation back end has put on the screen.
class TestAdView : public Component {
 public:
  void SetCaption(std::string caption);
  void SetBackground(Color color);

  void Click() { onClicked.Raise(); }
  void Close();

  Event<> onClicked;
  Event<> onClosed;

 private:
  Handle<Text> _caption;
  Handle<Image> _background;

  REFLECT(TestAdView, Component, FIELDS(_caption, _background), METHODS(Click, Close))
};

/// A full-screen ad: it holds game time, and counts down to the moment from which closing it counts as having watched.
class TestAdCard : public TestAdView {
 public:
  bool IsFinished() const { return _elapsed >= _seconds; }

 private:
  void OnEnable() override;
  void OnDisable() override { Time::SetHeld(false); }
  void Update() override;
  void ShowProgress();

  float _seconds = 3;
  Handle<Text> _countdown;
  Handle<Image> _progress;
  Handle<SceneObject> _whileRunning;
  Handle<SceneObject> _onceFinished;
  float _elapsed = 0;

  REFLECT(TestAdCard, TestAdView, FIELDS(_seconds, _countdown, _progress, _whileRunning, _onceFinished))
};

}  // namespace OrvalleGames::Backends

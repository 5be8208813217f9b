#pragma once

#include "sdk/services/promo/Halvick.h"

namespace Engine {
class Button;
class Image;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace OrvalleGames::HalvickModule::Views {

/// Shows one of a promo's pictures. Its image is hidden while it has none.
class CrossPromoImageView : public Component {
 public:
  /// False when there is no picture at all.
  bool LoadImage(const CrossPromo& promo, Resolution resolution);
  void Unload();

 private:
  Handle<Image> _image;

  REFLECT(CrossPromoImageView, Component, FIELDS(_image))
};

/// Plays a promo's video, downloaded or built in, in a loop.
class CrossPromoVideoView : public Component {
 public:
  /// False when the video has to be downloaded first.
  bool LoadVideo(const CrossPromo& promo);
  void Stop();

  Event<> VideoReady;
  Event<const std::string&> VideoError;

 private:
  void Awake() override;
  void OnPrepared();

  Handle<Image> _image;
  Handle<VideoPlayer> _videoPlayer;  ///< On an object that is active while the card's content is hidden.

  REFLECT(CrossPromoVideoView, Component, FIELDS(_image, _videoPlayer))
};

/// Shows one promo once the module is ready, and hands taps to it. Its content is hidden until there is something.
class CrossPromoCard : public Component {
 public:
  /// Loads a card that does not load by itself; any other is left alone.
  void Load();
  bool LoadManually() const { return _loadManually; }

  Resolution resolution = Resolution::HighResolution;
  bool showPinnedPromo = false;
  bool playVideo = false;
  std::string promoMap;  ///< The catalogue key of the promo, when not pinned; blank for a random one.

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Unload(); }

  void OnModuleResult();
  const CrossPromo* ChoosePromo() const;
  void ShowPromo();
  Routine DownloadAndPlayVideo();
  void Unload();

  Handle<SceneObject> _content;
  Handle<CrossPromoImageView> _image;
  Handle<CrossPromoVideoView> _video;
  Handle<Text> _titleText;
  Handle<Button> _button;
  bool _loadManually = false;

  std::optional<CrossPromo> _crossPromo;  ///< A copy, since remote values replace the catalogue.
  bool _showVideo = false;
  RoutineHandle _downloadAndPlayVideoRoutine;

  REFLECT(CrossPromoCard, Component,
          FIELDS(_content, _image, _video, _titleText, _button, resolution, _loadManually, showPinnedPromo, playVideo,
                 promoMap),
          METHODS(Load))
};

}  // namespace OrvalleGames::HalvickModule::Views

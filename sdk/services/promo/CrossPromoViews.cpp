#include "sdk/services/promo/CrossPromoViews.h"

#include "engine/core/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/video/VideoPlayer.h"

namespace OrvalleGames::HalvickModule::Views {

bool CrossPromoImageView::LoadImage(const CrossPromo& promo, Resolution resolution) {
  std::optional<Bitmap> picture = Halvick::LoadRandomImage(promo, resolution);
  if (!picture) return false;
  _image->SetBitmap(std::move(*picture));
  _image->SetEnabled(true);
  return true;
}

void CrossPromoImageView::Unload() {
  _image->ClearBitmap();
  _image->SetEnabled(false);
}

bool CrossPromoVideoView::LoadVideo(const CrossPromo& promo) {
  std::optional<std::string> path = Halvick::GetVideoPath(promo);
  if (!path && Halvick::Config()->UseLocalVideoWhileDownloading && !Trimmed(promo.localVideoPath).empty()) {
    path = Halvick::GetLocalVideoPath(promo);
  }
  if (!path) return false;

  _videoPlayer->isLooping = true;
  _videoPlayer->SetSource(*path);
  _videoPlayer->IsPrepared() ? _videoPlayer->Play() : _videoPlayer->Prepare();
  return true;
}

void CrossPromoVideoView::Stop() {
  _videoPlayer->Stop();
  _image->SetEnabled(false);
}

void CrossPromoVideoView::Awake() {
  ListenForLife(_videoPlayer->onPrepared, &CrossPromoVideoView::OnPrepared);
  ListenForLife(_videoPlayer->onError, [this](const std::string& message) { VideoError.Raise(message); });
}

void CrossPromoVideoView::OnPrepared() {
  VideoReady.Raise();
  _image->SetEnabled(true);
  _videoPlayer->target = _image;
  _videoPlayer->Play();
}

void CrossPromoCard::Load() {
  if (!_loadManually) return;
  Unload();
  Halvick::Instance().State().Subscribe(this, &CrossPromoCard::OnModuleResult);
}

void CrossPromoCard::Awake() {
  ListenForLife(_video->VideoReady, [this] { _content->SetActive(true); });
  ListenForLife(_video->VideoError, [this](const std::string& message) { GetLogger(*this).Error(*this, message); });
  ListenForLife(_button->onClick, [this] {
    if (_crossPromo) Halvick::Click(*_crossPromo);
  });
}

void CrossPromoCard::OnEnable() {
  if (_crossPromo) return;
  if (_loadManually) return _content->SetActive(false);
  Halvick::Instance().State().Subscribe(this, &CrossPromoCard::OnModuleResult);
}

void CrossPromoCard::OnModuleResult() {
  if (!Halvick::CanShowCrossPromo()) return _content->SetActive(false);
  ShowPromo();
}

const CrossPromo* CrossPromoCard::ChoosePromo() const {
  if (showPinnedPromo) return Halvick::GetPinnedPromo();
  return Trimmed(promoMap).empty() ? Halvick::GetRandomPromo() : Halvick::GetMappedPromo(promoMap);
}

void CrossPromoCard::ShowPromo() {
  const CrossPromo* promo = ChoosePromo();
  if (!promo) return;
  _crossPromo = *promo;
  _showVideo = playVideo;
  _titleText->text = promo->title;

  if (!_showVideo) {
    if (_image->LoadImage(*promo, resolution)) _content->SetActive(true);
  } else if (!_video->LoadVideo(*promo)) {
    _downloadAndPlayVideoRoutine.Stop();
    _downloadAndPlayVideoRoutine = StartRoutine(DownloadAndPlayVideo());
  }
}

Routine CrossPromoCard::DownloadAndPlayVideo() {
  const std::shared_ptr<const Download> download = Halvick::DownloadVideo(*_crossPromo);
  do {
    co_await NextFrame();
  } while (download && !download->isDone);
  co_await NextFrame();
  _video->LoadVideo(*_crossPromo);
}

void CrossPromoCard::Unload() {
  std::exchange(_showVideo, false) ? _video->Stop() : _image->Unload();
  _crossPromo.reset();
  _downloadAndPlayVideoRoutine.Stop();
  Halvick::Instance().State().Unsubscribe(this);
}

}  // namespace OrvalleGames::HalvickModule::Views

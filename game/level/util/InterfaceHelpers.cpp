/*
 * Holds small, independent interface components: two animate a text's colour every frame, and the
 * others set a sprite, a time, a layout or a pair of buttons.
 */
#include "game/level/util/InterfaceHelpers.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Trevanik::Kestrum::Util {

void ImageRefLoader::Awake() { _loadingImage->sprite = _loadingSpriteRef.Load<Sprite>(); }

void CountdownUI::SetTimer(int totalMin, int totalSec) {
  // Signs are dropped and nothing is padded, so 1 and 5 show as "1 : 5".
  _timerText->text = fmt::format("{} : {}", std::llabs(totalMin), std::llabs(totalSec));
}

void LayoutOptimizer::SetLayoutEnabled(bool enabled) {
  _contentSizeFitter->SetEnabled(enabled);
  _layoutGroup->SetEnabled(enabled);
}

void TextAlphaUpdater::Update() {
  // Clamping lands the timer exactly on 0 or 1, which the equality tests below need to turn the
  // swing around.
  _timer = Clamp01(_timer + Time::Delta() * (_positive ? _speed : -_speed));
  // The alphas are on a scale of 255, so the defaults swing between 1 and about 0.67.
  _text->color.a = Lerp(static_cast<float>(_startAlpha), static_cast<float>(_endAlpha), _timer) / 255;
  if (_timer == 1) _positive = false;
  if (_timer == 0) _positive = true;
}

void TextColorChanger::OnEnable() {
  _timer = _delayTimer = 0;
  _text->color = _startColor;
}

void TextColorChanger::Update() {
  _delayTimer += Time::Delta();
  if (_delayTimer < _delay) return;
  _timer += Time::Delta() * _colorChangeSpeed;
  // The sine's size peaks at a timer of 0.25 and is back to zero at 0.5, where the pulse ends and
  // the delay starts again.
  _text->color = Lerp(_startColor, _endColor, std::abs(std::sin(2 * kPi * _timer)));
  if (_timer >= 0.5f) _timer = _delayTimer = 0;
}

void WarningButtonHandler::Setup(bool active) {
  // Hides both objects first, so that a repeated Setup leaves just one showing.
  CloseAll();
  active ? SetActivate() : SetRewarded();
}

void WarningButtonHandler::SetActivate() {
  _activeGO->SetActive(true);
  _activeButton->interactable = true;
}

void WarningButtonHandler::SetRewarded() {
  _rewardedGO->SetActive(true);
  _rewardedButton->interactable = true;
}

void WarningButtonHandler::CloseAll() {
  _activeGO->SetActive(false);
  _rewardedGO->SetActive(false);
}

}  // namespace Trevanik::Kestrum::Util

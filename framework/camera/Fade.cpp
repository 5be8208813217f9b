#include "framework/camera/Fade.h"

#include "engine/ui/Widgets.h"

namespace Trevanik::TKUtility {

void FadeInOutController::OnEnable() { Listen(_fadeChannel, &FadeInOutController::OnFade); }

void FadeInOutController::OnFade(bool fadeIn, float duration, Color color) {
  _colorChangeRoutine.Stop();
  _colorChangeRoutine = StartRoutine(ChangeColor(fadeIn, duration, color));
}

Routine FadeInOutController::ChangeColor(bool fadeIn, float duration, Color target) {
  const Color start = _fadeImage->color;
  if (!fadeIn) _fadeImage->SetEnabled(true);
  // The last blend and the end share a frame, so that an uncovered screen takes touches at once.
  for (float progress = 0;;) {
    progress = duration > 0 ? std::min(progress + Time::UnscaledDelta() / duration, 1.0f) : 1;
    _fadeImage->color = Lerp(start, target, progress);
    if (progress >= 1) break;
    co_await NextFrame();
  }
  if (fadeIn) _fadeImage->SetEnabled(false);
}

}  // namespace Trevanik::TKUtility

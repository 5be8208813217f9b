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
  // Each pass waits for the next frame, so the image is let go a frame after the first pass beyond the end.
  for (float timer = 0; timer <= 1;) {
    timer += duration > 0 ? Time::UnscaledDelta() / duration : std::numeric_limits<float>::infinity();
    _fadeImage->color = Lerp(start, target, std::clamp(timer, 0.0f, 1.0f));
    co_await NextFrame();
  }
  if (fadeIn) _fadeImage->SetEnabled(false);
}

}  // namespace Trevanik::TKUtility

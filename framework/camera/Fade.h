#pragma once

#include "framework/Framework.h"

namespace Engine {
class Image;
}

namespace Trevanik::TKUtility {

/// Asks for the screen to be covered (out) or uncovered (in), over some seconds of real time.
struct FadeChannelSO : EventChannel<bool /*fadeIn*/, float /*duration*/, Color> {
  void FadeIn(float duration) { Fade(true, duration, {0, 0, 0, 0}); }
  void FadeOut(float duration) { Fade(false, duration, {0, 0, 0, 1}); }
  void Fade(bool fadeIn, float duration, Color color) { RaiseEvent(fadeIn, duration, color); }

  REFLECT(FadeChannelSO, Asset, METHODS(FadeIn, FadeOut))
};

/// Blends a full-screen image to each requested colour from the one it has. The image blocks touches from the start of
/// a fade-out to the end of the next fade-in.
class FadeInOutController : public Component {
  void OnEnable() override;
  void OnFade(bool fadeIn, float duration, Color color);
  Routine ChangeColor(bool fadeIn, float duration, Color target);

  Handle<Image> _fadeImage;
  FadeChannelSO* _fadeChannel = nullptr;
  RoutineHandle _colorChangeRoutine;

  REFLECT(FadeInOutController, Component, FIELDS(_fadeImage, _fadeChannel))
};

}  // namespace Trevanik::TKUtility

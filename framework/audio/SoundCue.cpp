#include "framework/audio/SoundCue.h"

namespace Trevanik::AudioVibrationSystem::Manager {

void SoundCue::OnEnable() {
  if (_when) return Listen(_when.Get(), &SoundCue::Play);
  StartRoutine(PlayIfStillShown());
}

/// A pool that fills itself enables each object for an instant.
Routine SoundCue::PlayIfStillShown() {
  co_await NextFrame();
  if (IsActiveAndEnabled()) Play();
}

/// From the manager's object, so that the sound outlasts this one.
void SoundCue::Play() {
  if (SoundManager* manager = SoundManager::Instance()) PlaySound(manager->object(), _sound);
}

}  // namespace Trevanik::AudioVibrationSystem::Manager

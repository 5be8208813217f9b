#pragma once

#include "framework/audio/AudioEvent.h"

namespace Trevanik::AudioVibrationSystem::Manager {

/// Plays a sound whenever a channel is raised or, given none, whenever its object appears.
class SoundCue : public Component {
 private:
  void OnEnable() override;
  Routine PlayIfStillShown();
  void Play();

  AudioEvent* _sound = nullptr;
  Handle<VoidEventChannelSO> _when;

  REFLECT(SoundCue, Component, FIELDS(_sound, _when))
};

}  // namespace Trevanik::AudioVibrationSystem::Manager

#pragma once

#include "framework/utility/RangedFloat.h"
#include "framework/utility/SceneSingleton.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Trevanik::AudioVibrationSystem::Audio {

/// Something to be heard, on behalf of a scene object.
class AudioEvent : public Asset {
 public:
  /// Whatever the settings say: the managers are what consult them.
  virtual void Play(SceneObject* triggeringObject, AudioSource* source = nullptr) = 0;
  /// Silences what was last played for that object.
  virtual void DestroyCurrentGenerated(SceneObject* object) = 0;
  virtual bool IsGenerated() const = 0;

  bool isSound = false;  ///< Obeys the sound switch.
  bool isMusic = false;  ///< Obeys the music switch.

  REFLECT(AudioEvent, Asset, FIELDS(isSound, isMusic))
};

/// Plays one of its clips at a random volume and pitch, through an audio source that lasts as long as the sound.
class SimpleAudioEvent : public AudioEvent {
 public:
  void Play(SceneObject* triggeringObject, AudioSource* source = nullptr) override;
  void DestroyCurrentGenerated(SceneObject* object) override;
  bool IsGenerated() const override { return generated.IsSet(); }

  void Validate(ContentCheck& check) const override;

 private:
  std::vector<AudioClip*> clips;
  bool loop = false;
  RangedFloat volume{1, 1};
  RangedFloat pitch{1, 1};
  AssetReference generated;
  OrderedMap<Handle<SceneObject>, Handle<AudioSource>> _audioSources;

  REFLECT(SimpleAudioEvent, AudioEvent, FIELDS(clips, loop, volume, pitch, generated))
};

}  // namespace Trevanik::AudioVibrationSystem::Audio

namespace Trevanik::AudioVibrationSystem::Manager {

/// Plays sound effects while the player has them switched on.
class SoundManager : public SceneSingleton<SoundManager> {
 public:
  void PlayAudioEvent(SceneObject* triggeringObject, AudioEvent* audioEvent);
  void StopAudioEvent(SceneObject* triggeringObject, AudioEvent* audioEvent);

 private:
  void OnEnable() override;
};

/// Plays music while the player has it switched on.
class MusicManager : public SceneSingleton<MusicManager> {
 public:
  void PlayAudioEvent(SceneObject* triggeringObject, AudioEvent* audioEvent);
  void StopAudioEvent(SceneObject* triggeringObject, AudioEvent* audioEvent);
};

/// Plays through the run's SoundManager. A null event, or a run without a manager, is silent.
void PlaySound(SceneObject& triggeringObject, AudioEvent* audioEvent);

/// Gives a button its click.
class SimpleClickSoundTriggerer : public Component {
 public:
  void TriggerSimpleClickSound() { PlaySound(object(), _clickSound); }
  /// For a button that hides itself, which would cut the sound short.
  void TriggerSimpleClickSoundFromParent();

 private:
  Handle<AudioEvent> _clickSound;

  REFLECT(SimpleClickSoundTriggerer, Component, FIELDS(_clickSound),
          METHODS(TriggerSimpleClickSound, TriggerSimpleClickSoundFromParent))
};

}  // namespace Trevanik::AudioVibrationSystem::Manager

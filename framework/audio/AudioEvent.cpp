/*
 * Turns a request for a sound into an audio source on a scene object. PlaySound goes through the
 * SoundManager, which checks the player's setting and then has the event pick a clip and start it.
 * The event remembers the latest source for each object, which is how a later stop finds it.
 */
#include "framework/audio/AudioEvent.h"

#include "engine/audio/Audio.h"
#include "engine/content/ContentCheck.h"
#include "engine/ui/ButtonSounds.h"
#include "framework/settings/GeneralSettings.h"

namespace Trevanik::AudioVibrationSystem::Audio {
namespace {

/// Sound draws from a stream of its own, so that switching it off does not change the game.
struct SoundRandom : RandomStream {};

float Draw(RangedFloat range) { return PerRun<SoundRandom>().Range(range.minValue, range.maxValue); }

}  // namespace

void SimpleAudioEvent::Play(SceneObject* triggeringObject, AudioSource* source) {
  if (clips.empty() || !triggeringObject) return;

  if (!source) source = &triggeringObject->AddComponent<AudioSource>();
  // Entries whose object or source has been destroyed are swept out here, or the map would grow
  // with each new object that plays.
  _audioSources.RemoveIf([](const auto& entry) { return !entry.first || !entry.second; });
  _audioSources[triggeringObject] = source;

  AudioClip* clip = clips[PerRun<SoundRandom>().Range(0, Count(clips))];
  source->clip = clip;
  source->loop = loop;
  source->volume = Draw(volume);
  source->pitch = Draw(pitch);
  source->Play();
  // Pitch also changes the speed: a clip of 3 s at pitch 1.5 is over after 2 s. A loop has no end
  // and lasts until DestroyCurrentGenerated. A source passed in by the caller is destroyed in the
  // same way.
  if (!loop) Destroy(source, clip->Length() / source->pitch);
}

void SimpleAudioEvent::DestroyCurrentGenerated(SceneObject* object) {
  Destroy(_audioSources.GetOr(object));
  _audioSources.Remove(object);
}

void SimpleAudioEvent::Validate(ContentCheck& check) const {
  // Play divides by the pitch, so 0 is ruled out.
  check.Require(pitch.minValue > 0 && pitch.maxValue > 0, "pitch", "more than 0");
  check.Require(volume.maxValue > 0, "volume", "more than 0");
}

}  // namespace Trevanik::AudioVibrationSystem::Audio

namespace Trevanik::AudioVibrationSystem::Manager {

void SoundManager::OnEnable() {
  // The setting is read inside the lambda, so the answer follows later changes of the switch.
  Listen(PerRun<ButtonSounds>().areAudible, [] { return GeneralSettings::Instance()->Sound(); });
}

void SoundManager::PlayAudioEvent(SceneObject* triggeringObject, AudioEvent* audioEvent) {
  // An event that is not marked as sound plays even with the switch off.
  if (!audioEvent || (audioEvent->isSound && !GeneralSettings::Instance()->Sound())) return;
  audioEvent->Play(triggeringObject);
}

void SoundManager::StopAudioEvent(SceneObject* triggeringObject, AudioEvent* audioEvent) {
  // Does not ask the setting, so a sound that began before the switch was turned off can still be
  // stopped.
  if (audioEvent) audioEvent->DestroyCurrentGenerated(triggeringObject);
}

void MusicManager::PlayAudioEvent(SceneObject* triggeringObject, AudioEvent* audioEvent) {
  if (!audioEvent || (audioEvent->isMusic && !GeneralSettings::Instance()->Music())) return;
  audioEvent->Play(triggeringObject);
}

void MusicManager::StopAudioEvent(SceneObject* triggeringObject, AudioEvent* audioEvent) {
  if (audioEvent) audioEvent->DestroyCurrentGenerated(triggeringObject);
}

void PlaySound(SceneObject& triggeringObject, AudioEvent* audioEvent) {
  if (SoundManager* manager = SoundManager::Instance()) manager->PlayAudioEvent(&triggeringObject, audioEvent);
}

void SimpleClickSoundTriggerer::TriggerSimpleClickSoundFromParent() {
  // A button without a parent stays silent.
  if (const Transform* parent = transform().Parent()) PlaySound(parent->object(), _clickSound);
}

}  // namespace Trevanik::AudioVibrationSystem::Manager

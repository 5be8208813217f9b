#pragma once

#include "engine/Engine.h"

namespace Engine {

enum class Wave { Noise, Sine, Triangle, Square, Saw };
ENUM_NAMES(Wave, Noise, Sine, Triangle, Square, Saw);

/// One voice of a sound: a wave that swells, dies away and passes two filters. Each pair glides from its first value
/// to its second; one number stands for both.
struct SoundLayer {
  Wave wave = Wave::Noise;
  float at = 0;  ///< Seconds, as are the next two.
  float length = 0.2f;
  float attack = 0.002f;
  float decay = 5;  ///< How steeply it dies: 0 holds, 5 is a thud, 10 a click.
  float gain = 1;
  Vec2 hertz{440};
  Vec2 lowPass{20000};
  Vec2 highPass{0};
  std::vector<float> notes;  ///< Plays the layer once for each, that many semitones up, `step` seconds apart.
  float step = 0.1f;

  RECORD(FIELDS(wave, at, length, attack, decay, gain, hertz, lowPass, highPass, notes, step))
};

/// A sound, synthesised from its recipe when it is first heard.
class AudioClip : public Asset {
 public:
  static constexpr int kSampleRate = 44100;

  /// Seconds.
  float Length() const;
  /// Mono, with its loudest sample at `peak`.
  std::vector<float> Render() const;
  void Validate(ContentCheck& check) const override;

  std::vector<SoundLayer> layers;
  float peak = 0.7f;
  float drive = 0;  ///< Soft overload, which thickens a bang.
  float echo = 0;   ///< Seconds until the sound returns from far walls; 0 for never.

  REFLECT(AudioClip, Asset, FIELDS(layers, peak, drive, echo))
};

/// Plays clips. It keeps time by itself, so the game behaves the same with no sound device.
class AudioSource : public Component {
 public:
  void Play();
  void Stop();
  /// Over whatever is playing, and to its end whatever becomes of this source.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
  bool IsPlaying() const;

  Handle<AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;
  bool spatial = false;  ///< Heard from where the object is, relative to the main camera.
  float volume = 1;
  float pitch = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  double _endTime = 0;

  REFLECT(AudioSource, Component, FIELDS(clip, loop, playOnEnable, spatial, volume, pitch), METHODS(Play, Stop))
};

namespace Audio {

/// Makes this run audible. With no sound device the game stays silent, which is no error.
void OpenDevice();
/// Raised for every clip that starts, heard or not.
Event<const AudioClip&>& OnPlayed();

}  // namespace Audio
}  // namespace Engine

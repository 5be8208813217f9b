/*
 * Plays sounds through a fixed pool of OpenAL sources, held by one mixer for each run. An
 * AudioSource keeps its own end time and passes each start and stop to the mixer, which picks a
 * voice, uploads the clip on first use and sets gain, pitch and position. Voices that follow a
 * source are updated in the effects phase; one-shots keep the settings they started with. Without
 * a device the voice list stays empty, so starts do nothing audible while events and timing go on.
 */
#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <limits>
#include <unordered_map>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

/// Null when there is none. The sound drivers write to standard error about each one that they try in vain.
ALCdevice* OpenDeviceQuietly() {
  // Standard error is pointed at the null device only while the device opens. The duplicate keeps
  // the original so that it can be put back.
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  close(nowhere);
  if (!device) Log::Info("There is no sound device: the game runs silently.");
  return device;
}

/// The sound device and its voices. When all are busy, a new sound takes the oldest that is not a loop.
class Mixer : public Listener {
 public:
  // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached to
  // one. The context must be released as current before it is destroyed, and the device is closed
  // last.
  ~Mixer() override {
    if (!_device) return;
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.name);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  void Open() {
    if (_device || !(_device = OpenDeviceQuietly())) return;
    _context = alcCreateContext(_device, nullptr);
    // On failure the voices are never created, so FreeVoice() finds none and Start() makes no
    // OpenAL call.
    if (!_context || !alcMakeContextCurrent(_context)) return;
    _voices.resize(kVoiceCount);
    for (Voice& voice : _voices) alGenSources(1, &voice.name);
    Listen(Runtime::Current().On(Phase::Effects), &Mixer::FollowSources);
    // A pause mutes the listener but does not halt the voices, which keep advancing in silence.
    Listen(Runtime::Current().onPause, [](bool paused) { alListenerf(AL_GAIN, paused ? 0 : 1); });
  }

  /// A voice that `follows` its source keeps to that source's volume, pitch and place, and stops with it.
  void Start(const AudioClip& clip, const AudioSource& source, float volumeScale, bool follows) {
    // Raised before a voice is sought, so listeners hear of clips that find no voice or have no
    // device.
    onPlayed.Raise(clip);
    Voice* voice = FreeVoice();
    if (!voice) return;
    *voice = {voice->name, follows ? &source : nullptr, ++_startCount};
    // A voice taken from another sound may still be playing, and OpenAL does not accept a new
    // buffer on a playing source.
    alSourceStop(voice->name);
    alSourcei(voice->name, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // A one-shot never loops, even from a looping source: with no source recorded, Stop() could
    // not find it again.
    alSourcei(voice->name, AL_LOOPING, follows && source.loop);
    Apply(*voice, source, volumeScale);
    alSourcePlay(voice->name);
  }

  void Stop(const AudioSource& source) {
    for (Voice& voice : _voices) {
      if (voice.source != &source) continue;
      alSourceStop(voice.name);
      voice.source = nullptr;
    }
  }

  Event<const AudioClip&> onPlayed;

 private:
  static constexpr int kVoiceCount = 24;
  static constexpr float kFullVolumeWithin = 10;  ///< Metres.

  struct Voice {
    ALuint name = 0;
    Handle<const AudioSource> source;
    int64_t startNumber = 0;
  };

  // Returns the first voice that is not playing, or else the playing one with the lowest start
  // number. Followed loops are passed over, so the result is null when they hold every voice.
  Voice* FreeVoice() {
    Voice* oldest = nullptr;
    for (Voice& voice : _voices) {
      ALint state = 0;
      alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) return &voice;
      if (voice.source && voice.source->loop) continue;
      if (!oldest || voice.startNumber < oldest->startNumber) oldest = &voice;
    }
    return oldest;
  }

  ALuint BufferOf(const AudioClip& clip) {
    // The lookup inserts 0 for a new clip, which marks it as not yet uploaded. Later plays reuse
    // the buffer, so changes to a clip's recipe after its first play are not heard.
    ALuint& buffer = _buffers[&clip];
    if (buffer) return buffer;
    std::vector<int16_t> samples;
    for (const float sample : clip.Render()) samples.push_back(static_cast<int16_t>(RoundToInt(sample * 32767)));
    alGenBuffers(1, &buffer);
    // The size is in bytes, two for each 16-bit sample.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), Count(samples) * 2, AudioClip::kSampleRate);
    return buffer;
  }

  static void Apply(const Voice& voice, const AudioSource& source, float volumeScale) {
    const Camera* camera = source.spatial ? Camera::Main() : nullptr;
    // The position is taken in the camera's space, so the listener itself need not move. A sound
    // that is not spatial, or has no camera, sits at the listener and is not weakened by distance.
    const Vec3 offset = camera ? camera->transform().InverseTransformPoint(source.transform().Position()) : Vec3(0);
    alSourcef(voice.name, AL_GAIN, Clamp01(source.volume * volumeScale));
    alSourcef(voice.name, AL_PITCH, std::max(source.pitch, 0.01f));
    alSourcef(voice.name, AL_REFERENCE_DISTANCE, kFullVolumeWithin);
    // The listener stays at the origin of a right-handed space.
    alSource3f(voice.name, AL_POSITION, offset.x, offset.y, -offset.z);
  }

  void FollowSources() {
    for (const Voice& voice : _voices) {
      // The scale of 1 matches what Play() passes; one-shots, which may have another, have no
      // source and are skipped.
      if (voice.source) Apply(voice, *voice.source, 1);
    }
  }

  ALCdevice* _device = nullptr;
  ALCcontext* _context = nullptr;
  std::vector<Voice> _voices;
  std::unordered_map<const AudioClip*, ALuint> _buffers;
  int64_t _startCount = 0;
};

}  // namespace

void Audio::OpenDevice() { PerRun<Mixer>().Open(); }
Event<const AudioClip&>& Audio::OnPlayed() { return PerRun<Mixer>().onPlayed; }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Stopping first frees the old voice, so a source has at most one voice following it.
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  // Pitch changes the duration: a 2-second clip at pitch 0.5 ends after 4. The floor of 0.01 is
  // the one that the mixer applies, and avoids division by zero.
  _endTime = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->Length() / std::max(pitch, 0.01f);
  PerRun<Mixer>().Start(*clip, *this, 1, true);
}

void AudioSource::Stop() {
  _endTime = 0;
  PerRun<Mixer>().Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  // _endTime is left alone, so IsPlaying() does not count one-shots.
  if (oneShot) PerRun<Mixer>().Start(*oneShot, *this, volumeScale, false);
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < _endTime; }

}  // namespace Engine

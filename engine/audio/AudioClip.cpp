/*
 * Synthesises a clip's samples from its layers. Render() sizes the buffer by Length(), mixes in
 * one voice for each layer or note, then applies overload, echoes and the final level in that
 * order. Randomness is seeded from each voice's timing, so the same recipe gives the same samples
 * each time.
 */
#include "engine/audio/Audio.h"
#include "engine/content/ContentCheck.h"

namespace Engine {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kLongestClip = 30;
// Only the room left at the end for echoes; AddEchoes() itself runs until the buffer is full.
constexpr int kEchoes = 3;

float Glide(Vec2 range, float t) {
  // Positive ranges glide by equal ratios, as pitch is heard: from 440 to 880, halfway is about
  // 622, not 660. A range that touches 0 has no ratio and glides evenly.
  return range.x > 0 && range.y > 0 ? range.x * std::pow(range.y / range.x, t) : Lerp(range.x, range.y, t);
}

float Oscillate(Wave wave, float phase, RandomStream& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Square:
      return phase < 0.5f ? 1 : -1;
    case Wave::Saw:
      return 2 * phase - 1;
    default:
      return noise.Range(-1.0f, 1.0f);
  }
}

/// Two one-pole stages: 12 dB an octave.
struct LowPass {
  float Filter(float sample, float hertz) {
    // The share of the gap closed in one sample. At 0 hertz it is 0, so the output stays at 0.
    const float follow = 1 - std::exp(-2 * kPi * std::max(hertz, 0.0f) / kRate);
    first += (sample - first) * follow;
    return second += (first - second) * follow;
  }

  float first = 0;
  float second = 0;
};

void AddVoice(const SoundLayer& layer, float start, float semitones, std::vector<float>& samples) {
  RandomStream noise(static_cast<uint64_t>(TruncateToInt((start + layer.length) * kRate)));
  LowPass low;
  LowPass rumble;
  float phase = 0;
  const float transpose = std::exp2(semitones / 12);
  const int first = TruncateToInt(start * kRate);
  // Cuts the voice at the end of the buffer, which matters when Length() was clamped. A length of
  // 0 gives no samples, so the divisions by it below are not reached.
  const int count = std::min(TruncateToInt(layer.length * kRate), Count(samples) - first);
  for (int i = 0; i < count && first >= 0; ++i) {
    const float seconds = static_cast<float>(i) / kRate;
    const float t = seconds / layer.length;
    // Phase is accumulated, not computed from the time, so the wave stays continuous while its
    // frequency glides.
    phase = Repeat(phase + Glide(layer.hertz, t) * transpose / kRate, 1);
    float sample = low.Filter(Oscillate(layer.wave, phase, noise), Glide(layer.lowPass, t));
    // Subtracting the low part leaves the high part. With the default of 0 hertz nothing is
    // subtracted.
    sample -= rumble.Filter(sample, Glide(layer.highPass, t));
    // The last factor closes the voice without a click.
    const float envelope = Clamp01(seconds / layer.attack) * std::exp(-layer.decay * t) * Clamp01((1 - t) * 10);
    samples[first + i] += sample * envelope * layer.gain;
  }
}

void Normalise(std::vector<float>& samples, float peak) {
  // The small floor avoids dividing by zero when the samples are silent.
  float loudest = 1e-6f;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples) sample *= peak / loudest;
}

void AddEchoes(std::vector<float>& samples, float delay) {
  constexpr float kReturned = 0.28f;
  constexpr float kMuffledAbove = 1400;
  LowPass wall;
  const int offset = std::max(TruncateToInt(delay * kRate), 1);
  // Going forward in place reads samples that already hold echoes, so each return feeds the next:
  // about 0.28, 0.08, then 0.02 of the sound, duller each time.
  for (int i = offset; i < Count(samples); ++i)
    samples[i] += wall.Filter(samples[i - offset], kMuffledAbove) * kReturned;
}

}  // namespace

float AudioClip::Length() const {
  float end = 0;
  for (const SoundLayer& layer : layers) {
    // The last note starts one step fewer than there are notes: four notes 0.1 seconds apart add
    // 0.3.
    end = std::max(end, layer.at + layer.length + layer.step * static_cast<float>(std::max(Count(layer.notes) - 1, 0)));
  }
  return std::clamp(end + echo * kEchoes, 0.0f, kLongestClip);
}

std::vector<float> AudioClip::Render() const {
  std::vector<float> samples(TruncateToInt(Length() * kRate));
  for (const SoundLayer& layer : layers) {
    if (layer.notes.empty()) AddVoice(layer, layer.at, 0, samples);
    for (int i = 0; i < Count(layer.notes); ++i) {
      AddVoice(layer, layer.at + layer.step * static_cast<float>(i), layer.notes[i], samples);
    }
  }
  if (drive > 0) {
    // Scaling to `drive` first makes the overload independent of how many layers were summed: a
    // small drive stays almost linear under tanh, while a large one flattens the peaks.
    Normalise(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
  }
  if (echo > 0) AddEchoes(samples, echo);
  // Comes last because overload and echoes both change the loudest sample.
  Normalise(samples, peak);
  return samples;
}

void AudioClip::Validate(ContentCheck& check) const {
  check.Require(!layers.empty(), "layers", "at least one layer");
  check.Require(peak > 0 && peak < 1, "peak", "a level between 0 and 1");
}

}  // namespace Engine

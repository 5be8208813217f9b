/*
 * Measures the rendered samples of the clips, and checks how long a source counts as playing as
 * game time passes.
 */
#include "engine/audio/Audio.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, EveryClipIsAudibleNeverClipsAndEndsInSilence) {
  Launch();
  for (const AudioClip* clip : Assets::All<AudioClip>()) {
    const std::vector<float> samples = clip->Render();
    double energy = 0;
    float loudest = 0;
    for (const float sample : samples) energy += sample * sample, loudest = std::max(loudest, std::abs(sample));
    // The root of the mean square, which tells a quiet clip from one with a lone peak.
    EXPECT_GT(std::sqrt(energy / Count(samples)), 0.01) << clip->Name();
    EXPECT_LT(loudest, 0.95f) << clip->Name();
    EXPECT_LT(std::abs(samples.back()), 0.02f) << clip->Name();
  }
}

TEST_F(AudioTest, ASourceKeepsTimeWithNoDeviceAndStopsWithItsObject) {
  // One second at pitch 2 lasts 0.5 s, so the source still plays at 0.4 s and has ended at 0.6 s.
  Load("Horn: {AudioSource: {clip: {layers: {wave: Sine, length: 1}}, pitch: 2, playOnEnable: true}}");
  AudioSource& horn = Get<AudioSource>();
  RunFor(0.4);
  EXPECT_TRUE(horn.IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(horn.IsPlaying());

  horn.loop = true;
  horn.Play();
  RunFor(2);
  EXPECT_TRUE(horn.IsPlaying());
  horn.object().SetActive(false);
  EXPECT_FALSE(horn.IsPlaying());
}

}  // namespace
}  // namespace Engine

/*
 * Feeds short clips to the mixer and compares its output with sums worked out by hand. Each Mix
 * call goes on where the last one stopped, so the order and length of the reads decide which
 * samples a check sees.
 */
#include "apps/desktop/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace desktop {
namespace {

AudioMixer::Samples Clip(std::vector<float> samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

// The fill of 99 lies far outside full scale, so a sample that the mixer leaves unwritten, or adds
// to, shows up.
std::vector<float> Next(AudioMixer& mixer, std::size_t count) {
    std::vector<float> out(count, 99.0f);
    mixer.Mix(out);
    return out;
}

TEST(AudioMixerTest, ClipsPlayingAtOnceAreAddedWithTheirVolumesAndEndOnTheirOwn) {
    AudioMixer mixer;
    mixer.Play(Clip({0.5f, 0.5f, 0.5f}), 1);
    mixer.Play(Clip({0.2f, 0.2f}), 0.5f);
    // 0.5 + 0.2 * 0.5 = 0.6; the second clip is used up here.
    EXPECT_EQ(Next(mixer, 2), (std::vector<float>{0.6f, 0.6f}));
    EXPECT_EQ(mixer.PlayingCount(), 1u);
    EXPECT_EQ(Next(mixer, 3), (std::vector<float>{0.5f, 0, 0})) << "silence after the end";
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(AudioMixerTest, TheMixStaysWithinFullScaleAndFollowsTheMasterVolume) {
    AudioMixer mixer;
    mixer.Play(Clip({0.8f, -0.8f, 0.8f}), 1);
    mixer.Play(Clip({0.8f, -0.8f, 0.8f}), 1);
    EXPECT_EQ(Next(mixer, 2), (std::vector<float>{1, -1}));
    mixer.SetMasterVolume(0.25f);
    // The master volume comes before the limit: 1.6 * 0.25 = 0.4, where limiting first would give
    // 0.25.
    EXPECT_EQ(Next(mixer, 1), (std::vector<float>{0.4f}));
    mixer.SetMasterVolume(0);
    mixer.Play(Clip({1}), 1);
    EXPECT_EQ(Next(mixer, 1), (std::vector<float>{0})) << "muted";
}

TEST(AudioMixerTest, ASourceReplacesWhatItStillPlaysAndTooManyVoicesDropTheOldest) {
    AudioMixer mixer;
    const int ship = 0;
    mixer.Play(Clip({0.1f, 0.1f, 0.1f}), 1, &ship);
    mixer.Play(Clip({0.3f}), 1);
    mixer.Play(Clip({0.2f, 0.2f}), 1, &ship);
    EXPECT_EQ(mixer.PlayingCount(), 2u);
    // 0.3 + 0.2, then 0.2 alone; the ship's replaced clip would have made the first sample 0.6.
    EXPECT_EQ(Next(mixer, 2), (std::vector<float>{0.5f, 0.2f}));

    for (std::size_t i = 0; i < AudioMixer::kMostVoices; ++i) mixer.Play(Clip({0.01f}), 1);
    mixer.Play(Clip({0.5f, 0.5f}), 1);
    EXPECT_EQ(mixer.PlayingCount(), AudioMixer::kMostVoices);
    mixer.Play(Clip({}), 1);
    EXPECT_EQ(mixer.PlayingCount(), AudioMixer::kMostVoices) << "an empty clip plays nothing";
}

}  // namespace
}  // namespace desktop

/*
 * Renders AudioClip settings to samples and checks length, loudness envelope, pitch, range and
 * noise, then loads clips from JSON content. Tests of the oscillator start from MakeTone, which
 * flattens the envelope, while the envelope itself is read directly through EnvelopeAt. Pitch is
 * measured by counting sign changes, so no exact waveform values are fixed here.
 */
#include "engine/audio/AudioClip.h"

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ResourceStore.h"
#include "tests/engine/script/TempContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kRate = 8000;

// Counts crossings between negative and non-negative samples in [begin, end). Zero counts as
// non-negative, and a range of fewer than two samples gives 0.
int SignChanges(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    int changes = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++changes;
    }
    return changes;
}

// One second at a steady full level, so that only the oscillator shapes the samples.
void MakeTone(AudioClip& clip, Waveform waveform, float pitch) {
    clip.waveform = waveform;
    clip.startPitch = clip.endPitch = pitch;
    clip.duration = 1;
    clip.attack = clip.decay = clip.release = 0;
    clip.sustain = 1;
}

TEST(AudioClipTest, RendersDurationTimesRateSamplesAndNothingForAnEmptyClipOrRate) {
    AudioClip clip;
    clip.duration = 0.25f;
    // 0.25 s * 8000 samples per second = 2000.
    EXPECT_EQ(clip.Render(kRate).size(), 2000u);
    EXPECT_TRUE(clip.Render(0).empty());
    clip.duration = 0;
    EXPECT_TRUE(clip.Render(kRate).empty());
}

TEST(AudioClipTest, EnvelopeRisesDecaysToSustainAndFadesOutAtTheEnd) {
    AudioClip clip;
    clip.duration = 1;
    clip.attack = 0.1f;
    clip.decay = 0.2f;
    clip.sustain = 0.5f;
    clip.release = 0.25f;
    struct Case {
        float seconds;
        float level;
    };
    // Halfway through the decay, at 0.2 s, the level is midway between 1 and 0.5. The release
    // fills the last 0.25 s, so at 0.875 s half of the sustain level is left. The last two cases
    // are the clip's end and a time before its start.
    for (const Case& c : {Case{0, 0}, Case{0.05f, 0.5f}, Case{0.1f, 1}, Case{0.2f, 0.75f}, Case{0.3f, 0.5f},
                          Case{0.75f, 0.5f}, Case{0.875f, 0.25f}, Case{1, 0}, Case{-0.1f, 0}}) {
        EXPECT_NEAR(clip.EnvelopeAt(c.seconds), c.level, 1e-5f) << "at " << c.seconds << " s";
    }
}

TEST(AudioClipTest, ReleaseStillFadesAClipShorterThanItsAttack) {
    AudioClip clip;
    clip.duration = 0.1f;
    clip.attack = 0.2f;
    clip.release = 0.05f;
    // The attack has reached 0.075 / 0.2 = 0.375, and half of the release is left, so the two
    // factors multiply.
    EXPECT_NEAR(clip.EnvelopeAt(0.075f), 0.375f * 0.5f, 1e-5f);
    const auto samples = clip.Render(kRate);
    EXPECT_LT(std::fabs(samples.back()), 0.01f);
}

TEST(AudioClipTest, PitchSetsTheCycleRateAndSweepsRiseOverTheClip) {
    AudioClip square;
    MakeTone(square, Waveform::Square, 100);
    const auto steady = square.Render(kRate);
    // 100 cycles with two sign changes each; the tolerance allows for the clip's first and last
    // edge.
    EXPECT_NEAR(SignChanges(steady, 0, steady.size()), 200, 2);

    AudioClip sweep;
    MakeTone(sweep, Waveform::Sine, 100);
    sweep.endPitch = 400;
    const auto rising = sweep.Render(kRate);
    const std::size_t quarter = rising.size() / 4;
    // At a steady pitch both quarters would count about the same, so asking for more than double
    // proves the sweep.
    EXPECT_LT(SignChanges(rising, 0, quarter) * 2, SignChanges(rising, rising.size() - quarter, rising.size()));
}

TEST(AudioClipTest, SamplesStayInRangeWhateverTheVolume) {
    for (const Waveform waveform :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        AudioClip clip;
        MakeTone(clip, waveform, 220);
        // Four times full level, so samples would leave the range if the output were not limited.
        clip.volume = 4;
        clip.noiseMix = 0.3f;
        const auto samples = clip.Render(kRate);
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GE(*low, -1.0f);
        EXPECT_LE(*high, 1.0f);
        EXPECT_GT(*high, 0.5f) << "waveform " << static_cast<int>(waveform) << " is silent";
    }
}

TEST(AudioClipTest, NoiseIsTheSameForTheSameSeedAndChangesWithIt) {
    AudioClip clip;
    MakeTone(clip, Waveform::Noise, 2000);
    clip.noiseMix = 0.5f;
    const auto first = clip.Render(kRate);
    // Rendering again from the same clip must give identical samples, so no noise state may carry
    // over between calls.
    EXPECT_EQ(first, clip.Render(kRate));
    clip.seed = 2;
    EXPECT_NE(first, clip.Render(kRate));
}

TEST(AudioClipTest, LoadsFromContentWithItsWaveformByName) {
    Engine engine;
    RegisterAudioTypes(engine.Types());
    testing::TempContent content;
    content.Write(
        "assets/Boom.json",
        R"({"kind": "Audio/AudioClip", "waveform": "Noise", "startPitch": 300, "endPitch": 40, "duration": 0.6})");
    // Uses the short kind name, and the one error is at /waveform, so both spellings of the kind
    // are accepted.
    content.Write("assets/Bad.json", R"({"kind": "AudioClip", "waveform": "Hum"})");
    const auto errors = LoadContent(engine, content.Directory());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "assets/Bad.json");
    EXPECT_EQ(errors[0].pointer, "/waveform");
    const auto boom = engine.Resources().FindAsset<AudioClip>("Boom");
    // Boom has to load although the other asset failed; its length is 0.6 * 8000 = 4800 samples.
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->waveform, Waveform::Noise);
    EXPECT_EQ(boom->endPitch, 40);
    EXPECT_EQ(boom->Render(kRate).size(), 4800u);
}

}  // namespace
}  // namespace engine

/*
 * Plays sounds through an AudioSource and inspects the requests that arrive in the engine's
 * AudioQueue. No sound is produced: a test marks an output as attached, calls a play method and
 * reads the events through Pending or Drain. Without that mark the queue keeps nothing, so
 * SetOutputAttached has to come before the calls whose events are expected.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioQueue.h"
#include "engine/audio/AudioTypes.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Static and given the engine as an argument, because it runs while the fixture's members are
    // still being initialised.
    static AudioSource& MakeSource(Engine& engine, std::shared_ptr<AudioClip> clip) {
        RegisterAudioTypes(engine.Types());
        AudioSource& source = engine.CreateObject("Gun").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.volume = 0.5f;
        return source;
    }

    Engine engine;
    AudioQueue& queue = engine.Audio();
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>();
    // Needs engine and clip, so it has to be declared after both of them.
    AudioSource& source = MakeSource(engine, clip);
};

TEST_F(AudioSourceTest, PlayQueuesTheClipWithTheSourceVolumeAndNoPlace) {
    queue.SetOutputAttached(true);
    source.Play();
    source.Play();
    const auto events = queue.Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].clip, clip);
    EXPECT_EQ(events[0].volume, 0.5f);
    EXPECT_FALSE(events[0].position);
    // An event from Play names its source, which tells it apart from one-shots and clips at a
    // point.
    EXPECT_EQ(events[0].source.Get(), &source);
    // Drain hands the events over and leaves the queue empty.
    EXPECT_TRUE(queue.Pending().empty());
}

TEST_F(AudioSourceTest, ClipAtAPointHasItsPlaceAndNoSource) {
    queue.SetOutputAttached(true);
    AudioSource::PlayClipAtPoint(engine, clip, {1, 2, 0}, 0.8f);
    ASSERT_EQ(queue.Pending().size(), 1u);
    const AudioEvent& event = queue.Pending()[0];
    EXPECT_EQ(event.position, (Vec3{1, 2, 0}));
    EXPECT_EQ(event.volume, 0.8f);
    EXPECT_FALSE(event.source);
}

TEST_F(AudioSourceTest, AOneShotOverlapsWhatTheSourcePlaysAndKeepsItsClip) {
    queue.SetOutputAttached(true);
    const auto chime = std::make_shared<AudioClip>();
    source.Play();
    source.PlayOneShot(chime, 0.5f);
    source.Play();

    const auto events = queue.Drain();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].clip, chime);
    // The source's volume times the one given to the call: 0.5 * 0.5.
    EXPECT_EQ(events[1].volume, 0.25f);
    EXPECT_FALSE(events[1].source) << "a request from the source would replace what it plays";
    EXPECT_EQ(source.clip, clip);
    EXPECT_EQ(events[2].clip, clip);

    // A disabled source refuses one-shots as well as Play.
    source.SetEnabled(false);
    source.PlayOneShot(chime);
    EXPECT_TRUE(queue.Pending().empty());
}

TEST_F(AudioSourceTest, NothingIsKeptWithoutAnOutputNorForASilentSource) {
    source.Play();
    EXPECT_TRUE(queue.Pending().empty()) << "headless runs drop sounds";

    queue.SetOutputAttached(true);
    source.SetEnabled(false);
    source.Play();
    source.SetEnabled(true);
    // The source is enabled again, so the missing clip alone is the reason that nothing is queued.
    source.clip = nullptr;
    source.Play();
    EXPECT_TRUE(queue.Pending().empty());
}

TEST_F(AudioSourceTest, AQueueNobodyDrainsStopsAtItsCapacity) {
    queue.SetOutputAttached(true);
    for (std::size_t i = 0; i < AudioQueue::kCapacity + 10; ++i) source.Play();
    EXPECT_EQ(queue.Pending().size(), AudioQueue::kCapacity);
    // Detaching the output also discards what was already waiting.
    queue.SetOutputAttached(false);
    EXPECT_TRUE(queue.Pending().empty());
}

TEST_F(AudioSourceTest, PlayCanBeCalledByName) {
    queue.SetOutputAttached(true);
    // Reaches Play through the type registry, with an empty argument list.
    engine.Types().Get<AudioSource>().FindOperation("Play")->invoke(&source, {});
    EXPECT_EQ(queue.Pending().size(), 1u);
}

}  // namespace
}  // namespace engine

/*
 * Records a short autopilot run of the shipped game and plays it back in a fresh engine, comparing
 * state hashes at checkpoints and at the end. RecordRun and Replay each build their own engine, so
 * whatever the two runs share has to travel through the recording or the shipped content. Most
 * tests read one shared recording; the others change a copy of it or record anew with a checkpoint
 * for every frame.
 */
#include "engine/platform/DateTime.h"
#include "engine/platform/FixedClock.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/RecordingFile.h"
#include "engine/replay/RecordingPlayer.h"
#include "engine/replay/RunStart.h"
#include "game/autopilot/AutopilotRun.h"
#include "game/replay/GameStateHash.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

namespace game::test {
namespace {

constexpr std::uint64_t kSeed = 3;
// Long enough to leave the menu, fly, switch colour and shoot; short enough for the sanitizers.
constexpr double kGameSeconds = 16;

const std::filesystem::path& ShippedContent() {
    static const std::filesystem::path content = std::filesystem::path(VELMORA_TEST_CONTENT_DIR) / "../../content";
    return content;
}

// The shipped game from its menu, played by the autopilot for a short while and recorded.
engine::RunRecording RecordRun(engine::InputRecorder::Cadence cadence) {
    GameTestEngine game;
    // The clock is replaced before content is loaded and the start is captured, so that the
    // recording holds this time and not the machine's.
    game.engine.UseClock<engine::FixedClock>(engine::DateTime{2026, 12, 23, 23, 59, 50, 0}.Ticks());
    game.LoadShippedContent();
    // The recorder is attached before the first scene opens. The start must be captured with the
    // same seed that the scene and the autopilot are given below.
    engine::InputRecorder recorder(game.engine, engine::RunStart::Capture(game.engine, ShippedContent(), kSeed),
                                   &GameStateHash, cadence);
    game.OpenFirstSceneWithSeed(kSeed);
    AutopilotRun::Limits limits;
    limits.maxGameSeconds = kGameSeconds;
    AutopilotRun::Play(game.engine, kSeed, limits);
    return recorder.Finish();
}

engine::RecordingPlayer::Outcome Replay(const engine::RunRecording& recording) {
    GameTestEngine game;
    game.LoadShippedContent();
    // Seed and clock are not set by hand here as they are in RecordRun; the start comes from the
    // recording and is applied before the scene opens. A problem is noted as a failure, but the
    // replay still goes on.
    if (const auto problem = engine::RunStart::Apply(game.engine, recording)) ADD_FAILURE() << *problem;
    game.OpenScene(game.engine.Settings().firstScene);
    return engine::RecordingPlayer::Play(game.engine, recording, &GameStateHash);
}

class RunReplayTest : public ::testing::Test {
protected:
    // Recorded on first use and then shared by the tests of this suite in the same process,
    // because playing a run is slow. It is const, so a test that needs a different run has to copy
    // it.
    static const engine::RunRecording& Recorded() {
        static const engine::RunRecording recording = RecordRun(engine::InputRecorder::Cadence::EverySecond);
        return recording;
    }

    static std::size_t CountEvents(const engine::RunRecording& recording, engine::DeviceEvent::Kind kind) {
        std::size_t count = 0;
        for (const auto& frame : recording.frames) {
            count += static_cast<std::size_t>(std::count_if(frame.events.begin(), frame.events.end(),
                                                            [kind](const auto& event) { return event.kind == kind; }));
        }
        return count;
    }
};

TEST_F(RunReplayTest, ARecordedRunCarriesItsStartAndTheDeviceEventsThatPlayedIt) {
    const engine::RunRecording& recording = Recorded();
    EXPECT_EQ(recording.seed, kSeed);
    EXPECT_EQ(recording.clockTicks, (engine::DateTime{2026, 12, 23, 23, 59, 50, 0}.Ticks()));
    EXPECT_EQ(recording.contentDigest, engine::RunStart::ContentDigest(ShippedContent()));
    EXPECT_GE(recording.gameSeconds, kGameSeconds);
    // The menu's start button, the drag that steers and the colour switch all went through the device side.
    EXPECT_GT(CountEvents(recording, engine::DeviceEvent::Kind::PressInterface), 0u);
    EXPECT_GT(CountEvents(recording, engine::DeviceEvent::Kind::MovePointer), 100u);
    EXPECT_GT(CountEvents(recording, engine::DeviceEvent::Kind::PressControl), 1u);
    // One checkpoint for each full second: 16 in all, numbered from 1 to 16, with none for the
    // start.
    ASSERT_EQ(recording.checkpoints.size(), static_cast<std::size_t>(kGameSeconds));
    EXPECT_EQ(recording.checkpoints.front().second, 1u);
    EXPECT_EQ(recording.checkpoints.back().second, static_cast<std::uint32_t>(kGameSeconds));
}

TEST_F(RunReplayTest, TheReplayAgreesWithTheRecordingAtEverySecondAndAtTheEnd) {
    const auto outcome = Replay(Recorded());
    // The message reads the mismatch only when the check fails, which is exactly when there is
    // one.
    EXPECT_FALSE(outcome.mismatch.has_value()) << "first mismatch at second " << outcome.mismatch->second;
    EXPECT_EQ(outcome.frames, Recorded().frames.size());
    EXPECT_EQ(outcome.finalHash, Recorded().finalHash);
    EXPECT_EQ(outcome.gameSeconds, Recorded().gameSeconds);
}

TEST_F(RunReplayTest, TheFileGivesBackTheRecordingBitForBit) {
    const std::string bytes = engine::RecordingFile::Encode(Recorded());
    const auto decoded = engine::RecordingFile::Decode(bytes);
    ASSERT_TRUE(decoded.recording) << decoded.error;
    EXPECT_EQ(*decoded.recording, Recorded());
    // A pointer position that follows from its movement is not written again.
    EXPECT_LT(bytes.size(), Recorded().frames.size() * 16);
}

// A drag changed in one frame moves the ship there: the replay names the first second after it.
TEST_F(RunReplayTest, AChangedEventIsReportedAtTheFirstSecondAfterIt) {
    engine::RunRecording changed = Recorded();
    // The eighth checkpoint, so that several seconds of unchanged play come before the edit.
    const std::uint32_t fromFrame = changed.checkpoints[7].frame;
    std::uint32_t frame = fromFrame;
    engine::DeviceEvent* drag = nullptr;
    // The loop steps once more after finding a drag, so frame ends one past the frame that holds
    // it: a drag in frame 500 leaves 501 here. That is why the search below uses frame - 1. If a
    // frame holds several vertical drags, the last one is taken.
    for (; frame < changed.frames.size() && !drag; ++frame) {
        for (engine::DeviceEvent& event : changed.frames[frame].events) {
            if (event.kind == engine::DeviceEvent::Kind::MovePointer && event.delta.y != 0) drag = &event;
        }
    }
    ASSERT_NE(drag, nullptr) << "the autopilot steers every few frames";
    // Movement and position are shifted by the same amount, so the changed event still agrees with
    // itself.
    drag->delta.y += 40;
    drag->position.y += 40;
    const auto firstAfter = std::find_if(changed.checkpoints.begin(), changed.checkpoints.end(),
                                         [&](const auto& checkpoint) { return checkpoint.frame >= frame - 1; });
    ASSERT_NE(firstAfter, changed.checkpoints.end());

    const auto outcome = Replay(changed);
    ASSERT_TRUE(outcome.mismatch.has_value());
    // The mismatch has to be found at a checkpoint; noticing it only in the final hash would not
    // tell where the runs part.
    EXPECT_FALSE(outcome.mismatch->atEnd);
    EXPECT_EQ(outcome.mismatch->second, firstAfter->second);
    EXPECT_EQ(outcome.mismatch->frame, firstAfter->frame);
    EXPECT_EQ(outcome.mismatch->recordedHash, firstAfter->hash);
    EXPECT_NE(outcome.mismatch->replayedHash, firstAfter->hash);
}

// Nothing in a run may depend on addresses, hashing order or the wall clock: two runs from one
// seed are the same run, frame for frame.
TEST(RunDeterminismTest, TwoRunsFromOneSeedAgreeFrameByFrame) {
    const engine::RunRecording first = RecordRun(engine::InputRecorder::Cadence::EveryFrame);
    const engine::RunRecording second = RecordRun(engine::InputRecorder::Cadence::EveryFrame);
    // Guards the comparison below, which can name the frame only if every frame has a checkpoint.
    ASSERT_EQ(first.checkpoints.size(), first.frames.size());
    ASSERT_EQ(second.checkpoints.size(), second.frames.size());
    // Given both ends, the comparison stops at the shorter run. Both iterators at their end
    // therefore means equal length as well as equal content.
    const auto differ = std::mismatch(first.checkpoints.begin(), first.checkpoints.end(), second.checkpoints.begin(),
                                      second.checkpoints.end());
    EXPECT_TRUE(differ.first == first.checkpoints.end() && differ.second == second.checkpoints.end())
        << "the runs part at frame " << (differ.first == first.checkpoints.end() ? first.checkpoints.size() : differ.first->frame);
    EXPECT_EQ(first.frames, second.frames) << "the autopilot saw the same world, so it played the same events";
    EXPECT_EQ(first.finalHash, second.finalHash);
}

}  // namespace
}  // namespace game::test

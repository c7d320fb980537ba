/*
 * Checks that a recording survives being encoded, written and read back, and that the reader turns
 * away damaged input with an error telling what it expected. SmallRecording supplies the sample,
 * which the tests compare whole or encode and then cut, alter or extend. Errors from Read begin
 * with the file's path, while those from Decode start with the complaint itself.
 */
#include "engine/replay/RecordingFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

using Kind = DeviceEvent::Kind;

// Builds equal recordings on each call, so a test can compare what it read with a fresh one. The
// sample mixes events with and without a control name, fractional and negative movements, a frame
// without events and an event after the last frame, so that the empty and optional parts of the
// format are exercised too.
RunRecording SmallRecording() {
    RunRecording recording;
    recording.contentDirectory = "/games/velmora/content";
    recording.contentDigest = 0x0123456789ABCDEFull;
    recording.seed = 42;
    recording.clockTicks = 639000000000000000;
    recording.platform = "DesktopLinux";
    recording.dataFiles = {{"save.json", "{\"bestScore\": 7}"}};
    recording.frames = {
        {{{Kind::MovePointer, {}, {0, 0}, {540, 300}}, {Kind::PressInterface, {}, {}, {540, 300}},
          {Kind::ReleaseInterface, {}, {}, {541, 300}}},
         1.0 / 60},
        {{{Kind::PressControl, "<Touchscreen>/touch0/press", {}, {}}, {Kind::MovePointer, {}, {3.5f, -2}, {543.5f, 298}}},
         1.0 / 60},
        // A position that does not follow from the movement, a -0 and a slower frame.
        {{{Kind::MovePointer, {}, {-0.0f, 1}, {10, 10}}, {Kind::ReleaseControl, "<Touchscreen>/touch0/press", {}, {}},
          {Kind::DragInterface, {}, {}, {10, 11}}},
         1.0 / 30},
        {{}, 1.0 / 30},
    };
    recording.afterLastFrame = {{Kind::PressControl, "<Keyboard>/space", {}, {}}};
    recording.checkpoints = {{1, 1, 0xAAAAull}, {3, 2, 0xBBBBull}};
    recording.gameSeconds = 2.25;
    recording.finalHash = 0xFEEDFACECAFEBEEFull;
    return recording;
}

class RecordingFileTest : public ::testing::Test {
protected:
    // The name differs between processes but not between tests. Tests of one process run in turn,
    // and the destructor removes the file after each, so the next one starts without it.
    RecordingFileTest()
        : file_(std::filesystem::temp_directory_path() /
                ("velmora-recording-test-" + std::to_string(::getpid()) + ".rec")) {}
    ~RecordingFileTest() override { std::filesystem::remove(file_); }

    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a test reads it. Binary mode keeps newlines as they are.
    void WriteBytes(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }

    std::filesystem::path file_;
};

TEST_F(RecordingFileTest, ARecordingComesBackExactlyAsItWasWritten) {
    ASSERT_FALSE(RecordingFile::Write(file_, SmallRecording()));
    const auto read = RecordingFile::Read(file_);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(*read.recording, SmallRecording());
    // In float comparison -0.0f equals 0.0f, so a lost sign would pass the equality check above
    // and has to be looked at separately.
    EXPECT_TRUE(std::signbit(read.recording->frames[2].events[0].delta.x));
}

TEST_F(RecordingFileTest, ADamagedOrForeignFileIsNamedWithWhatWasExpected) {
    const std::string good = RecordingFile::Encode(SmallRecording());
    std::string flipped = good;
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
    std::string newer = good;
    // The version follows the eight bytes of magic, so this changes byte 8. The checksum is left
    // as it was, yet the error expected below is about the version: the reader must check the
    // version before the checksum.
    newer[RecordingFile::kMagic.size()] = 9;
    const std::string name = file_.string() + ": ";
    const struct {
        const char* what;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"empty", "", name + "not a Velmora recording (expected it to start with 'VELMREPL')"},
        {"foreign", "{\"runs\": []}\n", name + "not a Velmora recording (expected it to start with 'VELMREPL')"},
        {"newer", newer, name + "recording format version 9 is not supported (expected version 1)"},
        {"magic only", std::string(RecordingFile::kMagic), name + "damaged recording: expected the format version at byte 8"},
        {"cut after the seed", good.substr(0, 60), name + "damaged recording: expected "},
        {"cut before its checksum", good.substr(0, good.size() - 8), name + "damaged recording: expected "},
        {"a flipped bit", flipped, name + "damaged recording: "},
        {"a byte too many", good + "x", name + "damaged recording: "},
    };
    // Only the beginning of an error is compared, because what the reader was expecting at a cut
    // depends on where the cut fell.
    for (const auto& damaged : cases) {
        WriteBytes(damaged.bytes);
        const auto read = RecordingFile::Read(file_);
        EXPECT_FALSE(read.recording) << damaged.what;
        EXPECT_TRUE(read.error.starts_with(damaged.error)) << damaged.what << ": " << read.error;
    }
}

TEST_F(RecordingFileTest, AMissingFileIsNamed) {
    // Nothing has been written in this test, so the path names a file that does not exist.
    const auto read = RecordingFile::Read(file_);
    EXPECT_FALSE(read.recording);
    EXPECT_EQ(read.error, file_.string() + ": cannot be read (expected a recording made with --record)");
}

// Written through the encoder, with a checksum that matches: only the reader can refuse it.
TEST_F(RecordingFileTest, AFrameTimeThatIsNoNumberIsDamage) {
    RunRecording recording = SmallRecording();
    recording.frames[2].realDelta = std::numeric_limits<double>::quiet_NaN();
    const auto decoded = RecordingFile::Decode(RecordingFile::Encode(recording));
    EXPECT_FALSE(decoded.recording);
    EXPECT_TRUE(decoded.error.starts_with("damaged recording: expected a frame time that is a number at byte "))
        << decoded.error;
}

// Every cut of a good file is refused with a message, never read past its end.
TEST_F(RecordingFileTest, EveryTruncationIsRefused) {
    const std::string good = RecordingFile::Encode(SmallRecording());
    // The sizes run from 0, an empty input, to one byte short of the whole. The view ends at the
    // cut while the string's bytes carry on behind it, so a reader that ran over the end would
    // find good data and wrongly succeed.
    for (std::size_t size = 0; size < good.size(); ++size) {
        const auto decoded = RecordingFile::Decode(std::string_view(good).substr(0, size));
        EXPECT_FALSE(decoded.recording) << size;
        EXPECT_FALSE(decoded.error.empty()) << size;
    }
}

}  // namespace
}  // namespace engine

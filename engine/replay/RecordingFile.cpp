/*
 * Turns a run recording into a compact byte string with a checksum and back, and moves that string
 * to and from disk. Encoder and decoder mirror each other step by step, so a change to one needs
 * the same change in the other. Events are shortened against state that both sides rebuild as they
 * go, the control table and the last pointer position, so a single encoder or decoder object must
 * handle the whole recording in file order. Damage found while decoding is thrown as Malformed and
 * leaves Decode as an error text.
 */
#include "engine/replay/RecordingFile.h"

#include "engine/math/BitCast.h"
#include "engine/platform/AtomicFile.h"
#include "engine/replay/ByteReader.h"
#include "engine/replay/ByteWriter.h"
#include "engine/replay/StateHash.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Kind = DeviceEvent::Kind;

// An event's first byte: its kind in the low bits, and whether its position is implied.
constexpr std::uint8_t kImpliedPosition = 0x08;
// Three bits leave room for kinds 0 to 7. A tag of 0x0A is kind 2 with its position implied.
constexpr std::uint8_t kKindMask = 0x07;
constexpr std::size_t kChecksumSize = 8;
// The cap on decoded counts, so that each fits the 32-bit integer it is kept in.
constexpr std::uint64_t kMostItems = std::numeric_limits<std::uint32_t>::max();

// These two kinds are stored with a control path and no position; the others are stored as pointer
// events.
bool IsControlEvent(Kind kind) { return kind == Kind::PressControl || kind == Kind::ReleaseControl; }

// Bit for bit, so that a -0 or a NaN position is written out instead of being implied.
bool SameBits(Vec2 a, Vec2 b) {
    return BitCast<std::uint32_t>(a.x) == BitCast<std::uint32_t>(b.x) &&
           BitCast<std::uint32_t>(a.y) == BitCast<std::uint32_t>(b.y);
}

// The pointer position a MovePointer implies: where the last one left the pointer, moved by
// its delta. The other pointer events imply the last position itself.
class EventEncoder {
public:
    explicit EventEncoder(ByteWriter& out) : out_(out) {}

    // Must run before Events, which writes each control event as a position in this table. Paths
    // are numbered by first use: events on "a", "b", "a" store two texts here and are later
    // written with the numbers 0, 1, 0.
    void ControlTable(const RunRecording& recording) {
        for (const RunRecording::Frame& frame : recording.frames) Collect(frame.events);
        Collect(recording.afterLastFrame);
        out_.VarInt(controls_.size());
        for (const std::string& control : controls_) out_.Text(control);
    }

    void Events(const std::vector<DeviceEvent>& events) {
        for (const DeviceEvent& event : events) Event(event);
    }

private:
    void Collect(const std::vector<DeviceEvent>& events) {
        for (const DeviceEvent& event : events) {
            if (IsControlEvent(event.kind) && std::find(controls_.begin(), controls_.end(), event.control) == controls_.end())
                controls_.push_back(event.control);
        }
    }

    void Event(const DeviceEvent& event) {
        const auto kind = static_cast<std::uint8_t>(event.kind);
        if (IsControlEvent(event.kind)) {
            out_.U8(kind);
            // The search finds its path because ControlTable has already collected every control
            // in the recording.
            const auto found = std::find(controls_.begin(), controls_.end(), event.control);
            out_.VarInt(static_cast<std::uint64_t>(found - controls_.begin()));
            return;
        }
        const bool moves = event.kind == Kind::MovePointer;
        // With the pointer last at (10, 5), a move by (2, 0) that ends at (12, 5) is implied and
        // takes nine bytes, the tag and two floats. Had it ended at (11, 5), the position would
        // add eight more.
        const Vec2 implied = moves ? pointer_ + event.delta : pointer_;
        const bool impliedPosition = SameBits(implied, event.position);
        out_.U8(static_cast<std::uint8_t>(kind | (impliedPosition ? kImpliedPosition : 0)));
        if (moves) {
            out_.F32(event.delta.x);
            out_.F32(event.delta.y);
        }
        if (!impliedPosition) {
            out_.F32(event.position.x);
            out_.F32(event.position.y);
        }
        // Only moves change the remembered position. The decoder updates its own at the same
        // point; if the two differed, later implied positions would come out wrong.
        if (moves) pointer_ = event.position;
    }

    ByteWriter& out_;
    std::vector<std::string> controls_;
    Vec2 pointer_;
};

// The counterpart of EventEncoder, holding the same table and pointer position so that it can work
// out what the encoder left implied.
class EventDecoder {
public:
    explicit EventDecoder(ByteReader& in) : in_(in) {}

    void ControlTable() {
        const std::uint32_t count = in_.Count(kMostItems, "the number of control paths");
        // Nothing is reserved from the count, so a damaged, far too large one runs out of bytes
        // and throws instead of first claiming memory for all of it.
        for (std::uint32_t i = 0; i < count; ++i) controls_.push_back(in_.Text("a control path"));
    }

    std::vector<DeviceEvent> Events(std::uint32_t count) {
        std::vector<DeviceEvent> events;
        for (std::uint32_t i = 0; i < count; ++i) events.push_back(Event());
        return events;
    }

private:
    DeviceEvent Event() {
        const std::size_t start = in_.Offset();
        const std::uint8_t tag = in_.U8("an event");
        const std::uint8_t kindNumber = tag & kKindMask;
        // Tested before the cast, so that only numbers below kKindCount become a Kind. The encoder
        // sets no bit above the low four, so a tag such as 0x10 means damage.
        if (kindNumber >= DeviceEvent::kKindCount || (tag & ~(kKindMask | kImpliedPosition)) != 0)
            throw ByteReader::Malformed("expected an event kind at byte " + std::to_string(start));
        DeviceEvent event;
        event.kind = static_cast<Kind>(kindNumber);
        if (IsControlEvent(event.kind)) {
            if (controls_.empty()) throw ByteReader::Malformed("expected no control event at byte " + std::to_string(start));
            // Count accepts values up to and including its limit, so size - 1 admits exactly the
            // valid indices. The check for an empty table keeps that subtraction from wrapping
            // around.
            event.control = controls_[in_.Count(controls_.size() - 1, "a control path's number")];
            return event;
        }
        const bool moves = event.kind == Kind::MovePointer;
        // A braced list is evaluated from left to right, so x is read before y, as they were
        // written. Constructor parentheses would not promise that order.
        if (moves) event.delta = {in_.F32("a pointer movement"), in_.F32("a pointer movement")};
        if (tag & kImpliedPosition) {
            event.position = moves ? pointer_ + event.delta : pointer_;
        } else {
            event.position = {in_.F32("a pointer position"), in_.F32("a pointer position")};
        }
        if (moves) pointer_ = event.position;
        return event;
    }

    ByteReader& in_;
    std::vector<std::string> controls_;
    Vec2 pointer_;
};

void EncodeStart(ByteWriter& out, const RunRecording& recording) {
    out.Text(recording.contentDirectory);
    out.U64(recording.contentDigest);
    out.U64(recording.seed);
    // The signed ticks travel as their 64-bit pattern, and the cast in DecodeStart brings negative
    // values back.
    out.U64(static_cast<std::uint64_t>(recording.clockTicks));
    out.Text(recording.platform);
    out.VarInt(recording.dataFiles.size());
    for (const RunRecording::DataFile& file : recording.dataFiles) {
        out.Text(file.name);
        out.Text(file.content);
    }
}

void DecodeStart(ByteReader& in, RunRecording& recording) {
    recording.contentDirectory = in.Text("the content directory");
    recording.contentDigest = in.U64("the content's digest");
    recording.seed = in.U64("the seed");
    recording.clockTicks = static_cast<std::int64_t>(in.U64("the clock's time"));
    recording.platform = in.Text("the platform's name");
    const std::uint32_t files = in.Count(kMostItems, "the number of data files");
    for (std::uint32_t i = 0; i < files; ++i) {
        RunRecording::DataFile file;
        file.name = in.Text("a data file's name");
        file.content = in.Text("a data file's content");
        recording.dataFiles.push_back(std::move(file));
    }
}

// A frame's time is written only when it differs from the one before, which it rarely does.
void EncodeFrames(ByteWriter& out, EventEncoder& events, const RunRecording& recording) {
    out.VarInt(recording.frames.size());
    double lastDelta = 0;
    for (const RunRecording::Frame& frame : recording.frames) {
        // Compared by bits, so that a change between 0 and -0 is written too. The first frame is
        // compared with 0, the value DecodeFrames also starts from.
        const bool newDelta = BitCast<std::uint64_t>(frame.realDelta) != BitCast<std::uint64_t>(lastDelta);
        // The low bit says whether a time follows and the event count sits above it: three events
        // give 7 with a new time and 6 without.
        out.VarInt(static_cast<std::uint64_t>(frame.events.size()) << 1 | (newDelta ? 1 : 0));
        if (newDelta) out.F64(frame.realDelta);
        lastDelta = frame.realDelta;
        events.Events(frame.events);
    }
}

void DecodeFrames(ByteReader& in, EventDecoder& events, RunRecording& recording) {
    const std::uint32_t count = in.Count(kMostItems, "the number of frames");
    double lastDelta = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t header = in.VarInt("a frame");
        RunRecording::Frame frame;
        const std::size_t timeAt = in.Offset();
        frame.realDelta = (header & 1) ? in.F64("a frame time") : lastDelta;
        // No clock measures a frame as no number, and one would spread through every time after it.
        if (std::isnan(frame.realDelta))
            throw ByteReader::Malformed("expected a frame time that is a number at byte " + std::to_string(timeAt));
        lastDelta = frame.realDelta;
        // Tested before the narrowing cast below, which would drop the high bits of a damaged
        // count and read a wrong number of events.
        if ((header >> 1) > kMostItems) throw ByteReader::Malformed("expected a frame's event count at byte " + std::to_string(in.Offset()));
        frame.events = events.Events(static_cast<std::uint32_t>(header >> 1));
        recording.frames.push_back(std::move(frame));
    }
}

void DecodeCheckpoints(ByteReader& in, RunRecording& recording) {
    const std::uint32_t count = in.Count(kMostItems, "the number of checkpoints");
    std::uint64_t frame = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Frames are stored as steps from the previous checkpoint: 60, 120, 180 are written as 60,
        // 60, 60 and summed up again here.
        frame += in.VarInt("a checkpoint's frame");
        RunRecording::Checkpoint checkpoint;
        checkpoint.second = in.Count(kMostItems, "a checkpoint's second");
        checkpoint.hash = in.U64("a checkpoint's hash");
        // Needs the complete list of frames, so DecodeFrames has to run first.
        if (frame >= recording.frames.size())
            throw ByteReader::Malformed("expected a checkpoint within the recorded frames at byte " + std::to_string(in.Offset()));
        checkpoint.frame = static_cast<std::uint32_t>(frame);
        recording.checkpoints.push_back(checkpoint);
    }
}

// Reads what lies between the version and the checksum. The order of calls is the file's layout:
// the control table precedes the events that refer to it by number, and the frames precede the
// checkpoints that are checked against them.
RunRecording DecodeBody(ByteReader& in) {
    RunRecording recording;
    DecodeStart(in, recording);
    EventDecoder events(in);
    events.ControlTable();
    DecodeFrames(in, events, recording);
    // Read with the same decoder as the frames, because the pointer position carries over from the
    // last of them.
    recording.afterLastFrame = events.Events(in.Count(kMostItems, "the number of events after the last frame"));
    DecodeCheckpoints(in, recording);
    recording.gameSeconds = in.F64("the game time at the end");
    recording.finalHash = in.U64("the final hash");
    return recording;
}

}  // namespace

// Shared by Encode and Decode, whose results must agree for a file to be accepted.
std::uint64_t RecordingFile::Checksum(std::string_view bytes) {
    StateHash hash;
    hash.AddBytes(bytes);
    return hash.Value();
}

std::string RecordingFile::Encode(const RunRecording& recording) {
    ByteWriter out;
    out.Raw(kMagic);
    out.U16(kVersion);
    EncodeStart(out, recording);
    EventEncoder events(out);
    events.ControlTable(recording);
    EncodeFrames(out, events, recording);
    out.VarInt(recording.afterLastFrame.size());
    events.Events(recording.afterLastFrame);
    out.VarInt(recording.checkpoints.size());
    std::uint32_t lastFrame = 0;
    for (const RunRecording::Checkpoint& checkpoint : recording.checkpoints) {
        // The step is unsigned, so checkpoints must come in order of frame; two on the same frame
        // give a step of 0.
        out.VarInt(checkpoint.frame - lastFrame);
        out.VarInt(checkpoint.second);
        out.U64(checkpoint.hash);
        lastFrame = checkpoint.frame;
    }
    out.F64(recording.gameSeconds);
    out.U64(recording.finalHash);
    // The argument is worked out before U64 appends, so the checksum covers everything written so
    // far, magic word and version included, but not itself.
    out.U64(Checksum(out.Bytes()));
    return out.Bytes();
}

}  // namespace engine

namespace engine {

// Yields either a recording or an error text. The magic word and version are judged first, so that
// a foreign file or another format is named as such and not called damaged. The body is decoded
// before the checksums are compared: broken structure is then reported with its byte, and the
// checksum catches changes that still parse.
RecordingFile::ReadResult RecordingFile::Decode(std::string_view bytes) {
    if (!bytes.starts_with(kMagic))
        return {std::nullopt, "not a Velmora recording (expected it to start with '" + std::string(kMagic) + "')"};
    // The checksum ends the file; a file too short to hold one is read as far as it goes.
    const std::size_t headerSize = kMagic.size() + 2;
    // The last eight bytes are set aside as the checksum when there is room for them after the
    // header. Otherwise bodyEnd is the full size, which the test after decoding takes as a missing
    // checksum.
    const std::size_t bodyEnd = bytes.size() >= headerSize + kChecksumSize ? bytes.size() - kChecksumSize : bytes.size();
    ByteReader in(bytes.substr(0, bodyEnd));
    try {
        in.Raw(kMagic.size(), "the magic word");
        const std::uint16_t version = in.U16("the format version");
        if (version != kVersion)
            return {std::nullopt, "recording format version " + std::to_string(version) +
                                      " is not supported (expected version " + std::to_string(kVersion) + ")"};
        RunRecording recording = DecodeBody(in);
        // The body must use up exactly the bytes before the checksum, so leftover bytes are
        // refused as well.
        if (bodyEnd == bytes.size() || !in.AtEnd())
            return {std::nullopt, "damaged recording: expected its checksum at byte " + std::to_string(in.Offset())};
        ByteReader checksum(bytes.substr(bytes.size() - kChecksumSize));
        if (checksum.U64("the checksum") != Checksum(bytes.substr(0, bytes.size() - kChecksumSize)))
            return {std::nullopt, "damaged recording: its checksum does not match its content"};
        return {std::move(recording), {}};
    } catch (const ByteReader::Malformed& malformed) {
        return {std::nullopt, std::string("damaged recording: ") + malformed.what()};
    }
}

std::optional<std::string> RecordingFile::Write(const std::filesystem::path& path, const RunRecording& recording) {
    // No result means success; a problem comes back with the path in front, so that the message
    // names the file.
    if (auto problem = AtomicFile::Replace(path, Encode(recording))) return path.string() + ": " + *problem;
    return std::nullopt;
}

RecordingFile::ReadResult RecordingFile::Read(const std::filesystem::path& path) {
    const auto bytes = AtomicFile::Read(path);
    if (!bytes) return {std::nullopt, path.string() + ": cannot be read (expected a recording made with --record)"};
    ReadResult result = Decode(*bytes);
    // Decode sees only bytes, so the path is added here, and only on failure: a decoded recording
    // keeps its empty error.
    if (!result.recording) result.error = path.string() + ": " + result.error;
    return result;
}

}  // namespace engine

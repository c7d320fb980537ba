/*
 * Decodes numbers and texts from a byte view by moving one offset forward. Reads end in U8 or Raw,
 * which check the remaining bytes before the offset moves.
 */
#include "engine/replay/ByteReader.h"

#include "engine/math/BitCast.h"

namespace engine {

std::uint8_t ByteReader::U8(const char* what) {
    if (offset_ >= bytes_.size()) Fail(what);
    return static_cast<std::uint8_t>(bytes_[offset_++]);
}

float ByteReader::F32(const char* what) { return BitCast<float>(static_cast<std::uint32_t>(Fixed(4, what))); }

double ByteReader::F64(const char* what) { return BitCast<double>(Fixed(8, what)); }

std::uint64_t ByteReader::VarInt(const char* what) {
    const std::size_t start = offset_;
    std::uint64_t value = 0;
    // Takes the lowest seven bits first: 0xAC 0x02 gives 44 + (2 << 7) = 300. A tenth byte that
    // still has its high bit set ends the loop.
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t byte = U8(what);
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return value;
    }
    // Goes back so that the error names where the number began.
    offset_ = start;
    Fail(what);
}

std::uint32_t ByteReader::Count(std::uint64_t limit, const char* what) {
    const std::size_t start = offset_;
    const std::uint64_t count = VarInt(what);
    if (count > limit) {
        offset_ = start;
        Fail(what);
    }
    return static_cast<std::uint32_t>(count);
}

std::string ByteReader::Text(const char* what) {
    // The limit is taken before the length itself is read, so Raw still has to check what is left.
    const std::uint32_t size = Count(bytes_.size() - offset_, what);
    return std::string(Raw(size, what));
}

// The view points into the reader's input and must not outlive it.
std::string_view ByteReader::Raw(std::size_t size, const char* what) {
    // Subtracts instead of adding, since offset_ + size could wrap around.
    if (size > bytes_.size() - offset_) Fail(what);
    const std::string_view part = bytes_.substr(offset_, size);
    offset_ += size;
    return part;
}

std::uint64_t ByteReader::Fixed(int size, const char* what) {
    const std::string_view part = Raw(static_cast<std::size_t>(size), what);
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(part[i])) << (8 * i);
    return value;
}

void ByteReader::Fail(const char* what) const {
    throw Malformed("expected " + std::string(what) + " at byte " + std::to_string(offset_));
}

}  // namespace engine

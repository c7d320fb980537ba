#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Reads what ByteWriter wrote. Running out of bytes, or a number that does not fit, throws
// ByteReader::Malformed naming what was expected there and where, so that a damaged file is
// reported, never read past its end.
class ByteReader {
public:
    struct Malformed : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t U8(const char* what);
    std::uint16_t U16(const char* what) { return static_cast<std::uint16_t>(Fixed(2, what)); }
    std::uint64_t U64(const char* what) { return Fixed(8, what); }
    float F32(const char* what);
    double F64(const char* what);
    std::uint64_t VarInt(const char* what);
    // A count no larger than `limit`.
    std::uint32_t Count(std::uint64_t limit, const char* what);
    std::string Text(const char* what);
    std::string_view Raw(std::size_t size, const char* what);

    std::size_t Offset() const { return offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

private:
    std::uint64_t Fixed(int size, const char* what);
    [[noreturn]] void Fail(const char* what) const;

    std::string_view bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine

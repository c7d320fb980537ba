#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Little-endian numbers and length-prefixed texts, appended to a byte string.
class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void U16(std::uint16_t value) { Fixed(value, 2); }
    void U64(std::uint64_t value) { Fixed(value, 8); }
    void F32(float value);
    void F64(double value);
    // Seven bits a byte, the high bit set on all but the last: small counts take one byte.
    void VarInt(std::uint64_t value);
    void Text(std::string_view text);
    void Raw(std::string_view bytes) { bytes_.append(bytes); }

    const std::string& Bytes() const { return bytes_; }

private:
    void Fixed(std::uint64_t value, int size);

    std::string bytes_;
};

}  // namespace engine

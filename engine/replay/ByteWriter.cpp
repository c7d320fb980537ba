/*
 * Appends numbers and texts to a growing string, lowest byte first, through U8 and Raw.
 */
#include "engine/replay/ByteWriter.h"

#include "engine/math/BitCast.h"

namespace engine {

void ByteWriter::F32(float value) { Fixed(BitCast<std::uint32_t>(value), 4); }

void ByteWriter::F64(double value) { Fixed(BitCast<std::uint64_t>(value), 8); }

void ByteWriter::VarInt(std::uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits: 300 goes out as 0xAC, then 0x02.
        U8(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    U8(static_cast<std::uint8_t>(value));
}

void ByteWriter::Text(std::string_view text) {
    VarInt(text.size());
    Raw(text);
}

void ByteWriter::Fixed(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace engine

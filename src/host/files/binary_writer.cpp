/*
 * Lays out values with the lowest byte first, at a position that can be moved back, and grows the
 * buffer only when a write passes its end.
 */
#include "host/files/binary_writer.h"

#include <algorithm>
#include <bit>

namespace marivole {

void BinaryWriter::WriteFloat(float value) {
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    // The cast keeps the low eight bits, the top one set to announce more: 300 becomes 0xAC, then
    // 0x02.
    for (; length > 0x7F; length >>= 7) WriteByte(static_cast<std::uint8_t>(length | 0x80));
    WriteByte(static_cast<std::uint8_t>(length));
    WriteBytes(ToBytes(text));
}

void BinaryWriter::WriteBytes(ByteView bytes) {
    for (const std::uint8_t byte : bytes) WriteByte(byte);
}

void BinaryWriter::Seek(std::size_t position) {
    _position = std::min(position, _bytes.size());
}

void BinaryWriter::WriteUnsigned(std::uint64_t value, std::size_t size) {
    // `max` keeps the bytes behind an overwrite in the middle from being cut off.
    _bytes.resize(std::max(_bytes.size(), _position + size));
    for (std::size_t i = 0; i < size; ++i) _bytes[_position++] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace marivole

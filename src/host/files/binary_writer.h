#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/files/bytes.h"

namespace marivole {

/// Writes what `BinaryReader` reads, into a buffer that grows. After seeking back it overwrites.
class BinaryWriter {
public:
    void WriteByte(std::uint8_t value) { WriteUnsigned(value, 1); }
    void WriteSByte(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(std::int16_t value) { WriteUInt16(static_cast<std::uint16_t>(value)); }
    void WriteUInt16(std::uint16_t value) { WriteUnsigned(value, 2); }
    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    void WriteUInt32(std::uint32_t value) { WriteUnsigned(value, 4); }
    void WriteInt64(std::int64_t value) { WriteUnsigned(static_cast<std::uint64_t>(value), 8); }
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    /// The bytes alone, without a length.
    void WriteBytes(ByteView bytes);

    std::size_t position() const { return _position; }
    /// Goes no further than the end of what has been written.
    void Seek(std::size_t position);

    const Bytes& bytes() const { return _bytes; }

private:
    void WriteUnsigned(std::uint64_t value, std::size_t size);

    Bytes _bytes;
    std::size_t _position = 0;
};

}  // namespace marivole

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/files/bytes.h"

namespace marivole {

/// Reads little-endian values from bytes that it does not own. A read past the end yields zero or nothing and sets
/// `failed` for good, so a whole record can be read first and checked once.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : _bytes(bytes) {}
    explicit BinaryReader(Bytes&&) = delete;

    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(ReadUnsigned(1)); }
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadUnsigned(1)); }
    bool ReadBool() { return ReadByte() != 0; }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUnsigned(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUnsigned(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadUnsigned(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUnsigned(8)); }
    float ReadFloat();
    /// UTF-8 behind its byte length, which is written seven bits to a byte.
    std::string ReadString();
    /// Exactly `count` bytes, or none.
    Bytes ReadBytes(std::size_t count);
    /// As many of `count` bytes as remain. This never fails.
    ByteView ReadAtMost(std::size_t count);

    std::size_t position() const { return _position; }
    std::size_t remaining() const { return _bytes.size() - _position; }
    void Seek(std::size_t position);
    void Skip(std::size_t count) { Take(count); }

    bool failed() const { return _failed; }
    /// For callers that read a value which cannot be right.
    void Fail();

private:
    ByteView Take(std::size_t count);
    std::uint64_t ReadUnsigned(std::size_t size);
    std::size_t ReadLength();

    ByteView _bytes;
    std::size_t _position = 0;
    bool _failed = false;
};

}  // namespace marivole

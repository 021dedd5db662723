/*
 * Decodes values from a view, with each read going through `Take`, which passes over the whole
 * piece or fails. A failure moves the position to the end, so loops over `remaining` stop. `Seek`
 * can move back afterwards but does not clear the failure.
 */
#include "host/files/binary_reader.h"

#include <algorithm>
#include <bit>

namespace marivole {

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadUInt32());
}

std::string BinaryReader::ReadString() {
    return ToText(Take(ReadLength()));
}

Bytes BinaryReader::ReadBytes(std::size_t count) {
    const ByteView bytes = Take(count);
    return {bytes.begin(), bytes.end()};
}

ByteView BinaryReader::ReadAtMost(std::size_t count) {
    return Take(std::min(count, remaining()));
}

void BinaryReader::Seek(std::size_t position) {
    if (position > _bytes.size()) {
        Fail();
    } else {
        _position = position;
    }
}

void BinaryReader::Fail() {
    _failed = true;
    _position = _bytes.size();
}

ByteView BinaryReader::Take(std::size_t count) {
    // Compared with the remainder, because `_position + count` could overflow for a huge count.
    if (count > remaining()) {
        Fail();
        return {};
    }
    _position += count;
    return _bytes.subspan(_position - count, count);
}

std::uint64_t BinaryReader::ReadUnsigned(std::size_t size) {
    std::uint64_t value = 0;
    int shift = 0;
    // Each byte is widened to 64 bits, as shifts reach 56. After a failed `Take` the loop is
    // skipped and the value is 0.
    for (const std::uint64_t byte : Take(size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

// The lowest seven bits come first, and a set top bit means that more follow: 0xAC 0x02 is 44 + (2
// << 7) = 300. A fifth byte that still asks for more is a failure.
std::size_t BinaryReader::ReadLength() {
    constexpr int kMaxGroups = 5;
    std::uint64_t length = 0;
    for (int group = 0; group < kMaxGroups; ++group) {
        const std::uint64_t byte = ReadByte();
        length |= (byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) return length;
    }
    Fail();
    return 0;
}

}  // namespace marivole

/*
 * Holds pixels as bytes and converts between them and floating-point colours, with PackedColor as
 * the step between in both directions. Coordinates become byte offsets in `offset`, which clamps
 * them. Writes and reads take a byte offset as given, so it must be the start of a pixel inside
 * the buffer.
 */
#include "board/thumbnails/pixel_block.h"

#include <algorithm>
#include <array>

#include "host/core/math.h"

namespace marivole {
namespace {

constexpr std::uint8_t kFull = 255;

}  // namespace

PackedColor PackedColor::From(Color color) {
    // Without the nudge, rounding errors would darken a colour each time it is read and written back.
    const auto pack = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * kFull + 1e-3f); };
    return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
}

// `_buffer` is declared last in the class, so the dimensions are already set and raised to at
// least 1 when `sizeBytes()` reads them.
PixelBlock::PixelBlock(int width, int height, int depthBytes)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _depth(std::max(depthBytes, 1)), _buffer(sizeBytes()) {}

std::vector<PackedColor> PixelBlock::bufferRGBA() const {
    std::vector<PackedColor> colors;
    colors.reserve(size());
    for (int ofs = 0; ofs < sizeBytes(); ofs += _depth) colors.push_back(packed(ofs));
    return colors;
}

// In a picture 4 wide and 3 high with depth 4, (9, 1) is clamped to (3, 1), at byte 4 * (3 + 1 *
// 4) = 28.
int PixelBlock::offset(int x, int y) const {
    return _depth * (std::clamp(x, 0, _width - 1) + std::clamp(y, 0, _height - 1) * _width);
}

void PixelBlock::set(int ofs, ByteView bytes) {
    // The shorter length wins, so four bytes given to a three-byte pixel do not spill into the
    // next pixel.
    std::copy_n(bytes.begin(), std::min<size_t>(_depth, bytes.size()), _buffer.begin() + ofs);
}

void PixelBlock::set(int ofs, PackedColor color) {
    set(ofs, std::array{color.r, color.g, color.b, color.a});
}

PackedColor PixelBlock::packed(int ofs) const {
    const auto channel = [&](int index) { return index < _depth ? _buffer[ofs + index] : kFull; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Color PixelBlock::rgba(int ofs) const {
    const auto unpack = [](std::uint8_t channel) { return static_cast<float>(channel) / kFull; };
    const PackedColor color = packed(ofs);
    return {unpack(color.r), unpack(color.g), unpack(color.b), unpack(color.a)};
}

}  // namespace marivole

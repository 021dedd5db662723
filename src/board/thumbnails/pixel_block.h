#pragma once

#include <cstdint>
#include <vector>

#include "host/core/color.h"
#include "host/files/bytes.h"

namespace marivole {

struct PackedColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Rounds down.
    static PackedColor From(Color color);
    bool operator==(const PackedColor&) const = default;
};

/// A picture in memory, in rows from the bottom, with up to four bytes a pixel: red, green, blue and alpha.
/// Coordinates outside it mean the nearest pixel of its edge.
class PixelBlock {
public:
    static constexpr int kFullDepth = 4;

    /// Zeroed, and never smaller than one byte of one pixel.
    PixelBlock(int width, int height, int depthBytes = kFullDepth);

    Bytes& buffer() { return _buffer; }
    const Bytes& buffer() const { return _buffer; }
    std::vector<PackedColor> bufferRGBA() const;
    int width() const { return _width; }
    int height() const { return _height; }
    int depth() const { return _depth; }
    int size() const { return _width * _height; }
    int sizeBytes() const { return size() * _depth; }
    int rowSize() const { return _width * _depth; }

    int offset(int x, int y) const;

    // Each writes the channels that both the value and the picture have.
    void set(int ofs, ByteView bytes);
    void set(int x, int y, ByteView bytes) { set(offset(x, y), bytes); }
    void set(int ofs, PackedColor color);
    void set(int ofs, Color color) { set(ofs, PackedColor::From(color)); }

    // A channel that the picture lacks reads as full.
    Color rgba(int ofs) const;
    Color rgb(int ofs) const { return rgba(ofs).WithAlpha(1); }
    Color rgb(int x, int y) const { return rgb(offset(x, y)); }
    float alpha(int ofs) const { return rgba(ofs).a; }
    float alpha(int x, int y) const { return alpha(offset(x, y)); }

private:
    PackedColor packed(int ofs) const;

    int _width;
    int _height;
    int _depth;
    Bytes _buffer;
};

}  // namespace marivole

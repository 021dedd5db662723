/*
 * Works on PixelBlock pictures pixel by pixel, addressing them by x and y or by a byte offset that
 * grows by depth() per pixel. The overloads with fewer arguments pass on to fuller ones, and Blit
 * leaves the mixing of a pixel to Blend. Resize builds a new picture and leaves its source
 * unchanged.
 */
#include "board/thumbnails/buffer_blit.h"

#include <algorithm>

#include "host/core/math.h"

namespace marivole {
namespace {

template <class Pixel>
void CopyPixels(PixelBlock& dst, std::span<const Pixel> pixels) {
    const int count = std::min(dst.size(), static_cast<int>(pixels.size()));
    // The index counts pixels while set takes a byte offset, hence the factor.
    for (int i = 0; i < count; ++i) dst.set(i * dst.depth(), pixels[i]);
}

Color Average(const PixelBlock& src, glm::ivec2 center, glm::ivec2 radius) {
    Color sum = kClear;
    for (int y = center.y - radius.y; y <= center.y + radius.y; ++y) {
        for (int x = center.x - radius.x; x <= center.x + radius.x; ++x) sum = sum + src.rgba(src.offset(x, y));
    }
    // The window spans 2r + 1 pixels each way, so a radius of 1 on both axes divides by 9.
    return sum * (1 / static_cast<float>((2 * radius.x + 1) * (2 * radius.y + 1)));
}

}  // namespace

void BufferBlit::Fill(PixelBlock& dst, ByteView bytes) {
    Fill(dst, 0, 0, dst.width(), dst.height(), bytes);
}

void BufferBlit::Fill(PixelBlock& dst, Color color) {
    for (int ofs = 0; ofs < dst.sizeBytes(); ofs += dst.depth()) dst.set(ofs, color);
}

// The bytes are those of a single pixel, which is repeated over the rectangle.
void BufferBlit::Fill(PixelBlock& dst, int dstx, int dsty, int dstWidth, int dstHeight, ByteView bytes) {
    for (int y = dsty; y < dsty + dstHeight; ++y) {
        for (int x = dstx; x < dstx + dstWidth; ++x) dst.set(x, y, bytes);
    }
}

void BufferBlit::Blend(PixelBlock& dst, int dstOfs, const PixelBlock& src, int srcOfs, BlendOp op) {
    if (op == BlendOp::Opaque) {
        // Raw bytes are copied without conversion, so both pictures must have the same pixel
        // format.
        dst.set(dstOfs, ByteView(src.buffer()).subspan(srcOfs, src.depth()));
    } else if (op == BlendOp::Alpha) {
        const Color source = src.rgba(srcOfs);
        // With a source alpha of 0.25, a channel of 0.2 under 1.0 becomes 0.4. The alpha channel
        // is mixed in the same way.
        dst.set(dstOfs, Lerp(dst.rgba(dstOfs), source, source.a));
    }
}

void BufferBlit::Blit(PixelBlock& dst, int dstx, int dsty, const PixelBlock& src, BlendOp blendOp) {
    Blit(dst, dstx, dsty, src, 0, 0, src.width(), src.height(), blendOp);
}

void BufferBlit::Blit(PixelBlock& dst, int dstx, int dsty, const PixelBlock& src, int srcx, int srcy, int srcWidth,
                      int srcHeight, BlendOp blendOp) {
    for (int y = 0; y < srcHeight; ++y) {
        for (int x = 0; x < srcWidth; ++x) {
            Blend(dst, dst.offset(dstx + x, dsty + y), src, src.offset(srcx + x, srcy + y), blendOp);
        }
    }
}

void BufferBlit::Copy(PixelBlock& dst, ByteView bytes) {
    // Also a raw copy: the bytes must already be in the destination's layout.
    std::copy_n(bytes.begin(), std::min(bytes.size(), dst.buffer().size()), dst.buffer().begin());
}

void BufferBlit::Copy(PixelBlock& dst, std::span<const Color> colors) {
    CopyPixels(dst, colors);
}

void BufferBlit::Copy(PixelBlock& dst, std::span<const PackedColor> colors) {
    CopyPixels(dst, colors);
}

PixelBlock BufferBlit::Resize(const PixelBlock& src, int newWidth, int newHeight) {
    PixelBlock resized(newWidth, newHeight);
    const Vec2 factor = Vec2(src.width(), src.height()) / Vec2(resized.width(), resized.height());
    // Going from 128 to 32 gives a factor of 4 and a radius of 2, a window of 5 by 5. Enlarging
    // gives a radius of 0, so one old pixel is taken.
    const glm::ivec2 radius(glm::ceil((factor - 1.0f) / 2.0f));
    for (int y = 0; y < resized.height(); ++y) {
        for (int x = 0; x < resized.width(); ++x) {
            // The added half aims at the new pixel's centre: with a factor of 4, pixel 0 is
            // centred on old pixel 2 and pixel 1 on 6.
            resized.set(resized.offset(x, y), Average(src, glm::ivec2(factor * (Vec2(x, y) + 0.5f)), radius));
        }
    }
    return resized;
}

}  // namespace marivole

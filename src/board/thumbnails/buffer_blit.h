#pragma once

#include <span>

#include "board/thumbnails/pixel_block.h"

namespace marivole {

/// Fills, copies, blends and resizes pictures in memory.
struct BufferBlit {
    /// `Additive` leaves the destination as it is.
    enum class BlendOp { Opaque, Alpha, Additive };

    static void Fill(PixelBlock& dst, ByteView bytes);
    static void Fill(PixelBlock& dst, Color color);
    static void Fill(PixelBlock& dst, int dstx, int dsty, int dstWidth, int dstHeight, ByteView bytes);

    static void Blend(PixelBlock& dst, int dstOfs, const PixelBlock& src, int srcOfs, BlendOp op);
    static void Blit(PixelBlock& dst, int dstx, int dsty, const PixelBlock& src, BlendOp blendOp);
    static void Blit(PixelBlock& dst, int dstx, int dsty, const PixelBlock& src, int srcx, int srcy, int srcWidth,
                     int srcHeight, BlendOp blendOp);

    // Each copies as much as both sides hold.
    static void Copy(PixelBlock& dst, ByteView bytes);
    static void Copy(PixelBlock& dst, std::span<const Color> colors);
    static void Copy(PixelBlock& dst, std::span<const PackedColor> colors);

    /// Each new pixel is the average of the old ones around its centre.
    static PixelBlock Resize(const PixelBlock& src, int newWidth, int newHeight);
};

}  // namespace marivole

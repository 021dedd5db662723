/*
 * Keeps one square, reduced copy of an icon and rebuilds it when another size is asked for, which
 * replaces the picture behind pointers returned earlier.
 */
#include "board/thumbnails/icon_representation.h"

#include "board/thumbnails/buffer_blit.h"

namespace marivole {

const PixelBlock* IconRepresentation::GetSmallIcon(int sz) {
    if (_smallIconPixels && _smallIconPixels->width() == sz) return &*_smallIconPixels;
    if (!icon) return nullptr;
    const Sprite::Pixels pixels = icon->ReadPixels();
    PixelBlock whole(pixels.width, pixels.height);
    BufferBlit::Copy(whole, pixels.bytes);
    return &_smallIconPixels.emplace(BufferBlit::Resize(whole, sz, sz));
}

}  // namespace marivole

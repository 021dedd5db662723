#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/core/math.h"

namespace marivole {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn with, and perhaps into. It is released with its last owner. Texture coordinate (0, 0)
/// is its lower-left corner; pixels are passed as red, green, blue and straight alpha bytes, in rows from the bottom.
class Texture {
public:
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    /// Transparent when `pixels` is empty.
    static TexturePtr Create(int width, int height, std::span<const std::uint8_t> pixels = {});
    /// A render texture: a camera or a blit can draw into it.
    static TexturePtr CreateTarget(int width, int height, TextureFilter filter = TextureFilter::Bilinear);
    /// A render texture from a pool, to which it returns when its last owner lets go.
    static TexturePtr Temporary(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    /// Replaces a rectangle of its pixels.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

private:
    int _width = 0;
    int _height = 0;
};

}  // namespace marivole

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/core/math.h"
#include "host/graphics/pixels.h"

namespace marivole {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// `Mipmapped` keeps a second copy at half the size, so that a picture drawn small does not shimmer. It is for
/// textures whose pixels never change.
enum class TextureFilter { Point, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn with, and perhaps into. It is released with its last owner. Texture coordinate (0, 0)
/// is its lower-left corner; pixels are passed as red, green, blue and straight alpha bytes, in rows from the bottom.
class Texture {
public:
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Transparent when `pixels` is empty.
    static TexturePtr Create(int width, int height, std::span<const std::uint8_t> pixels = {});
    /// A render texture: a camera or a blit can draw into it.
    static TexturePtr CreateTarget(int width, int height, TextureFilter filter = TextureFilter::Bilinear);
    /// A render texture from a pool, to which it returns when its last owner lets go.
    static TexturePtr Temporary(int width, int height);
    /// A PNG resource with premultiplied alpha. It is decoded when it is drawn, and takes memory only while in use;
    /// or, while `decodeAhead` is on, decoded at once on another thread and held until it is first drawn.
    static TexturePtr FromResource(std::string resource, int width, int height);
    /// Whether resources are decoded ahead. A game that draws turns it on, so that the frame which first shows a
    /// picture is spared its decoding; without pixels it would only cost memory.
    static inline bool decodeAhead = false;

    int width() const { return _width; }
    int height() const { return _height; }

    /// Replaces a rectangle of its pixels.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    // For back ends, which keep their own copy. These pixels have premultiplied alpha.

    struct Rows {
        int begin = 0;
        int end = 0;
    };

    bool isResource() const { return !_resource.empty(); }
    /// All that it was given, or what its resource holds. What was drawn into it only the back end knows.
    Pixels LoadPixels() const;
    /// The rows of `givenPixels` that were updated since the last call.
    Rows TakeChangedRows() const;
    const Pixels& givenPixels() const { return _pixels; }
    /// Changes whenever its pixels may have: with each update, and for a render texture with what is drawn into it.
    std::uint64_t version() const { return _version; }
    void MarkChanged() const;

private:
    struct Decoding;

    Texture(int width, int height);

    int _width;
    int _height;
    std::string _resource;
    Pixels _pixels;
    mutable Rows _changedRows;
    mutable std::uint64_t _version;
    /// The resource's pixels on their way, until the first load takes them.
    mutable std::unique_ptr<Decoding> _decoding;
};

}  // namespace marivole

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/graphics/texture.h"

namespace marivole {

/// A picture in an atlas. Lengths are world units (canvas units for interface art), measured from its pivot, y up.
/// Sprites are loaded once and last for the process, so a plain `const Sprite*` may be kept.
struct Sprite {
    std::string name;
    /// The whole picture, transparent margins included.
    Rect bounds;
    /// The part of `bounds` that is stored, and where in the texture, in texture coordinates.
    Rect trimmed;
    Rect uv;
    /// The left, bottom, right and top edges that a sliced image does not stretch.
    Vec4 border{0};

    /// Triangles that cover what is visible.
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> triangles;

    /// Its page of the atlas, whose pixels are loaded when it is first drawn.
    TexturePtr texture;

    /// By resource name, such as "Sprites/ui/star"; null when there is none.
    static const Sprite* Find(std::string_view name);
    /// The same for a sprite that must exist: a missing one is logged as an error.
    static const Sprite* Load(std::string_view name);

    /// The pixels of the whole picture, as `Texture` orders them.
    using Pixels = marivole::Pixels;
    Pixels ReadPixels() const;
};

}  // namespace marivole

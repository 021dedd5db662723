#pragma once

#include <optional>
#include <string>

#include "board/thumbnails/pixel_block.h"
#include "host/graphics/sprite.h"
#include "host/scene/entity.h"

namespace marivole {

/// How a kind of block is shown away from the board: in a level's thumbnail, or in a list of what a chapter holds.
class IconRepresentation : public Component {
public:
    const Sprite* icon = nullptr;
    Color color{0.5f, 0.5f, 0.5f, 1};
    /// The locale key of its name.
    std::string desc = "BLOCK";

    /// The icon as a square of `sz` pixels, valid until another size is asked for; null without an icon.
    const PixelBlock* GetSmallIcon(int sz);

private:
    std::optional<PixelBlock> _smallIconPixels;
};

}  // namespace marivole

#pragma once

#include "host/graphics/render_pass.h"

namespace marivole {

/// Where the screen's picture stands in a window of any shape: as large as fits, centred, with bars beside it.
struct Letterbox {
    Vec2 screenSize;
    Vec2 windowSize;

    /// In the window's pixels.
    PixelRect area() const {
        const Vec2 size = glm::round(screenSize * std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y));
        const Vec2 corner = glm::floor((windowSize - size) / 2.0f);
        return PixelRect::Nearest(Rect::Between(corner, corner + size));
    }

    /// From fractions of the window, counted from its top left, to screen pixels.
    Vec2 ToScreen(Vec2 fractions) const {
        const PixelRect shown = area();
        const Vec2 pixel = Vec2(fractions.x, 1 - fractions.y) * windowSize;
        return (pixel - Vec2(shown.x, shown.y)) / glm::max(shown.size(), 1.0f) * screenSize;
    }
};

}  // namespace marivole

#pragma once

#include "host/core/math.h"

namespace marivole {

/// The screen as the game sees it, in pixels from its lower-left corner. It is set at launch and keeps its size for
/// the run, as a phone's does; a resized window only scales the picture.
struct Screen {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static inline int width = kDefaultWidth;
    static inline int height = kDefaultHeight;
    /// Dots per inch; 0 when unknown.
    static inline float dpi = 0;

    static Vec2 size() { return {width, height}; }
    static float aspect() { return size().x / size().y; }
};

}  // namespace marivole

#pragma once

#include "host/core/math.h"

namespace marivole {

/// Landscapes are laid out like a drawing: on a sheet of 540 by 960, from its top-left corner. On a taller or wider
/// screen the places spread apart while the pictures keep their size, so a corner stays a corner.
struct Sheet {
    static constexpr Vec2 kSize{540, 960};
    /// How far wide things reach beyond the sheet, so that tilting the device shows no end of them.
    static constexpr float kBleed = 30;

    /// What the landscape's camera sees, in world units.
    static Vec2 viewSize();
    /// World units per unit of the sheet.
    static Vec2 spread() { return viewSize() / kSize; }
    /// Relative to the middle of the view, with y up.
    static Vec3 ToWorld(Vec2 place) { return {(place - kSize / 2.0f) * spread() * Vec2(1, -1), 0}; }
};

}  // namespace marivole

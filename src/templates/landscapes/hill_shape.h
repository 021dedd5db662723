#pragma once

#include <vector>

#include "scenery/landscape/hill_generator.h"

namespace marivole {

/// A hill as it is drawn on the sheet.
struct HillShape {
    /// From the left edge to the right one.
    std::vector<Vec2> crest;
    /// Where it ends. Pixels are costly, so this is just below the lowest dip of the next hill.
    float foot = 0;
    Color top;
    Color bottom;
    /// The light on its edge and in its furrows.
    Color rim;
    int furrows = 0;
    /// The darkness of the shadow it casts on what lies behind it.
    float shadow = 0;
    /// How far it goes on below its foot, fading, so that it shows no edge while landscapes are swapped.
    float hem = 36;
};

/// Makes `entity` that hill; the generator's spline is the top of the mesh, `kHillHeadroom` above the crest.
HillGenerator& MakeHill(Entity& entity, const HillShape& shape, int sortingOrder);

inline constexpr float kHillHeadroom = 14;

}  // namespace marivole

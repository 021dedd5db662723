#pragma once

#include <vector>

#include "atlas/bitmap.h"

namespace marivole::atlas {

/// An upright line across a picture, in pixels from its top left.
struct Rib {
    int x = 0, top = 0, bottom = 0;
};

/// Ribs from left to right such that the quads between neighbours cover all that is visible. Drawing those spares the
/// sky above a hill; and as neighbours share whole edges, no cracks open when the sprite turns. Where too little would
/// be spared, the result is the two ribs of the plain rectangle.
std::vector<Rib> TraceOutline(const Bitmap& picture);

}  // namespace marivole::atlas

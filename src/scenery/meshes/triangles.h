#pragma once

#include <vector>

namespace marivole {

/// The triangles of a strip whose vertices come in pairs, one pair more than it has quads.
std::vector<int> StripTriangles(int quads);

/// The triangles of separate quads, each with its four corners in order around it.
std::vector<int> QuadTriangles(int quads);

}  // namespace marivole

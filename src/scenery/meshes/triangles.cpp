/*
 * Builds index lists of three entries to a triangle and two triangles to a quad; neighbours in a
 * strip share a pair of vertices, separate quads share none.
 */
#include "scenery/meshes/triangles.h"

namespace marivole {

std::vector<int> StripTriangles(int quads) {
    std::vector<int> triangles;
    // Quad 1 starts at c = 2 and gives 2, 3, 5 and 2, 5, 4.
    for (int c = 0; c < 2 * quads; c += 2) triangles.insert(triangles.end(), {c, c + 1, c + 3, c, c + 3, c + 2});
    return triangles;
}

std::vector<int> QuadTriangles(int quads) {
    std::vector<int> triangles;
    for (int c = 0; c < 4 * quads; c += 4) triangles.insert(triangles.end(), {c, c + 1, c + 2, c, c + 2, c + 3});
    return triangles;
}

}  // namespace marivole

/*
 * Builds a rectangle mesh, checks a mesh's indexes, and derives outer edges, bounds and normals
 * from its vertices and triangles. OuterEdges numbers the vertices by position, turns triangles
 * into sides keyed by those numbers, sorts them and keeps the sides without an equal neighbour.
 * RecalculateNormals checks IsWhole itself, whereas OuterEdges needs a mesh for which it already
 * holds.
 */
#include "host/graphics/mesh.h"

#include <numeric>
#include <tuple>

namespace marivole {
namespace {

/// For each vertex, a number that it shares with all others in the same place.
std::vector<int> NumberPlaces(const std::vector<Vec3>& vertices) {
    std::vector<int> order(vertices.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int i) { return std::tie(vertices[i].x, vertices[i].y, vertices[i].z); });

    std::vector<int> places(vertices.size());
    for (size_t i = 1; i < order.size(); ++i) {
        // The number rises only where the sorted position changes, so vertices at A, B, A, with A
        // sorting before B, get 0, 1, 0. The comparison is exact: a rounding error apart is
        // another place.
        places[order[i]] = places[order[i - 1]] + (vertices[order[i]] != vertices[order[i - 1]]);
    }
    return places;
}

/// A side of a triangle, with the places of its two ends in order.
struct Side {
    std::pair<int, int> ends;
    Mesh::Edge edge;
};

/// The sides of every triangle that is more than a line, so sorted that the ones two triangles share are neighbours.
std::vector<Side> SortedSides(const Mesh& mesh) {
    using Edge = Mesh::Edge;
    const std::vector<int> places = NumberPlaces(mesh.vertices);
    std::vector<Side> sides;
    sides.reserve(mesh.triangles.size());
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // Two sides of such a triangle would have the same ends, and would make a neighbour's lone
        // edge there look shared.
        if (places[a] == places[b] || places[b] == places[c] || places[c] == places[a]) continue;
        for (const Edge edge : {Edge{a, b, c}, Edge{b, c, a}, Edge{c, a, b}}) {
            // Ordering the ends lets opposite directions match: places 5 to 2 and 2 to 5 both give
            // (2, 5). The edge keeps its own direction and vertex indexes.
            sides.push_back({std::minmax(places[edge.from], places[edge.to]), edge});
        }
    }
    std::ranges::sort(sides, {}, &Side::ends);
    return sides;
}

}  // namespace

Mesh Mesh::Quad(Vec2 size) {
    Mesh mesh;
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vec2 corner : mesh.uv) mesh.vertices.emplace_back((corner - 0.5f) * size, 0);
    // For a positive size both triangles wind clockwise seen from positive z, so
    // RecalculateNormals gives normals along negative z.
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

bool Mesh::IsWhole() const {
    return triangles.size() % 3 == 0 &&
           std::ranges::all_of(triangles, [this](int index) { return index >= 0 && index < std::ssize(vertices); });
}

std::vector<Mesh::Edge> Mesh::OuterEdges() const {
    const std::vector<Side> sides = SortedSides(*this);
    std::vector<Edge> outer;
    for (size_t i = 0; i < sides.size(); ++i) {
        const bool shared = (i > 0 && sides[i - 1].ends == sides[i].ends) ||
                            (i + 1 < sides.size() && sides[i + 1].ends == sides[i].ends);
        if (!shared) outer.push_back(sides[i].edge);
    }
    return outer;
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Vec3 min = vertices.front();
    Vec3 max = min;
    for (const Vec3 vertex : vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    return Bounds::Between(min, max);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    if (!IsWhole()) return;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The cross product is twice the triangle's area long, so larger triangles weigh more in
        // the sum.
        const Vec3 weightedByArea = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int corner : {a, b, c}) normals[corner] += weightedByArea;
    }
    for (Vec3& normal : normals) normal = Normalized(normal);
}

}  // namespace marivole

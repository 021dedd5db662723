/*
 * Builds the shadow that the ground casts as one mesh of strips, which start at exposed cell edges
 * and run along the shadow direction. A middle line across that direction through the board's
 * centre decides how long each strip is and how far it has faded. The line outlives rebuilds and
 * is replaced only through FitToNewBoard.
 */
#include "board/looks/ground_shadow.h"

#include "board/looks/sorting_orders.h"
#include "host/graphics/renderer.h"
#include "rules/the_game.h"

namespace marivole {
namespace {

constexpr Vec3 kEdges[] = {kRight, kLeft, kForward, kBack};
constexpr size_t kVerticesPerStrip = 4;
/// Each strip lies this much lower than the one before.
constexpr float kDropPerStrip = 0.2f;

// A neighbour that is hidden or a wall counts as absent, so the edge beside it casts a shadow as
// well.
bool IsExposed(Block& cell, Vec3 side) {
    const Block* neighbour = cell.GetNeighbour(side);
    return !neighbour || !neighbour->entity().activeInScene() || neighbour->blockType == BlockType::Wall;
}

}  // namespace

void GroundShadow::OnUpdate() {
    // The exchange lets the automatic build happen only in the first update; later ones have to be
    // asked for.
    if (std::exchange(_firstFrame, false)) BuildMesh();
}

void GroundShadow::FitToNewBoard() {
    // Dropping the old line makes BuildMesh take a new one from the present ground centre.
    _middle.reset();
    BuildMesh();
}

GroundShadow::Middle GroundShadow::MiddleThrough(Vec3 point) const {
    return {point, Normalized(glm::cross(kUp, direction)), direction};
}

// Signed distance, positive on the side the shadow falls toward. With direction +x and the line
// through the origin, (3, 0, 2) gives 3 and (-3, 0, 2) gives -3. The cross product yields a true
// distance only because middleLine has unit length.
float GroundShadow::distanceToMiddleLine(Vec3 p) const {
    const Middle middle = _middle.value_or(MiddleThrough(Vec3(0)));
    const Vec3 away = Planar(p - middle.middlePoint);
    const float distance = glm::length(glm::cross(middle.middleLine, away));
    return glm::dot(middle.middlePlane, away) > 0 ? distance : -distance;
}

// A stage shown or hidden later keeps the line, so that the shadow does not jump under the board.
void GroundShadow::BuildMesh() {
    if (!TheGame::Instance) return;
    if (!_middle) _middle = MiddleThrough(TheGame::Instance->blocks.GetGroundCenter(Blocks::kAllStages));
    Mesh mesh;
    for (Block* cell : TheGame::Instance->blocks.ground) {
        if (!cell || !cell->entity().active()) continue;
        for (const Vec3 side : kEdges) {
            // Edges that face away from the shadow direction are skipped, while those parallel to
            // it count. For direction +x that leaves right, forward and back.
            if (glm::dot(direction, side) >= 0 && IsExposed(*cell, side)) AddStrip(mesh, cell->position(), side);
        }
    }
    auto& renderer = entity().GetOrAdd<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sortingOrder = BoardOrder::kBoardShadow;
    renderer.setSharedMaterial(material);
}

void GroundShadow::AddStrip(Mesh& mesh, Vec3 cell, Vec3 side) const {
    const size_t strips = mesh.vertices.size() / kVerticesPerStrip;
    // The number of strips already in the mesh sets the drop, so the fourth starts 0.6 lower than
    // the first. Strips of equally high cells therefore do not start in the same plane.
    const Vec3 centre = Stepped(cell, side, 0.5f) + kDown * (kDropPerStrip * static_cast<float>(strips));
    const Vec3 a = Stepped(centre, glm::cross(side, kUp), 0.5f);
    const Vec3 b = Stepped(centre, glm::cross(side, kUp), -0.5f);
    const auto farEnd = [this](Vec3 from) {
        // For a level direction all strips end on one line at distance length from the middle.
        // With a length of 10, an edge at 4 gets a strip of 6 and an edge at -4 one of 14.
        return from + Normalized(direction) * (length - distanceToMiddleLine(from));
    };

    // Read before the vertices are added, so that t is the index of the strip's first one.
    const int t = static_cast<int>(mesh.vertices.size());
    for (const Vec3 vertex : {a, b, farEnd(a), farEnd(b)}) {
        mesh.vertices.push_back(vertex);
        mesh.colors.push_back(ColorAt(vertex));
    }
    mesh.uv.insert(mesh.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh.triangles.insert(mesh.triangles.end(), {t, t + 2, t + 3, t, t + 3, t + 1});
}

Color GroundShadow::ColorAt(Vec3 vertex) const {
    // The inner clamp keeps negative distances out of pow, which gives NaN for a negative base
    // with a fractional exponent, and leaves vertices behind the middle line at full alpha.
    // Halfway along with a gradientPower of 2, faded is 0.25 and 75% of the alpha remains.
    const float faded = Clamp01(std::pow(Clamp01(distanceToMiddleLine(vertex) / length), gradientPower));
    return color.WithAlpha(color.a * (1 - faded));
}

}  // namespace marivole

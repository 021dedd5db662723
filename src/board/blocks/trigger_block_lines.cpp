/*
 * Draws the connections from a button to its targets, each as a group of four lines along one bent
 * path. The groups lie in _lines in the order of targets, so group g starts at index g *
 * numLinesInGroup. KeepLinesUpToDate rebuilds all groups when the links change, and only
 * repositions them when the button or a target has moved. Both ways end in UpdateLineGroup, which
 * lays the lines and then the caps.
 */
#include <algorithm>

#include "board/blocks/trigger_block.h"
#include "board/grid.h"
#include "board/looks/sorting_orders.h"
#include "scenery/decoration/cycles.h"
#include "scenery/meshes/line_renderer2.h"

namespace marivole {
namespace {

struct LineStyle {
    std::string_view name;
    MaterialPtr TriggerBlock::*material;
    float vScale;
    float vOffset;
    float widthFactor;
    float height;  ///< Above `connectionOffsetY`.
};

// The order matters: the index gives the sorting order, the first line carries the caps, and the
// last one scrolls. With a lineWidth of 2, the second line is 5 wide.
constexpr LineStyle kStyles[TriggerBlock::numLinesInGroup] = {
    {"Line", &TriggerBlock::connectionMaterial, 0, 0.5f, 1, 0},
    {"Line Glow", &TriggerBlock::connectionGlowMaterial, 0, 0.5f, 2.5f, -1},
    {"Line Dotted", &TriggerBlock::connectionDottedMaterial, 0.8f, 0, 1, -2},
    {"Line Dot Glow", &TriggerBlock::connectionDotGlowMaterial, 0.15f, 0, 2, 1},
};

constexpr float kDotGlowLoop = 40;
constexpr Vec2 kDotGlowSpeed{0, -10};
constexpr float kCapDepth = 4.5f;
constexpr float kAlignedTolerance = 0.001f;
constexpr float kCellsClearOfButton = 0.45f;
constexpr float kSegmentSize = 0.2f * GameSession::gridUnit;
/// Keeps the mesh small when a level file puts a target absurdly far away.
constexpr float kMostSegments = 500;

/// From a button along z, then along x to its target.
struct Path {
    Vec3 start;
    Vec3 corner;
    Vec3 end;

    Path(Vec3 from, Vec3 to) : start(Planar(from)), corner(from.x, 0, to.z), end(Planar(to)) {
        const Vec3 apart = glm::abs(to - from);
        // When the ends share a row or column, the corner would fall on one of them and leave a
        // leg without direction. The midpoint avoids that: from x 0 to x 20 in one row, the corner
        // is at x 10.
        if (std::min(apart.x, apart.z) < kAlignedTolerance) corner = (start + end) / 2.0f;
    }
};

}  // namespace

void TriggerBlock::KeepLinesUpToDate() {
    std::erase(targets, nullptr);
    // The exchange stands first so that the flag is cleared even when the counts differ as well.
    // Three targets need twelve lines.
    if (std::exchange(_mustGenerateLines, false) || targets.size() != _lines.size() / numLinesInGroup) GenerateLines();
    const auto hasMoved = [](const Block* block) { return block && block->hasMoved(); };
    if (hasMoved(this) || std::ranges::any_of(targets, hasMoved)) UpdateLines();
}

void TriggerBlock::DeleteLines() {
    // Searches the children instead of _lines, so that lines which the list does not hold are
    // removed too.
    for (const auto* line : entity().FindAllBelow<LineRenderer2>()) line->entity().Destroy();
    _lines.clear();
}

void TriggerBlock::GenerateLines() {
    DeleteLines();
    for (const Block* target : targets) GenerateLineTo(target);
    entity().SetLayerBelow(entity().layer);
}

void TriggerBlock::GenerateLineTo(const Block* target) {
    if (!target) return;
    const size_t first = _lines.size();
    for (const LineStyle& style : kStyles) {
        Entity& object = entity().AddChild(std::string(style.name));
        object.Add<MeshRenderer>().sortingOrder = BoardOrder::kLines + static_cast<int>(&style - kStyles);
        auto& line = *_lines.emplace_back(&object.Add<LineRenderer2>());
        line.material = this->*style.material;
        line.setVScale(style.vScale);
        line.setVOffset(style.vOffset);
    }
    // Must come before UpdateLineGroup, which shortens the lines by the _capRadius measured here.
    AddCaps(_lines[first]->entity());
    auto& scroll = _lines.back()->entity().Add<UVTranslate>();
    scroll.loopAt = kDotGlowLoop;
    scroll.speed = kDotGlowSpeed;
    // With eight lines already present, first is 8 and this is group 2.
    UpdateLineGroup(first / numLinesInGroup, *target);
}

void TriggerBlock::AddCaps(Entity& line) {
    if (!lineCap) return;
    for (const char* name : {"cap1", "cap2"}) {
        Entity& cap = Entity::Instantiate(*lineCap, &line);
        cap.name = name;
        if (const auto* renderer = cap.FindBelow<Renderer>()) _capRadius = renderer->bounds().extents.x;
    }
}

void TriggerBlock::UpdateLines() {
    for (size_t group = 0; group < std::min(targets.size(), _lines.size() / numLinesInGroup); ++group) {
        if (targets[group]) UpdateLineGroup(group, *targets[group]);
    }
}

void TriggerBlock::UpdateLineGroup(size_t group, const Block& target) {
    const Path path(position(), target.position());
    const Vec3 outward = Normalized(path.corner - path.start);
    const Vec3 backward = Normalized(path.corner - path.end);
    // The path starts 0.45 cells from the button's centre and stops one cap radius short of the
    // target's. Without caps the radius stays 0 and the line reaches the centre.
    const std::vector points{Stepped(path.start, outward, kCellsClearOfButton), path.corner,
                             path.end + backward * _capRadius};
    // Segments are 0.2 cells long until the ends lie 100 cells apart in a straight line; beyond
    // that they lengthen with the distance.
    const float segmentSize = std::max(kSegmentSize, glm::distance(path.start, path.end) / kMostSegments);

    const auto lines = std::span(_lines).subspan(group * numLinesInGroup, numLinesInGroup);
    for (size_t k = 0; k < lines.size(); ++k) {
        // The points come from world positions, so each line is put back at the origin, unrotated,
        // although it is a child of a button that may move.
        lines[k]->entity().setPosition({0, connectionOffsetY + kStyles[k].height, 0});
        lines[k]->entity().setRotation(kNoRotation);
        lines[k]->SetWidth(lineWidth * kStyles[k].widthFactor, true);
        lines[k]->SetPositions(points, segmentSize, false);
    }

    // Caps are children of the first line and move with it, so they are placed after it. The start
    // cap is set back by its radius, so the line begins at its rim.
    PlaceCaps(lines.front()->entity(), points.front() - outward * _capRadius, path.end);
}

void TriggerBlock::PlaceCaps(const Entity& line, Vec3 start, Vec3 end) const {
    const std::vector<Entity*>& caps = line.children();
    if (caps.empty()) return;
    const float capHeight = position().y - kCapDepth;
    caps.front()->setPosition(AtHeight(start, capHeight));
    caps.back()->setPosition(AtHeight(end, capHeight));
}

}  // namespace marivole

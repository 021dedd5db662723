/*
 * Rounds positions to the grid and sets heights from collider extents. Each frame OnUpdate passes
 * the local or world position through GetGridPosition and moves the entity only if the result
 * differs; SnapToGround is a separate call that other code makes for a block.
 */
#include "board/snap_to_grid.h"

#include "board/level_root.h"
#include "rules/the_game.h"

namespace marivole {
namespace {

/// To the nearest point that lies `phase` cells beyond a grid line, alike on both sides of zero.
float SnapCoordinate(float coordinate, float phase) {
    // Works on the absolute value. With a phase of 0.5, 2.3 cells becomes 1.8, rounds to 2 and
    // ends at 2.5; -2.3 ends at -2.5.
    const float cells = RoundHalfEven(std::abs(coordinate) / GameSession::gridUnit - phase) + phase;
    return (coordinate >= 0 ? cells : -cells) * GameSession::gridUnit;
}

const Block* GroundUnder(const Block& block) {
    // The running game's blocks come first; without a game, those of the level root above the
    // block are used.
    if (TheGame::Instance) return TheGame::Instance->blocks.GroundAt(block.position());
    const auto* root = block.entity().FindAbove<LevelRoot>();
    return root ? root->blocks.GroundAt(block.position()) : nullptr;
}

}  // namespace

Vec3 SnapToGrid::Snap(Vec3 to, bool local) {
    const float phase = local ? 0 : 0.5f;
    return {SnapCoordinate(to.x, phase), to.y, SnapCoordinate(to.z, phase)};
}

void SnapToGrid::SnapToGround(Block& block) {
    const Block* cell = GroundUnder(block);
    const auto* below = cell ? cell->entity().Get<Collider>() : nullptr;
    const auto* above = block.entity().Get<BoxCollider>();
    if (!below || !above) return;
    // Adds both half-heights to the cell's centre: a cell at 0 with extent 5 under a block with
    // extent 4 puts the block at 9. This holds for colliders centred on their entities.
    const float height = cell->position().y + below->bounds().extents.y + above->bounds().extents.y;
    block.setPosition(AtHeight(block.position(), height));
}

Vec3 SnapToGrid::GetGridPosition(Vec3 to) const {
    return AtHeight(Snap(to, useLocal), snapOnGround && _myCollider ? _myCollider->bounds().extents.y : to.y);
}

void SnapToGrid::OnStart() {
    _myCollider = entity().FindBelow<Collider>();
}

void SnapToGrid::OnUpdate() {
    if (!snapToGrid) return;
    const Vec3 current = useLocal ? entity().localPosition() : entity().position();
    const Vec3 snapped = GetGridPosition(current);
    if (snapped == current) return;
    // Raised just around the setter, so that code running within the move can recognise it through
    // hasChanged().
    _hasChanged = true;
    useLocal ? entity().setLocalPosition(snapped) : entity().setPosition(snapped);
    _hasChanged = false;
}

}  // namespace marivole

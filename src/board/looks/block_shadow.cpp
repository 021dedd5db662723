/*
 * Joins the block shadows of each connected group into one extrusion. Shadows enter a shared list
 * through IncrementOffset, and RefreshShadows walks that list to rebuild the groups. The
 * collapsedAlready flag of a mesh keeps it from being merged twice.
 */
#include "board/looks/block_shadow.h"

#include <algorithm>

#include "host/core/run_state.h"
#include "scenery/meshes/mesh_extrude.h"

namespace marivole {
namespace {

std::vector<Ref<BlockShadow>> allShadows;

const RunState::Resetter kReset(BlockShadow::Reset);

}  // namespace

void BlockShadow::OnCreate() {
    _block = entity().FindAbove<Block>();
    _meshExtrude = entity().Get<MeshExtrude>();
}

void BlockShadow::Reset() {
    allShadows.clear();
}

void BlockShadow::RefreshShadows() {
    std::erase(allShadows, nullptr);
    // All meshes are reset before the first merge, since a later reset could undo a group that is
    // already built.
    for (const BlockShadow* shadow : allShadows) {
        if (shadow->_meshExtrude) shadow->_meshExtrude->Reset();
    }
    // These shadows are registered already, so IncrementOffset does not grow the list while it is
    // being iterated.
    for (BlockShadow* shadow : allShadows) {
        if (shadow->entity().activeInScene()) shadow->IncrementOffset();
    }
}

void BlockShadow::IncrementOffset() {
    if (std::ranges::count(allShadows, this, &Ref<BlockShadow>::get) == 0) allShadows.emplace_back(this);
    if (!_meshExtrude || _meshExtrude->collapsedAlready || _meshExtrude->isDynamic) return;

    std::vector<BlockShadow*> group;
    GetAllConnectedBlocks(*this, group);
    for (const BlockShadow* member : group) {
        // Other members were admitted only with a mesh, so the pointer needs no test here.
        if (member != this && !member->_meshExtrude->collapsedAlready) {
            _meshExtrude->collapseWith.push_back(member->_meshExtrude);
        }
    }
    _meshExtrude->CreateExtrusion();
    _meshExtrude->collapsedAlready = true;
}

void BlockShadow::GetAllConnectedBlocks(BlockShadow& me, std::vector<BlockShadow*>& list) {
    // The list is both the result and the record of visited shadows. Neighbours lead back to each
    // other, and without this check the recursion would not end.
    if (std::ranges::count(list, &me) > 0) return;
    list.push_back(&me);
    if (!me._block) return;
    for (const Block* neighbour : me._block->GetNeighbours(false, false)) {
        auto* shadow = neighbour->entity().FindBelow<BlockShadow>();
        if (shadow && shadow->_meshExtrude && !shadow->_meshExtrude->isDynamic) GetAllConnectedBlocks(*shadow, list);
    }
}

}  // namespace marivole

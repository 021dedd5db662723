#pragma once

#include <vector>

#include "board/block.h"

namespace marivole {

class MeshExtrude;

/// Merges the shadow of its block, a `MeshExtrude` on the same entity, with those of all connected blocks. The first
/// of a group to register holds the whole group's shadow.
class BlockShadow : public Component {
public:
    /// Forgets every registered shadow.
    static void Reset();
    /// Merges every group anew.
    static void RefreshShadows();
    static void GetAllConnectedBlocks(BlockShadow& me, std::vector<BlockShadow*>& list);

    /// Registers this shadow and merges its group.
    void IncrementOffset();

    void OnCreate() override;

private:
    Ref<Block> _block;
    Ref<MeshExtrude> _meshExtrude;
};

}  // namespace marivole

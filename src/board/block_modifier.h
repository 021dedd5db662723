#pragma once

#include "board/level_file/serializer_simple.h"

namespace marivole {

/// A stored component of a block, whose behaviour can be held still: by the undo controls, or by a button.
class BlockModifier : public SerializerSimple {
public:
    bool behaviourActive = true;

    virtual void EnableBehaviour(bool enable) { behaviourActive = enable; }
    void DisableBehaviour() { EnableBehaviour(false); }

    /// The move history has put the characters back, and is about to do so with this block.
    virtual void OnRestore() {}

    static Block* FindBlockByID(BlockList blocks, std::uint8_t id);

protected:
    /// Logs that a stored identifier names no block that this one could be linked with.
    void ReportBrokenLink(int id) const;
};

}  // namespace marivole

/*
 * Finds the first block with a given identifier, passing over null entries and returning null when
 * none matches, and logs links that fail.
 */
#include "board/block_modifier.h"

#include "board/block.h"
#include "host/core/log.h"

namespace marivole {

Block* BlockModifier::FindBlockByID(BlockList blocks, std::uint8_t id) {
    for (Block* block : blocks) {
        if (block && block->blockIdentifier == id) return block;
    }
    return nullptr;
}

void BlockModifier::ReportBrokenLink(int id) const {
    Log::Error("[{}] {} cannot be linked with block {}", className(), entity().name, id);
}

}  // namespace marivole

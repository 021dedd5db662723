/*
 * Types the block as a spawn cell on creation and hides its marker at start.
 */
#include "board/blocks/spawner.h"

namespace marivole {

void Spawner::OnCreate() {
    blockType = BlockType::Spawn;
    ignoreOnGamePlay = true;
}

void Spawner::OnStart() {
    Block::OnStart();
    if (editorObject) editorObject->setActive(false);
}

}  // namespace marivole

#pragma once

#include "board/block.h"

namespace marivole {

/// Marks the cell on which a character starts.
class Spawner : public Block {
public:
    /// The character's template.
    Ref<Entity> playerToSpawn;
    /// A marker that is hidden in play.
    Ref<Entity> editorObject;
    Ref<Entity> ingameObject;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace marivole

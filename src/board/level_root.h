#pragma once

#include <optional>
#include <string>

#include "board/blocks.h"
#include "board/level_file/table_description.h"

namespace marivole {

class GridCreator;

/// Owns a board: the child "Table" with its blocks, the child "Ground" with its cells, and the registry of both.
class LevelRoot : public Component {
public:
    std::optional<TableDescription> tableDescription;
    Blocks blocks;

    static LevelRoot& CreateRoot(std::string name);
    static void DestroyRoot(LevelRoot& root);

    Entity* table() const { return _table; }
    GridCreator* ground() const;

    /// Replaces the board with an empty one.
    void CreateStructure();
    void DestroyStructure();
    /// Refills the registry.
    void RefreshStructure();
    /// Adopts a table and a ground that are already there.
    void InitStructure();

private:
    Ref<Entity> _table;
    Ref<GridCreator> _ground;
};

}  // namespace marivole

/*
 * Builds the ground of a board from a description, and describes a finished board in turn. Going
 * in, a full rectangle of cells is made, then given stages and cut by the list of holes; going
 * out, the same rectangle is scanned to find both lists again.
 */
#include "board/grid_creator.h"
#include "board/level_file/table_load_save.h"
#include "board/level_root.h"
#include "host/core/log.h"
#include "host/core/random.h"

namespace marivole {
namespace {

Block* CellAt(const GridCreator& grid, int x, int z) {
    const Entity* cell = grid.getBlockAt(x, z);
    if (!cell) Log::Error("[TableLoadSave] the cell {},{} lies outside the ground", x, z);
    return cell ? cell->Get<Block>() : nullptr;
}

void ApplyStages(const GridCreator& grid, const Bytes& stages) {
    // Entries are column, row, stage, and an incomplete tail is ignored: 7 bytes give two entries.
    for (size_t i = 0; i + 2 < stages.size(); i += 3) {
        if (Block* cell = CellAt(grid, stages[i], stages[i + 1])) cell->stage = stages[i + 2];
    }
}

void RemoveCells(const GridCreator& grid, const Bytes& places) {
    std::vector<Block*> cells;
    // All cells are looked up before the first is destroyed, so each lookup sees the whole grid.
    for (size_t i = 0; i + 1 < places.size(); i += 2) cells.push_back(CellAt(grid, places[i], places[i + 1]));
    for (Block* cell : cells) {
        if (!cell) continue;
        cell->Clear();
        cell->entity().DetachAndDestroy();
    }
}

void DescribeGround(const Blocks& blocks, TableDescription& tdesc) {
    const Vec3 size = blocks.GetGroundSize(Blocks::kAllStages) / GameSession::gridUnit;
    const Vec3 center = blocks.GetGroundCenter(Blocks::kAllStages);
    tdesc.groundWidth = static_cast<std::uint8_t>(size.x);
    tdesc.groundHeight = static_cast<std::uint8_t>(size.z);
    tdesc.groundCenterX = center.x;
    tdesc.groundCenterZ = center.z;

    const Vec3 first = blocks.GetGroundMin();
    Bytes& holes = tdesc.emptyGroundBlocksXZ;
    Bytes& stages = tdesc.stageValuesForGround;
    for (std::uint8_t z = 0; z < tdesc.groundHeight; ++z) {
        for (std::uint8_t x = 0; x < tdesc.groundWidth; ++x) {
            // A missing cell at column 2 of row 1 adds 2, 1 to the holes; a cell there on stage 3
            // adds 2, 1, 3 to the stages.
            const Block* cell = blocks.GroundAt(Stepped(first, Vec3(x, 0, z)));
            if (!cell) holes.insert(holes.end(), {x, z});
            if (cell && cell->stage != 0) stages.insert(stages.end(), {x, z, cell->stage});
        }
    }
}

}  // namespace

Entity& TableLoadSave::ConvertMapDescriptionToScene(const TableDescription& tdesc, LevelRoot& root) {
    // A fixed seed makes the random choices that follow the same on each load.
    Random::Seed(GridCreator::kSeed);
    GridCreator& grid = *root.ground();
    grid.CreateBlocks(tdesc.groundWidth, tdesc.groundHeight, {tdesc.groundCenterX, 0, tdesc.groundCenterZ});
    // Stages go before holes, while the rectangle is still complete.
    ApplyStages(grid, tdesc.stageValuesForGround);
    RemoveCells(grid, tdesc.emptyGroundBlocksXZ);
    for (const Block* block : tdesc.blocks) {
        if (block) block->entity().SetParent(root.table());
    }
    root.RefreshStructure();
    LinkBlocks(tdesc);
    return *root.table();
}

TableDescription TableLoadSave::ConvertSceneToMapDescription(const Entity& root) {
    Blocks blocks;
    blocks.Fill(root);
    blocks.GenerateIDs();

    // Fields not set below keep their defaults, so the solution is empty and the name is the
    // default one.
    TableDescription tdesc;
    tdesc.version = TableDescription::CURRENT_VERSION;
    DescribeGround(blocks, tdesc);
    tdesc.blocks = blocks.items;
    return tdesc;
}

Vec2 TableLoadSave::GetBlockPosition(const Block& b) {
    // A block 3 grid units along x gives 3.5.
    return Vec2(b.position().x, b.position().z) / GameSession::gridUnit + 0.5f;
}

}  // namespace marivole

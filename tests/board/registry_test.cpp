/*
 * Checks how the blocks of a board are found, measured, tinted and told of state changes, and how
 * positions snap to its grid. Some tests write a small board as text, load it through PlayedLevel
 * and query the blocks it yields; others build bare entities by hand. Cells are 10 units wide and
 * the first spans 0 to 10, so cell centres lie at 5, 15, 25.
 */
#include <gmock/gmock.h>

#include "board/blocks/ground_block.h"
#include "board/blocks/movable_box.h"
#include "board/blocks/trigger_block.h"
#include "board/blocks/wall.h"
#include "board/grid_creator.h"
#include "board/level_root.h"
#include "board/snap_to_grid.h"
#include "session/chapter_themes.h"
#include "support/host_test.h"
#include "support/played_level.h"

namespace marivole {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

using RegistryTest = HostTest;

TEST_F(RegistryTest, ALevelRootFindsTheStructureItWasBuiltWithAndGoesAsAWhole) {
    Entity& built = Entity::Create("Level");
    Entity& table = built.AddChild("Table");
    Entity& holder = built.AddChild("Terrain");
    const auto& grid = holder.Add<GridCreator>();
    auto& root = built.Add<LevelRoot>();
    root.InitStructure();
    EXPECT_EQ(root.table(), &table);
    EXPECT_EQ(root.ground(), &grid);

    // Taken before the destruction, because `built` dangles afterwards while a Ref can still be
    // asked whether its entity exists.
    const Ref<Entity> level = &built;
    LevelRoot::DestroyRoot(root);
    RunFrames();
    EXPECT_FALSE(level);
}

TEST_F(RegistryTest, SnappingGoesToCellCentresOrToGridLines) {
    // Ties go to the even cell: 10 lies between the centres 5 and 15 and is half a cell from the
    // first, which rounds to cell 0, so 5; 20 is one and a half cells away, which rounds to cell
    // 2, so 25.
    const std::pair<float, float> centres[] = {{3, 5}, {-3, -5}, {0, 5}, {10, 5}, {20, 25}, {30, 25}, {14.9f, 15}};
    for (const auto& [from, to] : centres) EXPECT_EQ(SnapToGrid::Snap({from, 7, from}), Vec3(to, 7, to)) << from;
    const std::pair<float, float> lines[] = {{14, 10}, {15, 20}, {25, 20}, {-15, -20}};
    for (const auto& [from, to] : lines) EXPECT_EQ(SnapToGrid::Snap({from, 7, 0}, true).x, to) << from;
}

TEST_F(RegistryTest, ACellYieldsABoxThenAnItemThenTheGround) {
    const PlayedLevel level("board:\n  B TX ~");
    const Blocks& blocks = level.game().blocks;
    EXPECT_EQ(blocks.ItemAt({5, 0, 5})->blockType, BlockType::Ground);
    // The far edges x = 20 and z = 10 still belong to the cell, and the height of 99 is ignored.
    // Just past the edge lies the hole, which yields null.
    EXPECT_EQ(blocks.ItemAt({20, 99, 10}), &level.first<MovableBox>());
    EXPECT_EQ(blocks.ItemAt({20.01f, 0, 5}), nullptr);

    level.first<MovableBox>().entity().setActive(false);
    EXPECT_EQ(blocks.ItemAt({15, 0, 5}), &level.first<TriggerBlock>());
    // The second argument is a block to pass over, so the search goes on to the ground beneath it.
    EXPECT_EQ(blocks.ItemAt({15, 0, 5}, &level.first<TriggerBlock>())->blockType, BlockType::Ground);
    EXPECT_EQ(blocks.GetBlockOfType<MovableBox>(), nullptr);
    EXPECT_EQ(blocks.GetBlocksOfType<GroundBlock>().size(), 2u);
    // Two ground cells in a row have six free sides between them; the hole counts as one.
    EXPECT_EQ(blocks.GetEmptyNeighbours().size(), 6u);
}

TEST_F(RegistryTest, TheGroundIsMeasuredByStage) {
    const PlayedLevel level("board:\n  . . .\n  B . .\nstages:\n  . . 2\n  . . 2");
    const Blocks& blocks = level.game().blocks;
    // Stage -1 measures the whole board: three by two cells give 30 by 20, and a centre at -5 with
    // a height of 10 puts the top at y = 0. Stage 2 is the right column, and a stage without cells
    // has size zero.
    EXPECT_EQ(blocks.GetGroundCenter(-1), Vec3(15, -5, 10));
    EXPECT_EQ(blocks.GetGroundSize(-1), Vec3(30, 10, 20));
    EXPECT_EQ(blocks.GetGroundCenter(2), Vec3(25, -5, 10));
    EXPECT_EQ(blocks.GetGroundSize(3), Vec3(0));
}

TEST_F(RegistryTest, TheGridIsCheckeredInTheChaptersTintsAndNoWiderThan25) {
    const PlayedLevel level("board:\n  B");
    GameSession::currentChapter = 2;
    auto& grid = Entity::Create("Grid").Add<GridCreator>();
    grid.CreateBlocks(30, 2, {125, 0, 10});
    const auto tintAt = [&grid](int x, int z) {
        return grid.getBlockAt(x, z)->Get<GroundBlock>()->renderer->sharedMaterial()->color();
    };
    EXPECT_EQ(tintAt(0, 0), ChapterThemes::GetThemeForChapter(2)->groundTint1);
    EXPECT_EQ(tintAt(0, 1), ChapterThemes::GetThemeForChapter(2)->groundTint2);
    // The tint follows the parity of x + z: 23 + 1 is even, as is 0 + 0.
    EXPECT_EQ(tintAt(23, 1), tintAt(0, 0));
    EXPECT_EQ(grid.getBlockAt(25, 0), nullptr);

    // The face hangs under "Faces" and not under its block, so switching off the block does not
    // reach it through the hierarchy.
    Entity& face = *grid.getBlockAt(0, 0)->Get<GroundBlock>()->separateLayers.at(0);
    EXPECT_EQ(face.parent()->name, "Faces");
    grid.getBlockAt(0, 0)->setActive(false);
    EXPECT_FALSE(face.active());
}

TEST_F(RegistryTest, AWallShowsAFaceOnlyTowardAnOpenNeighbour) {
    const PlayedLevel level("board:\n  # #1 ~\n  B . .");
    const Entity& wall = *level.first<Wall>().entity().parent()->Find("#1");
    // Left is a wall, right the hole and top the outside of the board; below lies plain ground,
    // the one open side.
    for (const char* face : {"Left", "Right", "Top"}) EXPECT_FALSE(wall.Find(face)->active()) << face;
    EXPECT_TRUE(wall.Find("Bottom")->active());
    EXPECT_EQ(wall.Get<Wall>()->GetNeighbours(false, true).size(), 3u);
}

TEST_F(RegistryTest, AStateIsAnnouncedWithTheOneAnnouncedBefore) {
    auto& block = Entity::Create("Block").Add<Block>();
    std::vector<std::pair<Block::BlockState, Block::BlockState>> changes;
    block.OnStateChanged.Subscribe(nullptr, [&](auto from, auto to) { changes.emplace_back(from, to); });
    RunFrames(2);
    block.SetState(Block::State_On);
    // Writing the field announces nothing by itself. The next SetState therefore reports On to On,
    // since On was the last state announced, and the final write is picked up by the frames that
    // follow, once.
    block.state = Block::State_Off;
    block.SetState(Block::State_On);
    block.state = Block::State_Off;
    RunFrames(2);
    EXPECT_THAT(changes, ElementsAre(Pair(Block::State_Undefined, Block::State_On),
                                     Pair(Block::State_On, Block::State_On), Pair(Block::State_On, Block::State_Off)));
}

}  // namespace

}  // namespace marivole

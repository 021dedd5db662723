/*
 * Checks the questions that game code asks of a level: which blocks are of a kind, carry an
 * identifier or lie side by side, what a button holds and is linked with, and which points a
 * platform can reach. Each test builds a level from text and compares the answers with cells
 * counted by hand, using Cell to turn a column and row into a position.
 */
#include "board/blocks/door.h"
#include "board/blocks/movable_box.h"
#include "board/blocks/moving_platform.h"
#include "board/blocks/trigger_block.h"
#include "support/host_test.h"
#include "support/played_level.h"

namespace marivole {
namespace {

using QueriesTest = HostTest;

/// The centre of a cell, as a level's source counts them.
Vec3 Cell(int column, int row) {
    return {column * 10 + 5, 0, row * 10 + 5};
}

TEST_F(QueriesTest, TheBoardFindsBlocksByKindAndIdentifierAndTellsNeighbours) {
    const PlayedLevel level("board:\n  . . . . .\n  B X T D .\nT: targets=D");
    const Blocks& blocks = level.game().blocks;
    // Ground is counted under the pieces as well, hence 10 for two rows of five. Piston stands for
    // a kind that the board lacks, which must leave the list empty.
    for (const auto& [type, count] :
         {std::pair{BlockType::Ground, 10u}, {BlockType::Door, 1u}, {BlockType::Piston, 0u}}) {
        std::vector<Block*> found;
        blocks.GetBlocksOfType(type, found);
        EXPECT_EQ(found.size(), count) << static_cast<int>(type);
    }

    Door& door = level.first<Door>();
    EXPECT_EQ(blocks.GetByIdentifier(door.blockIdentifier), &door);
    EXPECT_EQ(blocks.GetByIdentifier(250), nullptr);
    door.entity().setActive(false);
    EXPECT_EQ(blocks.GetByIdentifier(door.blockIdentifier), nullptr) << "a block that is away is not found";

    const Block& corner = *blocks.GroundAt(Cell(0, 0));
    // Neighbours share a side: the diagonal cell, the one two away and the block itself do not
    // count.
    const struct {
        int column, row;
        bool beside;
    } kCells[] = {{1, 0, true}, {0, 1, true}, {1, 1, false}, {2, 0, false}, {0, 0, false}};
    for (const auto& [column, row, beside] : kCells) {
        EXPECT_EQ(corner.IsNeighbourOf(*blocks.GroundAt(Cell(column, row))), beside) << column << "," << row;
    }
}

TEST_F(QueriesTest, AButtonKnowsTheBoxOnItAndForgetsATargetThatGoes) {
    const PlayedLevel level("board:\n  B X T D # # #\nT: targets=D");
    TriggerBlock& button = level.first<TriggerBlock>();
    EXPECT_EQ(button.getMovableBox(), nullptr);
    level.Play("R");
    EXPECT_EQ(button.getMovableBox(), &level.first<MovableBox>());

    Block& door = level.first<Door>();
    Block* walls[3];
    for (int i = 0; i < 3; ++i) walls[i] = level.game().blocks.ItemAt(Cell(4 + i, 0));
    ASSERT_TRUE(button.IsLinkedWith(door));
    EXPECT_FALSE(button.IsLinkedWith(*walls[0]));
    // The targets are now the door and walls 0, 1 and 2, in that order. Destroying wall 0 moves
    // wall 2 into its slot, giving door, wall 2, wall 1, so indices into targets do not survive a
    // removal.
    for (Block* wall : walls) button.LinkWith(*wall);
    EXPECT_TRUE(button.IsLinkedWith(*walls[0]));
    walls[0]->entity().Destroy();
    HostTest::RunFrames();
    ASSERT_EQ(button.targets.size(), 3u);
    EXPECT_EQ(button.targets[0], &door);
    EXPECT_EQ(button.targets[1], walls[2]) << "the last target takes the place of the one that went";
    EXPECT_EQ(button.targets[2], walls[1]);
}

TEST_F(QueriesTest, APlatformReachesAlongItsAxisOnly) {
    const PlayedLevel level("board:\n  . . . . . .\n  B ~R ~ ~ . .\nR: facing=right range=2");
    const MovingPlatform2& raft = level.first<MovingPlatform2>();
    // From cell 1 a range of 2 ends in cell 3, including its outer edge at x = 40, while 45 is too
    // far. Height is ignored, but a point behind the raft or in the next row is out of reach.
    const struct {
        Vec3 point;
        bool reached;
    } kPoints[] = {{Cell(2, 0), true},  {Cell(3, 0), true},  {Cell(3, 0) + Vec3(5, 0, 0), true}, {Cell(4, 0), false},
                   {Cell(0, 0), false}, {Cell(2, 1), false}, {Cell(3, 0) + Vec3(0, 7, 0), true}};
    for (const auto& [point, reached] : kPoints) {
        EXPECT_EQ(raft.PointInRange(point), reached) << point.x << "," << point.y << "," << point.z;
    }
}

}  // namespace
}  // namespace marivole

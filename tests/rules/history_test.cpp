/*
 * Plays short moves on boards drawn as text and checks what the step history, undo and replay
 * files bring back. A PlayedLevel builds the level, Play feeds it letters, and the tests then read
 * cells, door states or counters. The start is the first entry of the history, so two moves make
 * three entries, and a cursor of n shows the board after n - 1 moves.
 */
#include "board/blocks/door.h"
#include "board/blocks/movable_box.h"
#include "board/blocks/trigger_block.h"
#include "host/files/binary_writer.h"
#include "support/host_test.h"
#include "support/played_level.h"

namespace marivole {
namespace {

using HistoryTest = HostTest;

TEST_F(HistoryTest, TheCursorScrubsAndANewMoveDropsWhatWasUndone) {
    const PlayedLevel level("board:\n  . . . .\n  B X . .");
    GameplaySteps& history = level.history();
    level.Play("RR");
    ASSERT_EQ(history.Count(), 3);

    // The jumps go back, forward and then to the start. At cursor 2 one push has been made, so the
    // player stands at 1 and the box at 2.
    for (const int cursor : {2, 3, 1}) {
        history.SetCursor(cursor);
        EXPECT_EQ(CellOf(level.player()), CellAt(cursor - 1, 0));
        EXPECT_EQ(CellOf(level.first<MovableBox>()), CellAt(cursor, 0));
    }
    // The cursor was left at 1, so this move drops both undone steps and adds its own: the count
    // goes from 3 to 1 + 1 = 2.
    level.Play("U");
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Cursor(), 2);

    const GameplaySteps::GameplayStep& start = history.recordedSteps().front();
    start.playerStates.front().CopyToPlayerAnimated(0.5f);
    for (const auto& block : start.blockStates) block.CopyToBlockAnimated(0.5f);
    // Runs past the 0.5 seconds of the animated copy, so the cells are read once it is over.
    RunSeconds(0.6f);
    EXPECT_EQ(CellOf(level.player()), CellAt(0, 0));
    EXPECT_TRUE(level.first<MovableBox>().behaviourActive);
}

TEST_F(HistoryTest, UndoBringsBackABoxInTheMiddleOfItsFall) {
    const PlayedLevel level("board:\n  B X ~");
    level.Play("R");
    level.Undo();
    // A fall that went on after the undo would show within this second as a shrunken or inactive
    // box.
    RunSeconds(1);
    const MovableBox& box = level.first<MovableBox>();
    EXPECT_TRUE(box.entity().active());
    EXPECT_EQ(box.entity().localScale(), Vec3(1));
    EXPECT_EQ(CellOf(box), CellAt(1, 0));
}

TEST_F(HistoryTest, EveryUndoGivesBackTheDoorsAsTheyWere) {
    const std::pair<const char*, const char*> cases[] = {
        {"board:\n  B T1 T2 . .\n  D1 D2 . . .\nT1: targets=D1\nT2: targets=D2", "RRR"},
        {"board:\n  B X T . .\n  D . . . .\nT: targets=D", "RRR"},
        {"board:\n  B X H . . .\n  D . . . . .\nH: targets=D", "RRRR"},
        {"board:\n  B H .\n  G . D\nH: targets=D", "RLR"},
    };
    for (const auto& [source, moves] : cases) {
        SCOPED_TRACE(source);
        const PlayedLevel level(source);
        const auto doors = [&level] {
            std::vector<Block::BlockState> states;
            for (const Door* door : level.all<Door>()) states.push_back(door->state);
            return states;
        };
        std::vector<std::vector<Block::BlockState>> before;
        for (const char move : std::string_view(moves)) {
            // The doors are noted before the move, so the last entry is what the first undo must
            // restore. One letter has to record one step, or undos and entries no longer pair up.
            before.push_back(doors());
            // A single char has no terminating zero, so its length is passed along.
            level.Play({&move, 1});
        }
        for (; !before.empty(); before.pop_back()) {
            level.Undo();
            EXPECT_EQ(doors(), before.back()) << "back at move " << before.size() - 1;
        }
    }
}

TEST_F(HistoryTest, AReplayFileDrivesTheCharactersAndABadOneChangesNothing) {
    // Writes one record whatever the count says, so a count of 1000000 announces far more than the
    // bytes hold.
    const auto replay = [](int version, int count) {
        BinaryWriter file;
        file.WriteInt32(version);
        file.WriteInt32(count);
        file.WriteFloat(0.5f);
        file.WriteInt32(0);
        for (const float component : {1.0f, 0.0f, 0.0f}) file.WriteFloat(component);
        return file.bytes();
    };
    const PlayedLevel level("board:\n  B . .");
    InputRecorder& recorder = level.game().inputRecorder;
    EXPECT_TRUE(recorder.LoadFromMemory(replay(1, 1)));
    EXPECT_FALSE(recorder.LoadFromMemory(replay(2, 1)));
    EXPECT_FALSE(recorder.LoadFromMemory(replay(1, 1000000)));
    // The log shows that Load looks for the path with the ending .replay.bytes in place of .bytes.
    EXPECT_FALSE(recorder.Load("Levels/none.bytes"));
    EXPECT_TRUE(Logged("Can't open replay file: Levels/none.replay.bytes"));

    level.game().isReplaying = true;
    // Stops short of the record's 0.5 seconds. The character moves in the next stretch, which also
    // shows that the three refused loads left the first replay in place.
    RunSeconds(0.4f);
    EXPECT_EQ(CellOf(level.player()), CellAt(0, 0));
    RunSeconds(0.6f);
    EXPECT_EQ(CellOf(level.player()), CellAt(1, 0));
    EXPECT_EQ(level.game().moves, 0);
}

}  // namespace
}  // namespace marivole

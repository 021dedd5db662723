/*
 * Plays small text boards through the real game and checks where players and boxes come to rest,
 * or which state a block is in. Tables of Outcome rows run through ExpectAtAnyPace, which builds
 * each board twice and plays the same moves in quick succession and then a second apart. The
 * remaining tests drive a level by hand, advancing it by frames or seconds so that a press, a fall
 * or a crush lands at a chosen moment. Simulated time passes only when a test plays or runs it, so
 * the order of those calls is part of each test.
 */
#include <algorithm>
#include <optional>

#include <gmock/gmock.h>

#include "board/blocks/door.h"
#include "board/blocks/movable_box.h"
#include "board/blocks/moving_platform.h"
#include "board/blocks/plain_blocks.h"
#include "board/blocks/portal.h"
#include "board/blocks/trigger_block.h"
#include "host/animation/ease.h"
#include "scenery/faders/shader_faders.h"
#include "session/game_events.h"
#include "support/host_test.h"
#include "support/played_level.h"

namespace marivole {
namespace {

using ::testing::UnorderedElementsAreArray;

using PiecesTest = HostTest;

/// A small board, some moves, and where everybody stands afterwards.
struct Outcome {
    const char* name;
    // Cells are (column, row), with row 0 at the bottom line of the board. In "B H #\n  G . D" the
    // boy starts at (0, 1) and the girl at (0, 0). Source indents just the first line, so further
    // rows bring their own two spaces, while settings such as "T: targets=D" start at the margin.
    const char* board;
    const char* moves;
    // Compared in order, with the boy first wherever he stands on the board: "G X X B . . ." lists
    // his cell before hers. A cat follows the children.
    std::vector<CellAt> players;
    // Compared in any order, but completely: left empty, it demands that no box remains on the
    // board.
    std::vector<CellAt> boxes = {};
};

std::string Source(std::string_view board) {
    return fmt::format("board:\n  {}", board);
}

// Besides naming the cell, this checks that the piece has come to rest. CellOf alone would also
// accept a piece still gliding or shrinking, so the position must be the exact centre, (25, 0, 5)
// for cell (2, 0), and the scale must be back at 1.
CellAt ExactCellOf(const Component& piece) {
    const CellAt cell = CellOf(piece);
    EXPECT_TRUE(Near(piece.entity().position(), Vec3(cell.first * 10 + 5, 0, cell.second * 10 + 5)));
    EXPECT_TRUE(Near(piece.entity().localScale(), Vec3(1)));
    return cell;
}

void ExpectAtAnyPace(const Outcome& expected) {
    // Empty during the first run, so value_or compares that run's move count with itself. The
    // second run is then held to the count of the first: the pace of the input must not change how
    // many moves are counted.
    std::optional<int> counted;
    for (const float pause : {0.0f, 1.0f}) {
        SCOPED_TRACE(fmt::format("{}, {} s apart", expected.name, pause));
        const PlayedLevel level(Source(expected.board));
        level.Play(expected.moves, pause);
        // Lets the last glide, portal passage or fall finish before ExactCellOf demands resting
        // pieces. With no pause between moves, nothing else would leave time for it.
        HostTest::RunSeconds(1);
        std::vector<CellAt> players;
        std::vector<CellAt> boxes;
        for (const Player* player : level.game().players) players.push_back(ExactCellOf(*player));
        for (const MovableBox* box : level.game().blocks.GetBlocksOfType<MovableBox>())
            boxes.push_back(ExactCellOf(*box));
        EXPECT_EQ(players, expected.players);
        EXPECT_THAT(boxes, UnorderedElementsAreArray(expected.boxes));
        EXPECT_FALSE(level.game().ended());
        EXPECT_EQ(level.game().moves, counted.value_or(level.game().moves));
        counted = level.game().moves;
    }
}

TEST_F(PiecesTest, Boxes) {
    // In the first row two moves take the boy to 2 and the boxes to 3 and 4; the third changes
    // nothing because the wall in cell 5 holds the whole row. In "a box goes over the edge" one
    // box is expected out of two, as the fallen one is no longer listed after the waiting second.
    const Outcome cases[] = {
        {"a row moves as one", "B X X . . #", "RRR", {{2, 0}}, {{3, 0}, {4, 0}}},
        {"a box beyond a gap is left alone", "B X . X .", "R", {{1, 0}}, {{2, 0}, {3, 0}}},
        {"so is a child beyond that box", "B X . X G #", "R", {{1, 0}, {4, 0}}, {{2, 0}, {3, 0}}},
        {"a child beyond a row moves one cell each time", "B X X G . . .", "RR", {{2, 0}, {5, 0}}, {{3, 0}, {4, 0}}},
        {"whoever moves first", "G X X B . . .", "RR", {{5, 0}, {2, 0}}, {{3, 0}, {4, 0}}},
        {"a child against a wall holds the box", "B X G #", "R", {{0, 0}, {2, 0}}, {{1, 0}}},
        {"a patrol is shoved along, each time", "B X P . .", "RR", {{2, 0}, {4, 0}}, {{3, 0}}},
        {"a box goes over the edge", "B X X", "R", {{1, 0}}, {{2, 0}}},
        {"a stone stops it", "B X O", "R", {{0, 0}}, {{1, 0}}},
    };
    std::ranges::for_each(cases, ExpectAtAnyPace);
}

TEST_F(PiecesTest, ButtonsDoorsAndThorns) {
    // A door with state=off starts open, and a press shuts it. With "RLRRR" the boy presses T on
    // the first and third moves, so the door opens and shuts again and the last move fails at cell
    // 2. In "one holds it for the other" the wall keeps the boy on the button during the second
    // move, which lets the girl into the doorway.
    const Outcome cases[] = {
        {"a closed door bars the way", "B D .", "R", {{0, 0}}},
        {"a button opens it for good", "B T . D .\nT: targets=D", "RRRR", {{4, 0}}},
        {"and closes it the second time", "B T . D .\nT: targets=D", "RLRRR", {{2, 0}}},
        {"a push button only while held", "B H . D .\nH: targets=D", "RRR", {{2, 0}}},
        {"a box holds it", ". . . .\n  B X H D\nH: targets=D", "RURRD", {{3, 0}}, {{2, 0}}},
        {"one holds it for the other", "B H #\n  G . D\nH: targets=D", "RR", {{1, 1}, {2, 0}}},
        {"a box in the doorway drops the press", "B T . XD .\nT: targets=D state=off", "RRR", {{3, 0}}, {{4, 0}}},
        {"raised thorns bar the way", "B ^ .", "R", {{0, 0}}},
        {"a button lowers them", "B T ^ .\nT: targets=^", "RRR", {{3, 0}}},
        {"thorns rise behind a step", "B ! .", "RRL", {{2, 0}}},
    };
    std::ranges::for_each(cases, ExpectAtAnyPace);
}

TEST_F(PiecesTest, Portals) {
    // Out of the first pair onto the second, whose way out leads back into the first. The end beside the first
    // portal is off, so that whoever starts on it stays.
    const std::string circle = "@2 @1 . @1 @3 .\n@2: target=@3 state=off\n@3: target=@2";
    // The child starts on @2 in cell 0 and steps onto @1 in cell 1. He leaves at cell 3, moves one
    // on to @3 in cell 4, comes out at cell 0 and again moves one on, to cell 1, where the round
    // ends. The box takes the same round one cell further right. Outcome keeps bare pointers, so
    // both strings need to be locals that outlive the table.
    const std::string childInACircle = "B" + circle;
    const std::string boxInACircle = "B X" + circle;
    // Coming out of a portal includes one further step in the direction of travel, so "B @ # @ .
    // ." goes from 1 to 3 to 4 in a single move. If that step is barred the traveller goes back,
    // and if the way back is barred too it stays on the portal. In the last row R brings the box
    // out at cell 5; L then has the girl push it back into the portal at 4, out at 2 and on to 1.
    // That works only if L waits for the box to arrive.
    const Outcome cases[] = {
        {"through and one cell on", "B @ # @ . .", "RR", {{5, 0}}},
        {"back out when the exit is barred", "B @ . @ #", "R", {{0, 0}}},
        {"on through a second pair", "B @1 # @1 @2 # @2 .", "R", {{7, 0}}},
        {"back through both pairs", "B @1 # @1 @2 # @2 #", "R", {{0, 0}}},
        {"with both ways barred it stays", "B ! @ . @ #", "RR", {{2, 0}}},
        {"and does not swing between two pairs", "B ! @1 # @1 @2 # @2 #", "RR", {{2, 0}}},
        {"two at opposite ends, one barred", "B @ .\n  G @ #", "R", {{0, 1}, {2, 1}}},
        {"whoever stands at the exit is shoved on", "B @ # @ P .", "R", {{4, 0}, {5, 0}}},
        {"nobody comes out onto somebody",
         "B @1 . G@2 #\n@1: target=@2\n@2: target=@1 state=off",
         "R",
         {{0, 0}, {3, 0}}},
        {"a circle of portals takes one round once", childInACircle.c_str(), "R", {{1, 0}}},
        {"a portal that is off takes nobody", "B X @ . # @ .\n@: state=off", "RR", {{2, 0}}, {{3, 0}}},
        {"nor parts a row", "B X X @ . . # @\n@: state=off", "RRR", {{3, 0}}, {{4, 0}, {5, 0}}},
        {"a box goes through", "B X @ # @ . .", "R", {{1, 0}}, {{5, 0}}},
        {"and pushes the box at the exit", "B X X @ # @ . . .", "RR", {{2, 0}}, {{6, 0}, {7, 0}}},
        {"on through a second pair", "B X @1 # @1 @2 # @2 .", "R", {{1, 0}}, {{8, 0}}},
        {"a box comes back and shoves its pusher", "B X @ . @ #", "R", {{0, 0}}, {{1, 0}}},
        {"or stays when he cannot give way", "B ! X @ . @ #", "RR", {{2, 0}}, {{3, 0}}},
        {"a box goes round once too", boxInACircle.c_str(), "R", {{1, 0}}, {{2, 0}}},
        {"the next move waits for a box to glide out", "B X @ # @ . G #", "RL", {{0, 0}, {5, 0}}, {{1, 0}}},
    };
    std::ranges::for_each(cases, ExpectAtAnyPace);
}

TEST_F(PiecesTest, ABoxOffTheEdgeStartsItsFallOnceAndIsGoneSixTenthsOfASecondLater) {
    const PlayedLevel level(Source("B X"));
    const MovableBox& box = level.first<MovableBox>();
    level.Queue("R");
    // The board ends at x = 20, after two cells of 10, and the box starts at 15. Crossing that
    // edge is frame zero for all the counts below.
    ASSERT_TRUE(RunUntil([&box] { return box.position().x > 20; }, 1)) << "the box leaves the ground";
    // Each call advances the level, so the counts add up: 11, 17, 34 and finally 36 frames, which
    // is 0.6 s at sixty frames a second. Inserting another call shifts every later check.
    const auto scaleAfter = [&box](int frames) {
        RunFrames(frames);
        return box.entity().localScale().x;
    };
    EXPECT_EQ(scaleAfter(11), 1);
    // A quarter of the way through its shrinking, as when it started once and no fall began again since.
    EXPECT_NEAR(scaleAfter(6), 1 - 0.999f * Evaluate(Ease::OutBack, 0.25f), 0.01f);
    scaleAfter(17);
    EXPECT_TRUE(box.entity().active());
    RunFrames(2);
    EXPECT_FALSE(box.entity().active());
}

TEST_F(PiecesTest, UndoPutsABoxBackOnAPortalWithoutSendingItThrough) {
    const PlayedLevel level(Source(". . . . . . .\n  B ! X @ . @ #"));
    // The second move leaves the box resting on the portal in cell 3, since its exit and its way
    // back are both barred. The third moves it off, and the undo returns it. Being put back must
    // not count as entering, or the box would set out through the portal again.
    level.Play("RRR");
    level.Undo();
    RunSeconds(0.2f);
    EXPECT_FALSE(level.first<MovableBox>().IsInTransit());
    EXPECT_EQ(ExactCellOf(level.first<MovableBox>()), CellAt(3, 0));
}

TEST_F(PiecesTest, EachPairOfPortalsHasItsOwnHueAtEveryStart) {
    PlayedLevel level(Source("B @1 @2 @1 @2"));
    // Retry is in the loop's step, so the second pass examines the portals after a restart. The
    // hues have to come out the same, not merely differ between the pairs.
    for (int start = 0; start < 2; ++start, level.Retry()) {
        for (const Portal* portal : level.all<Portal>()) {
            const size_t pair = portal->entity().name == "@1" ? 0 : 1;
            EXPECT_EQ(portal->entity().FindBelow<ShiftHue>()->shift, portal->hueOptions[pair]);
        }
    }
}

TEST_F(PiecesTest, APushButtonWaitsUntilItsDoorwayIsClear) {
    // He steps onto the button, or off it, as she pushes a box, or the far box of a row, into the doorway.
    const char* const boards[] = {
        // Onto it:
        "B H . . #\n  . G X D .\nH: targets=D state=off",
        "B H . . . #\n  . G X X D .\nH: targets=D state=off",
        "B H . . . . #\n  . G X X X D .\nH: targets=D state=off",
        // Off it:
        "BH . . . . #\n  . G X X D .\nH: targets=D",
        "BH . . . . . #\n  . G X X X D .\nH: targets=D",
    };
    for (const char* board : boards) {
        SCOPED_TRACE(board);
        const PlayedLevel level(Source(board));
        const Door& door = level.first<Door>();
        // Both groups of boards begin with an open door. In the first it is set to off and the
        // boy's step onto the button would shut it; in the second he already stands on the button,
        // and stepping off would.
        const Block::BlockState open = door.state;
        level.Play("R");
        // Taken to be the box farthest along the row; the next check confirms that it is the one
        // in the doorway.
        MovableBox& inTheDoorway = *level.all<MovableBox>().back();
        EXPECT_EQ(CellOf(inTheDoorway), CellOf(door));
        EXPECT_EQ(door.state, open);
        // Shifts the box one cell without a move by any player, so the cleared doorway is the only
        // thing that can release the waiting press.
        inTheDoorway.ModifyPosition(door.position() + Vec3(10, 0, 0), false);
        RunFrames(2);
        EXPECT_NE(door.state, open);
    }
}

TEST_F(PiecesTest, NothingChangesUnderAChildUntilSheHasLeft) {
    // He steps onto the button as she steps into its open doorway or onto its closed bud; then the wall holds him on
    // the button while she walks on. A push button pays its press once she is off; a button has dropped it.
    struct Case {
        const char* target;
        const char* button;
        Block::BlockState afterSheLeft;
    };
    const Case cases[] = {
        {"D", "T", Block::State_Off},
        {"D", "H", Block::State_On},
        {"*", "T", Block::State_Off},
        {"*", "H", Block::State_On},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} switching {}", c.button, c.target));
        // With D and T this gives "B T #" above "G D .". The first R puts the boy on the button
        // and the girl on the target together; on the second the wall stops him, and she alone
        // moves on to (2, 0).
        const PlayedLevel level(
            fmt::format("board:\n  B {1} #\n  G {0} .\n{1}: targets={0} state=off", c.target, c.button));
        const Block& target = *level.game().blocks.ItemAt(Vec3(15, 0, 5));
        level.Play("R");
        RunSeconds(0.5f);
        EXPECT_EQ(target.state, Block::State_Off) << "while she stands on it";
        level.Play("R");
        RunSeconds(0.5f);
        EXPECT_EQ(CellOf(level.player(1)), CellAt(2, 0));
        EXPECT_EQ(target.state, c.afterSheLeft);
    }
}

TEST_F(PiecesTest, ReachingAFinishIsAnnouncedOnce) {
    const PlayedLevel level(Source("B * .\n  G . ."));
    int arrivals = 0;
    GameEvents::OnGameEventTriggered.Subscribe(&level.game(), [&arrivals](const GameEvents::Event& event) {
        arrivals += event.type == GameEvents::EventType::ReachedFinish && event.sender == GameEvents::Sender::Boy;
    });
    // The first move brings the boy onto the finish and the second takes him off it again, so an
    // announcement repeated on leaving would raise the count to 2.
    level.Play("RR");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PiecesTest, TimedThornsKeepTheirBeatAndRestDuringAnUndo) {
    const PlayedLevel level(Source("B %\n%: on=2 off=1"));
    const Trap& thorns = level.first<Trap>();
    const auto stateAfter = [&thorns](float seconds) {
        RunSeconds(seconds);
        return thorns.state;
    };
    // The beat is 2 s on and 1 s off. The checks fall at 1.9 s (on) and 2.1 s (off). The 5 s with
    // behaviour disabled do not count, so the next ones are at 2.9 s (off) and 3.1 s (on) of
    // running time.
    EXPECT_EQ(stateAfter(1.9f), Block::State_On);
    EXPECT_EQ(stateAfter(0.2f), Block::State_Off);
    level.game().blocks.EnableBehaviour(false);
    EXPECT_EQ(stateAfter(5), Block::State_Off);
    level.game().blocks.EnableBehaviour(true);
    EXPECT_EQ(stateAfter(0.8f), Block::State_Off);
    EXPECT_EQ(stateAfter(0.2f), Block::State_On);
}

TEST_F(PiecesTest, UndoDoesNotLowerThornsUnderAChildWhoSteppedOnThem) {
    const PlayedLevel level(Source("B ! #\n  G . .\n!: delay=0.4"));
    // On the second move the wall holds the boy on the thorns while the girl walks on, so the undo
    // takes back her step and leaves him where he is.
    level.Play("RR", 1);
    level.Undo();
    RunSeconds(0.5f);
    EXPECT_EQ(level.first<Trap>().state, Block::State_On);
}

TEST_F(PiecesTest, APlatformShuttlesAsFarAsItCan) {
    // The platform starts in cell 1, at x = 15. A range of 3 takes it to 15 + 30 = 45; the wall in
    // cell 3 stops it at 25 and the box in cell 4 at 35, although a range of 4 would reach 55.
    const std::pair<const char*, float> cases[] = {
        {"B R . . . .\nR: facing=right range=3", 45},
        {"B R . # . .\nR: facing=right range=4", 25},
        {"B R . . X .\nR: facing=right range=4", 35},
    };
    for (const auto& [board, farthest] : cases) {
        const PlayedLevel level(Source(board));
        std::vector<float> places;
        for (int frame = 0; frame < 400; ++frame, RunFrames())
            places.push_back(level.first<MovingPlatform2>().position().x);
        EXPECT_NEAR(std::ranges::max(places), farthest, 0.5f) << board;
        // The first 100 frames are left out because the platform starts at 15 anyway. Only a later
        // minimum of 15 shows that it came back.
        EXPECT_NEAR(*std::min_element(places.begin() + 100, places.end()), 15, 0.5f) << board;
    }
}

TEST_F(PiecesTest, APlatformStandsStillWithoutADurationOrWhileItsButtonIsOff) {
    const PlayedLevel level(Source("B . T\n  R1 . .\n  R2 . .\nR1, R2: facing=right range=2\nT: targets=R2 state=off"));
    level.first<MovingPlatform2>().movementDuration = 0;
    // The boy stops one cell short of the button, so R2 stays off. Making a move and undoing it
    // checks that neither sets a resting platform in motion or displaces it.
    level.Play("R");
    level.Undo();
    RunSeconds(0.5f);
    for (const MovingPlatform2* raft : level.all<MovingPlatform2>()) {
        EXPECT_EQ(raft->position(), raft->origin()) << raft->entity().name;
    }
}

TEST_F(PiecesTest, ARaftCarriesAChildOverAGap) {
    const PlayedLevel level(Source("B ~R ~ ~ *\nR: facing=right range=2 duration=1"));
    level.Play("R");
    RunSeconds(1.6f);
    EXPECT_TRUE(Near(level.player().position(), level.first<MovingPlatform2>().position()));
    // Wins only if the raft has carried him from cell 1 to cell 3, the end of its range, because
    // the finish is in cell 4.
    level.Play("R");
    EXPECT_TRUE(level.game().won());
}

TEST_F(PiecesTest, ACrushedCatHoldsNothingOpenOrDark) {
    // A second into the level the cat walks into an open doorway or onto a dark flower. Crushed before, on or after
    // its way in, it leaves the block to the boy's button, which switches it as it does on the board without the cat.
    const auto switchedByTheBoy = [](const char* cat, const char* target, int crushedAt) {
        constexpr const char* kBoard = "{0} {1} . .\n  . . . .\n  B T . .\nT: targets={1} state=off";
        const PlayedLevel level(Source(fmt::format(kBoard, cat, target)) + "\nwaypoints: points=\"0,2 2,2\"");
        RunFrames(crushedAt);
        for (Player* player : level.game().players) {
            if (player->isBot()) player->Die(Player::DieMode::Trap);
        }
        level.Play("R");
        return level.game().blocks.ItemAt(Vec3(15, 0, 25))->state == Block::State_On;
    };
    for (const char* target : {"D", "*"}) {
        EXPECT_TRUE(switchedByTheBoy(".", target, 0)) << target << " without the cat";
        for (int frame = 50; frame < 100; ++frame) {
            EXPECT_TRUE(switchedByTheBoy("P", target, frame)) << target << " with the cat crushed at frame " << frame;
        }
    }

    // Nor does its body press a button when a pusher shoves it there, or over one, a while after it died.
    const auto pressedByTheBody = [](const char* button, int range, int diedAt) {
        constexpr const char* kBoard =
            "M P . {0} . .\n  B . . . . D\nM: facing=right range={1}\n{0}: targets=D state=off";
        const PlayedLevel level(Source(fmt::format(kBoard, button, range)));
        RunFrames(diedAt);
        for (Player* player : level.game().players) {
            if (player->isBot()) player->Die(Player::DieMode::Trap);
        }
        RunSeconds(3);
        return level.first<Door>().state == Block::State_On;
    };
    for (const char* button : {"T", "H"}) {
        for (const int range : {2, 3}) {
            for (const int frame : {0, 10, 20}) {
                EXPECT_FALSE(pressedByTheBody(button, range, frame))
                    << button << " with a pusher of range " << range << " and the cat dead at frame " << frame;
            }
        }
    }

    // Crushed while it rests on a push button, or on its way there or away, it lets the push button go as if it
    // had left; a button keeps what the cat switched.
    const auto doorAroundTheCrush = [](const char* button, int crushedAt) {
        constexpr const char* kBoard = "P . {0} .\n  . . . .\n  B . . D\n{0}: targets=D state=off";
        const PlayedLevel level(Source(fmt::format(kBoard, button)) + "\nwaypoints: points=\"0,2 2,2\" waits=\"0 3\"");
        RunFrames(crushedAt);
        const bool shutBefore = level.first<Door>().state == Block::State_On;
        for (Player* player : level.game().players) {
            if (player->isBot()) player->Die(Player::DieMode::Trap);
        }
        RunSeconds(1);
        return std::pair(shutBefore, level.first<Door>().state == Block::State_On);
    };
    int pressedFrames = 0;
    for (int frame = 60; frame < 420; frame += 3) {
        const auto [shutByTheCat, shutAfter] = doorAroundTheCrush("H", frame);
        pressedFrames += shutByTheCat ? 1 : 0;
        EXPECT_FALSE(shutAfter) << "a push button, the cat crushed at frame " << frame;
        const auto [switchedByTheCat, switchedAfter] = doorAroundTheCrush("T", frame);
        EXPECT_EQ(switchedAfter, switchedByTheCat) << "a button, the cat crushed at frame " << frame;
    }
    // Guards against an empty success: if the cat did not rest on the push button, the door would
    // be open at every frame and the loop would still pass. Of the 120 sampled frames, more than
    // 50 must find it shut.
    EXPECT_GT(pressedFrames, 50);
}

TEST_F(PiecesTest, ABoxAndTheCatOnPatrolNeverShareACell) {
    // The boy pushes the box up into the lane that the cat walks, at any frame before, while or after it steps in.
    for (int frame = 0; frame < 140; ++frame) {
        SCOPED_TRACE(fmt::format("pushed at frame {}", frame));
        const PlayedLevel level(Source("P . . .\n  . X . .\n  . B . .") + "\nwaypoints: points=\"0,2 3,2\"");
        RunFrames(frame);
        level.Queue("U");
        RunSeconds(1);
        const Player& cat = level.player(1);
        // A crushed cat is exempt, since the box may then lie where it died. ExactCellOf also
        // requires the box to have finished its glide.
        if (!cat.isDead()) EXPECT_NE(CellOf(cat), ExactCellOf(level.first<MovableBox>()));
    }

    // Nor at any frame of the way when the box that comes into the lane is the far one of a row, or glides there out
    // of a portal, alone or at the head of a row.
    struct Way {
        const char* name;
        const char* board;
        const char* moves;
    };
    const Way ways[] = {
        {"a box", ". . . .\n  P . . .\n  . X . .\n  . B . .\nwaypoints: points=\"0,2 3,2\"", "U"},
        {"a row", ". . . .\n  P . . .\n  . X . .\n  . X . .\n  . B . .\nwaypoints: points=\"0,3 3,3\"", "U"},
        {"out of a portal", "# # # # # P . .\n  # # # # # . . .\n  B X @ # @ . . .\nwaypoints: points=\"5,2 5,0\"",
         "R"},
        {"a row out of a portal",
         "# # # # # # P . .\n  # # # # # # . . .\n  B X X @ # @ . . .\nwaypoints: points=\"6,2 6,0\"", "RR"},
    };
    for (const Way& way : ways) {
        for (int frame = 0; frame < 180; frame += 2) {
            SCOPED_TRACE(fmt::format("{}, pushed at frame {}", way.name, frame));
            const PlayedLevel level(Source(way.board));
            RunFrames(frame);
            level.Queue(way.moves);
            // Starts at one cell, so only an approach closer than that lowers it. The distance is
            // taken on every frame because two pieces could pass through each other and be apart
            // again by the end.
            float nearest = GameSession::gridUnit;
            for (int later = 0; later < 150; ++later) {
                RunFrames(1);
                // The result is dereferenced unchecked, so every board in this table needs a cat.
                const Player& cat = *std::ranges::find_if(level.game().players, &Player::isBot)->get();
                if (cat.isDead() || cat.isTeleporting) continue;
                for (const MovableBox* box : level.all<MovableBox>()) {
                    // Fallen boxes and pieces inside a portal are skipped, because their positions
                    // do not mean that they occupy a cell.
                    if (!box->entity().active() || box->isTeleporting) continue;
                    nearest = std::min(nearest, PlanarDistance(box->position(), cat.position()));
                }
            }
            EXPECT_GE(nearest, GameSession::gridUnit / 2);
        }
    }
}

TEST_F(PiecesTest, NothingTakesAChildIntoTheCellsOfTheCatsStep) {
    // The cat walks up and down the lane beside the piece that carries the boy, and the boy sets out at any frame
    // before, while or after it steps in or out of the cell where he is carried.
    struct Carrier {
        const char* name;
        const char* board;
    };
    const Carrier carriers[] = {
        {"out of a portal", "# # # # P .\n  # # # # . .\n  B @ # @ . .\nwaypoints: points=\"4,2 4,0\""},
    };
    for (const Carrier& carrier : carriers) {
        for (int frame = 0; frame < 240; ++frame) {
            SCOPED_TRACE(fmt::format("{}, the boy sets out at frame {}", carrier.name, frame));
            const PlayedLevel level(Source(carrier.board));
            RunFrames(frame);
            level.Queue("R");
            RunSeconds(2);
            // The boy enters the portal in cell 1 and would come out at 3 and step on to 4, the
            // cat's column. The cat's survival is what is tested here; where he ends up is left
            // open.
            EXPECT_FALSE(level.player(1).isDead());
        }
    }
}

TEST_F(PiecesTest, APusherShovesAChildAndCrushesOneAgainstAWall) {
    for (const bool walledIn : {false, true}) {
        const PlayedLevel level(Source(fmt::format("M . B . {}\nM: facing=right range=2", walledIn ? "#" : ".")));
        // The pusher's range of 2 ends in cell 2, where the boy stands, so he is shoved to cell 3
        // in both runs. The wall in cell 4 decides only whether he survives.
        RunSeconds(1.5f);
        EXPECT_EQ(level.player().isDead(), walledIn);
        EXPECT_EQ(CellOf(level.player()), CellAt(3, 0));
    }
}

}  // namespace

}  // namespace marivole

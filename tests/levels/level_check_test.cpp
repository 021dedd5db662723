/*
 * Runs the solver, the grid rules and the level checker on tiny boards written out as text.
 * ParseLevelSource turns each text into a level, which goes to a GridBoard for the solver and the
 * rules or straight to the checker. The checker answers with a list of messages, so a faulty level
 * is tested by looking for its message and a good one by an empty list.
 */
#include "levels/level_check.h"

#include <gmock/gmock.h>

namespace marivole::levels {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Solver, CountsStatesAndDeadEnds) {
    // Two steps to the right put the thorns between him and his flower.
    const GridBoard board(ParseLevelSource("* B ! .\n* G . ."));
    EXPECT_EQ(MoveLetters(Solve(board).solution.value().moves), "L");
    EXPECT_GT(SurveyStates(board).deadEnds, 0);

    // The two move in step, so they can stand in columns 1, 2 and 3. Column 0 wins and is not
    // counted, which leaves three states.
    const Survey corridor = SurveyStates(GridBoard(ParseLevelSource("* B . .\n* G . .")));
    EXPECT_EQ(corridor.states, 3);
    EXPECT_EQ(corridor.deadEnds, 0);
}

TEST(GridRules, TheCatHoldsTheCellThatItLeavesUntilItHasArrived) {
    // The boy stands beside the cat, which steps away from him a second into the level and glides for three ticks.
    const GridBoard board(ParseLevelSource("board:\n  . . . . G\n  . . P B .\nwaypoints: points=\"2,0 0,0\""));
    struct Case {
        int ticks;
        int boyAt;
        bool closeCall;
    };
    // The cat sets off at tick 10 and glides through 10, 11 and 12. Until then it simply blocks
    // the boy; during the glide the refusal is also a close call; at 13 its cell is free and he
    // steps from 3 to 2.
    const Case cases[] = {{9, 3, false}, {10, 3, true}, {11, 3, true}, {12, 3, true}, {13, 2, false}};
    for (const Case& c : cases) {
        const GridResult result = Swipe(board, Wait(board, StartGame(board).state, c.ticks).state, Direction::Left);
        EXPECT_EQ(result.outcome, Outcome::Playing) << c.ticks;
        EXPECT_EQ(board.CellOf(result.state.walkers[0]).x, c.boyAt) << c.ticks;
        EXPECT_EQ(result.closeCall, c.closeCall) << c.ticks;
    }
}

TEST(LevelCheck, FindsWhatIsWrongWithAPuzzle) {
    // The last two cases add settings for the thorns and a timing to this board, so the moves RR
    // are judged at given moments.
    const std::string thorns = "B % *\nG . *\nsolution: RR\n";
    const std::pair<std::string, const char*> cases[] = {
        {"B . *\nG . *\nsolution: RL", "the stored solution does not win"},
        {"B . *\nG . *\nsolution: RLRR", "RR is a shortest solution"},
        {"B X *  .\nG . *  .\nsolution: RR", "X at 1,1 does not matter"},
        {"B . . . . . . *\nG . . . . . . *", "larger than 7 by 10"},
        // Whether he falls at the second push depends on whether the box has gone.
        {"B X ~ #\nG . . .\n* * . .\n# # . .\nsolution: RDLD", "what follows RR is uncertain"},
        {thorns + "%: on=1.49 off=1.49\ntiming: 1.4 4", "the stored solution does not win"},
        {thorns + "%: on=1.49 off=0.29\ntiming: 1.5 4", "the stored solution does not win"},
    };
    for (const auto& [text, fault] : cases) {
        // The other messages a board may produce are ignored, so each case only has to provoke its
        // own.
        EXPECT_THAT(CheckPuzzle(ParseLevelSource(text)), Contains(HasSubstr(fault))) << text;
    }
}

TEST(LevelCheck, FindsWhatIsWrongWithACourse) {
    std::vector<LevelSource> levels(6, ParseLevelSource("B . *\nG . *\nsolution: RR", "plain"));
    // This is the plain board after a quarter turn, with its moves turned likewise, so the check
    // for repeats has to see through rotation.
    levels[1] = ParseLevelSource("* *\n. .\nB G\nsolution: UU", "turned");
    levels[2] = ParseLevelSource("B X *\nG . *\nsolution: RR", "box");
    // A superset is asked for because levels this bare may draw further messages, among them the
    // copies of the plain level that fill the list.
    EXPECT_THAT(CheckCourse(levels), testing::IsSupersetOf({
                                         "plain: no area spawns hand_tutorial_swipe_right when it is needed",
                                         "turned: it repeats plain",
                                         "box: MovableBox comes too early",
                                         "box: no tutorial area introduces MovableBox",
                                         "plain: walking straight to the finish solves it",
                                     }));
}

TEST(LevelCheck, PassesTheLevelsOfTheGame) {
    // When this fails, the matcher prints the messages themselves, which name the levels at fault.
    EXPECT_THAT(CheckCourse(ReadAllLevels(MARIVOLE_LEVEL_SOURCES)), IsEmpty());
}

}  // namespace
}  // namespace marivole::levels

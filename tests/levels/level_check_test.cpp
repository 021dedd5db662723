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

    const Survey corridor = SurveyStates(GridBoard(ParseLevelSource("* B . .\n* G . .")));
    EXPECT_EQ(corridor.states, 3);
    EXPECT_EQ(corridor.deadEnds, 0);
}

TEST(LevelCheck, FindsWhatIsWrongWithAPuzzle) {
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
        EXPECT_THAT(CheckPuzzle(ParseLevelSource(text)), Contains(HasSubstr(fault))) << text;
    }
}

TEST(LevelCheck, FindsWhatIsWrongWithACourse) {
    std::vector<LevelSource> levels(6, ParseLevelSource("B . *\nG . *\nsolution: RR", "plain"));
    levels[1] = ParseLevelSource("* *\n. .\nB G\nsolution: UU", "turned");
    levels[2] = ParseLevelSource("B X *\nG . *\nsolution: RR", "box");
    EXPECT_THAT(CheckCourse(levels), testing::IsSupersetOf({
                                         "plain: no area spawns hand_tutorial_swipe_right when it is needed",
                                         "turned: it repeats plain",
                                         "box: MovableBox comes too early",
                                         "box: no tutorial area introduces MovableBox",
                                         "plain: walking straight to the finish solves it",
                                     }));
}

TEST(LevelCheck, PassesTheLevelsOfTheGame) {
    EXPECT_THAT(CheckCourse(ReadAllLevels(MARIVOLE_LEVEL_SOURCES)), IsEmpty());
}

}  // namespace
}  // namespace marivole::levels

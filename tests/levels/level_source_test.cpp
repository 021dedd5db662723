/*
 * Parses level texts and checks the blocks, ground and solution that come out, then the error
 * raised for each kind of mistake. Blocks refer to each other by their index in the level's list,
 * so the tests look a block up by name and follow its targets from there.
 */
#include "levels/level_source.h"

#include <gmock/gmock.h>

namespace marivole::levels {
namespace {

using testing::ElementsAre;

// The first block of that name wins. An unknown name gives the size of the list, which at() then
// turns into an exception.
int IndexOf(const LevelSource& level, std::string_view name) {
    return std::ranges::find(level.blocks, name, &BlockSource::name) - level.blocks.begin();
}

TEST(LevelSource, ReadsThePictureFromTheBottomAndResolvesNames) {
    const LevelSource level = ParseLevelSource(R"(
        board:
          *1 ~R @
          D  G  H
          B  X* @
        tutorial: at=G size=2x1 text="cmd:spawn a; b" narration=Story
        H: targets=D,*1 state=off
        narration: script=Scripts/one name=Story
        stages:
          . . 1
          . . .
          . . .
        solution: UU L)");
    // The tutorial names Story a line before the narration that bears that name, so names can only
    // be resolved once the whole text has been read.
    const auto block = [&](std::string_view name) { return level.blocks.at(IndexOf(level, name)); };

    EXPECT_EQ(level.blocks[0].piece, Piece::SpawnBoy);
    // The top row of three is z = 2, and the tilde before R takes the ground away beneath it.
    EXPECT_EQ(block("R").cell, (Cell{1, 2}));
    EXPECT_FALSE(level.GroundAt({1, 2}).present);
    EXPECT_EQ(block("X").cell, block("*").cell);
    EXPECT_THAT(block("H").targets, ElementsAre(IndexOf(level, "D"), IndexOf(level, "*1")));
    EXPECT_TRUE(block("D").navigable && !block("D").on);
    // The first '@' in the list is the upper one: its stage comes from the top right of the stages
    // picture, and its target is the partner at 2,0.
    EXPECT_EQ(level.blocks.at(block("@").targets.at(0)).cell, (Cell{2, 0}));
    EXPECT_EQ(block("@").stage, 1);
    EXPECT_EQ(block("tutorial").cell, (Cell{1, 1}));
    EXPECT_EQ(block("tutorial").text, "cmd:spawn a; b");
    EXPECT_EQ(block("tutorial").narration, IndexOf(level, "Story"));
    EXPECT_EQ(MoveLetters(level.solution), "UUL");
}

TEST(LevelSource, NamesTheLineAndTheReasonOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"idea: nothing", "a:1: there is no picture of the board"},
        {"B .\nG", "a:2: expected 2 cells"},
        {"B .\nG ?", "a:2: unknown piece '?'"},
        {"@ @\n@ B", "a:2: more than two portals are called '@'"},
        {"B T\n\nT: targets=D", "a:3: nothing is called 'D'"},
        {"B T\nT: range=2", "a:2: 'Button' has no setting 'range'"},
        {"B R\nR: range=inf", "a:2: expected a number, not 'inf'"},
        {"B @\n@: target=B", "a:2: 'B' is not a 'Portal'"},
        {"B .\ntutorial: at=2,0", "a:2: the cell '2,0' is outside the board"},
        {"B .\ntutorial: text=\"a", "a:2: a quote is not closed"},
        {"B .\ntiming: 1\nsolution: RL", "a:2: expected one moment for each move of the solution"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ParseLevelSource(text, "a"); }, testing::ThrowsMessage<SourceError>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace marivole::levels

/*
 * Drives whole levels by letters, raw touches and direct calls and checks the rules of a turn: who
 * moves, what is counted, when a try ends and which inputs are dropped. The bottom row of a board
 * is y 0, and a cell is 10 units wide, so cell (2, 0) has its middle at (25, 0, 5). After Play a
 * test can read the outcome straight away, while Queue leaves the frames to the test, which can
 * then step in during a move.
 */
#include <gmock/gmock.h>

#include "board/blocks/finishing_point.h"
#include "board/blocks/spawner.h"
#include "host/files/preferences.h"
#include "host/graphics/camera.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/scene/templates.h"
#include "support/host_test.h"
#include "support/played_level.h"

namespace marivole {
namespace {

using ::testing::ElementsAre;

using TurnsTest = HostTest;

// Indents the first row only, so a picture of several rows brings the indent of the others itself.
// The newline at the end lets a test append further sections such as stages or a solution.
std::string Board(std::string_view picture) {
    return fmt::format("board:\n  {}\n", picture);
}

TEST(TheInputTest, AMoveIsKnownByItsDirectionAndOnlyAsAMove) {
    using Type = TheInput::InputData::InputDataType;
    using Check = bool (*)(const TheInput::InputData&);
    // Kept in the same order as the directions below, since the test expects a check to say yes
    // exactly where the two indices are equal.
    const Check checks[] = {&TheInput::IsMovingUp, &TheInput::IsMovingDown, &TheInput::IsMovingLeft,
                            &TheInput::IsMovingRight};
    const Vec3 directions[] = {TheInput::upVector, TheInput::downVector, TheInput::leftVector, TheInput::rightVector};
    for (size_t d = 0; d < std::size(directions); ++d) {
        for (size_t c = 0; c < std::size(checks); ++c) {
            EXPECT_EQ(checks[c]({Type::Movement, directions[d]}), c == d) << d << " " << c;
            EXPECT_FALSE(checks[c]({Type::Fire, directions[d]})) << d << " " << c;
        }
    }
}

TEST_F(TurnsTest, EverybodyMovesTogetherWhereTheBoardAllows) {
    struct Case {
        const char* what;
        const char* picture;
        const char* moves;
        // Where the two stand after the last move, the boy being player 0 and the girl player 1.
        CellAt boy;
        CellAt girl;
        int counted;
    };
    // A move counts as soon as one of the two gets on: behind the wall the boy stays at (0, 1),
    // yet both moves count because the girl walks to (2, 0). In the catching up case the boy goes
    // from 0 to 2 beside the girl at 3, and the third move finds both stuck, so 2 are counted.
    const Case cases[] = {
        {"in a line", "B G . .", "RR", {2, 0}, {3, 0}, 2},
        {"a line against a wall is not counted", "B G #", "R", {0, 0}, {1, 0}, 0},
        {"a wall holds one back", "B # .\n  G . .", "RR", {0, 1}, {2, 0}, 2},
        {"one catches up", "B . . G #", "RRR", {2, 0}, {3, 0}, 2},
        {"two boys' cells give a boy and a girl", "B . B .", "R", {1, 0}, {3, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayedLevel level(Board(c.picture));
        level.Play(c.moves);
        EXPECT_EQ(CellOf(level.player(0)), c.boy);
        EXPECT_EQ(CellOf(level.player(1)), c.girl);
        EXPECT_EQ(level.player(1).kind, Player::Kind::Girl);
        EXPECT_EQ(level.game().moves, c.counted);
    }
}

// With nobody else on the board a bump enters the move list, whereas two characters in a line
// against a wall leave the move counter at 0.
TEST_F(TurnsTest, ALoneCharactersBumpIsCounted) {
    const PlayedLevel level(Board("B #"));
    level.Play("R");
    EXPECT_EQ(level.game().moveList, "R");
    EXPECT_EQ(level.player().currentAnimationName(), "08.hit right");
}

TEST_F(TurnsTest, ARefusedMoveOnlyBumpsEvenWhenTheWayOpensInTheNextFrame) {
    const PlayedLevel level(Board("B G # ."));
    level.Queue("R");
    RunFrames();
    // Takes away the wall in cell (2, 0) after the move was refused but while the bump is still
    // under way. A second look at the board in a later frame would let the line through.
    level.game().blocks.ItemAt({25, 0, 5})->entity().setActive(false);
    RunSeconds(1);
    EXPECT_EQ(CellOf(level.player(0)), CellAt(0, 0));
    EXPECT_EQ(CellOf(level.player(1)), CellAt(1, 0));
    EXPECT_EQ(level.game().moves, 0);
    // The one entry is the start, so a refused move leaves nothing to undo.
    EXPECT_EQ(level.history().Count(), 1);
    EXPECT_EQ(level.player(1).currentAnimationName(), "08.hit right");
}

TEST_F(TurnsTest, AMoveStraightAgainstAPlatformsPushIsRefused) {
    const std::pair<const char*, CellAt> cases[] = {{"L", {1, 1}}, {"U", {1, 2}}, {"R", {2, 1}}};
    for (const auto& [move, cell] : cases) {
        const PlayedLevel level(Board(". . .\n  . B .\n  . . ."));
        // Stands in for a platform pushing to the right. Only L goes straight against it; U runs
        // across it and R along with it, so these two end one cell on.
        level.player().outsidePushVector = kRight;
        level.Play(move);
        EXPECT_EQ(CellOf(level.player()), cell) << move;
        // The push is forgotten once a move has been tried against it.
        level.Play("L");
        EXPECT_EQ(CellOf(level.player()).first, cell.first - 1) << move;
    }
}

TEST_F(TurnsTest, OnlySpawnersOfTheStageInPlayThatNameNoBotSpawn) {
    const PlayedLevel level(Board("B . G . C") + "stages:\n  . . . . 1\n");
    // The cell of C belongs to stage 1, which is not in play, so its spawner adds nobody to the
    // boy and the girl.
    EXPECT_EQ(level.game().players.size(), 2u);

    // The template carries a Player, so a bot spawned by mistake could turn up among the players.
    Templates::Register("PlayerBot", [](Entity& root) { root.Add<Player>(); });
    for (Spawner* spawner : level.all<Spawner>()) {
        if (spawner->playerToSpawn->name == "PlayerGirl") spawner->playerToSpawn = Templates::Find("PlayerBot");
    }
    // The changed spawner takes effect with a new start. The girl's place then stays empty,
    // because the name of what it would spawn is that of a bot.
    level.game().Restart();
    RunFrames(2);
    ASSERT_EQ(level.game().players.size(), 1u);
    EXPECT_EQ(level.player().kind, Player::Kind::Boy);
}

TEST_F(TurnsTest, AWinNeedsEverybodyOnAFinishingPointThatIsOn) {
    const PlayedLevel level(Board("B *1\n  G *2") + "*2: state=off");
    std::vector<std::string> events;
    level.game().OnEverybodyFinishedMoving.Subscribe(nullptr, [&] { events.emplace_back("stopped"); });
    level.game().OnGameEnded.Subscribe(nullptr, [&](bool won) { events.emplace_back(won ? "won" : "lost"); });

    level.Play("R");
    // Both stand on a finishing point by now, but *2 is still off, so the turn ends without a win.
    EXPECT_THAT(events, ElementsAre("stopped"));
    // Switching the points on is enough to have the win looked at again: a second "stopped" comes
    // before "won" although nobody has moved.
    for (FinishingPoint* point : level.all<FinishingPoint>()) point->SetState(Block::State_On);
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("stopped", "stopped", "won"));
    EXPECT_TRUE(level.game().paused());
}

TEST_F(TurnsTest, ADeadBotNeitherHoldsItsCellNorWaitsForAFlower) {
    const PlayedLevel level(Board("# P B *"));
    // The boy is player 0 although the bot stands to the left of him.
    Player& bot = level.player(1);
    ASSERT_TRUE(bot.isBot());
    level.Play("L");
    EXPECT_EQ(CellOf(level.player(0)), CellAt(2, 0)) << "a living bot against a wall gives no way";

    bot.Die(Player::DieMode::Trap);
    level.Play("L");
    // The dead bot's cell is free to enter and does the boy no harm. From there RR takes him from
    // 1 to 3, onto the flower, and he wins without the bot.
    EXPECT_EQ(CellOf(level.player(0)), CellAt(1, 0));
    EXPECT_FALSE(level.player(0).isDead());
    level.Play("RR");
    EXPECT_TRUE(level.game().won());
}

TEST_F(TurnsTest, AFallLosesAndARetryForgetsItsPendingNotice) {
    PlayedLevel level(Board("B .\n  G ~"));
    // R carries the girl from (0, 0) onto the ~ at (1, 0), where she falls, while the boy above
    // her reaches (1, 1). One death is enough to lose.
    level.Play("RU");
    EXPECT_TRUE(level.game().ended() && !level.game().won());
    EXPECT_TRUE(level.player(1).isDead());
    EXPECT_EQ(Preferences::GetInt("FirstFallOffTheBoard"), 1);

    level.Retry();
    // Time for a notice left over from the lost try to arrive. It must not end or change the new
    // one.
    RunSeconds(1);
    EXPECT_EQ(CellOf(level.player(1)), CellAt(0, 0));
    EXPECT_EQ(level.game().moves, 0);
    EXPECT_EQ(level.history().Count(), 1);

    // A move taken in the very frame of a retry is not made in the new try.
    level.Queue("R");
    RunFrames();
    // The move is counted in its first frame, so the retry comes while the character is still on
    // the way.
    ASSERT_EQ(level.game().moves, 1);
    level.Retry();
    RunSeconds(1);
    EXPECT_EQ(CellOf(level.player(0)), CellAt(0, 1));
    EXPECT_EQ(level.history().Count(), 1);
    level.Play("R");
    EXPECT_EQ(CellOf(level.player(0)), CellAt(1, 1));
}

TEST_F(TurnsTest, HintModeAndTheListedMovesDropInputs) {
    const PlayedLevel level(Board(". . .\n  B . .") + "solution: RU");
    // The file's direction index 0 is a step of no move.
    level.game().solution = {0, 4, 0, 1};
    level.game().solutionDisplayActive = true;
    // Leaving out the zeros, the steps are 4 for right and 1 for up. The first U is dropped and R
    // taken, the next R is dropped and U taken; then the solution is used up and the last R passes
    // freely.
    level.Play("URRUR");
    EXPECT_EQ(level.game().moveList, "RUR");

    level.game().AllowMove("left+up");
    // The list wants left and then up, so the second L is dropped.
    level.Play("LL");
    EXPECT_EQ(level.game().moveList, "RURL");
}

TEST_F(TurnsTest, PausesAndCutscenesStopTheClocksOnce) {
    const PlayedLevel level(Board("B . ."));
    TheGame& game = level.game();
    game.ResetCounters();
    RunSeconds(1);
    game.EnableCutscene(true);
    level.player().MoveRight(false);
    RunSeconds(1);
    EXPECT_TRUE(level.player().IsMoving()) << "A glide lasts four times as long";
    game.setPaused(true);
    // The pause lies inside the cutscene, and time covered by both may be taken off only once. Of
    // the 1 + 1 + 10 seconds run, the first alone is play.
    RunSeconds(10);
    game.setPaused(false);
    game.EnableCutscene(false);
    // Ending a cutscene that is already over must leave the duration alone.
    game.EnableCutscene(false);
    EXPECT_NEAR(game.gameDuration(), 1, 0.01);
}

TEST_F(TurnsTest, ATouchYieldsOneSwipeIfItIsLongAndQuickEnough) {
    struct Case {
        Vec2 travelInCentimetres;
        float hesitation;
        const char* moves;
    };
    // A travel of 0.3 cm is too short and a wait of 0.6 seconds too long, while 0.5 cm and 0.4
    // seconds still pass. The longer axis decides, so (0.5, 0.4) is R; with both equal, (-1, 1)
    // gives L and then U.
    const Case cases[] = {
        {{0.3f, 0}, 0, ""}, {{0.5f, 0.4f}, 0, "R"}, {{0, -3}, 0.4f, "D"}, {{0.5f, 0}, 0.6f, ""}, {{-1, 1}, 0, "LU"}};
    // An inch is 2.54 cm, so this makes 100 pixels to the centimetre, the factor used for the
    // travel below.
    Screen::dpi = 254;
    for (const Case& c : cases) {
        const PlayedLevel level(Board(". . .\n  . B .\n  . . ."));
        const Vec2 start(300, 400);
        const Vec2 travel = c.travelInCentimetres * 100.0f;
        Input::Post(MouseInput{PointerPhase::Down, start});
        RunSeconds(c.hesitation);
        Input::Post(MouseInput{PointerPhase::Move, start + travel});
        RunFrames(2);
        // The touch goes on in the same direction and is let go where it began. Neither may add a
        // second swipe.
        Input::Post(MouseInput{PointerPhase::Move, start + travel * 1.1f});
        Input::Post(MouseInput{PointerPhase::Up, start});
        RunSeconds(1);
        EXPECT_EQ(level.game().moveList, c.moves);
    }
}

TEST_F(TurnsTest, TheCameraShowsABoardByItsSizeClass) {
    Screen::width = 500;
    Screen::height = 1000;
    const PlayedLevel level(Board("B . . . ."));
    Camera& camera = *level.game().gameCamera;
    // Five cells of 10 in one row have their middle at x 25 and z 5, and the camera hangs above
    // that point.
    EXPECT_TRUE(Near(camera.entity().position(), {25, 236, 5}));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 70);

    Screen::width = 750;
    // Fits the same board to the wider screen, which needs a smaller size.
    level.game().SetCameraSize();
    EXPECT_NEAR(camera.orthographicSize, 60.67, 0.01);
}

TEST_F(TurnsTest, AStageShrinksAwayAndComesBackWhole) {
    const PlayedLevel level(Board("B . #") + "stages:\n  . 1 1\n");
    TheGame& game = level.game();
    const Vec3 wallCell(25, 0, 5);
    game.ShowStageAnim(1, false);
    RunSeconds(0.3f);
    // A block stays in the grid while it shrinks and leaves it by the end of the effect, so 0.3
    // seconds in it is still found and after 0.9 it is not.
    EXPECT_NE(game.blocks.ItemAt(wallCell), nullptr);
    RunSeconds(0.6f);
    EXPECT_EQ(game.blocks.ItemAt(wallCell), nullptr);

    game.ShowStageAnim(1, true);
    RunSeconds(0.9f);
    EXPECT_EQ(game.blocks.ItemAt(wallCell)->blockType, BlockType::Wall);
    EXPECT_EQ(game.blocks.ItemAt(wallCell)->entity().localScale(), Vec3(1));

    game.ConvertToNewVersion();
    game.ShowCreateTableEffect();
    RunSeconds(2);
    // The camera must end over the middle of three cells, x 15, once the effect has run.
    EXPECT_TRUE(Near(game.gameCamera->entity().position(), {15, 236, 5}));
}

}  // namespace
}  // namespace marivole

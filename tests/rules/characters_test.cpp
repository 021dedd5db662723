/*
 * Plays small levels in the real game and watches how its figures move, animate, patrol, collide
 * and find their way. Most tests build a board from text, give it moves or call a player directly,
 * run some frames and then read cells, animation names or deaths. Where the order of events
 * matters, Watch records how a value changes over time. Players are numbered with the children
 * first and the cat or the patrol after them.
 */
#include <gmock/gmock.h>

#include "board/blocks/movable_box.h"
#include "host/animation/skeleton_animation.h"
#include "rules/bots/bot_patrol.h"
#include "rules/ghosts_simulation.h"
#include "rules/path_finding.h"
#include "session/game_events.h"
#include "support/host_test.h"
#include "support/played_level.h"

namespace marivole {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

class CharactersTest : public HostTest {
protected:
    /// The different values that `read` gives, one after the other, over some seconds.
    template <class Read>
    static auto Watch(float seconds, Read read) {
        std::vector<decltype(read())> seen;
        // The condition never holds, so this runs for the full time. Neighbouring duplicates are
        // merged, but a value that comes back is listed again: 0, 0, 1, 1, 0 gives 0, 1, 0. The
        // reader is called several times per check and must not change anything.
        RunUntil(
            [&] {
                if (seen.empty() || seen.back() != read()) seen.push_back(read());
                return false;
            },
            seconds);
        return seen;
    }
    static std::vector<std::string> AnimationsOf(const Player& player, float seconds) {
        return Watch(seconds, [&player] { return player.currentAnimationName(); });
    }
};

TEST_F(CharactersTest, APushRunsThroughItsAnimationsAndEndsInATear) {
    const PlayedLevel level("board:\n  . X B");
    level.Queue("L");
    // The list must match exactly, so the time watched has to reach the last animation without
    // running into one that might follow it.
    EXPECT_THAT(AnimationsOf(level.player(), 1.8f),
                ElementsAre("01.idle fix right", "14a.push left in", "14b.pushing left", "14c.push left ex",
                            "18.idle tearing right"));
}

TEST_F(CharactersTest, FiguresKeepInStepWithTheGlideAndTheBoxAndNeverJumpBack) {
    const PlayedLevel level("board:\n  B X .\n  G . .");
    const auto drawnX = [](const Player& player) {
        const auto& figure = *player.avatar()->FindBelow<SkeletonAnimation>();
        // Takes the first bone in world space, which is where the figure is drawn, rather than
        // where the game says that the player is.
        return figure.entity().ToWorld(Vec3(figure.PlacedBones().front().position(), 0)).x;
    };
    const Player& pusher = level.player(0);
    const Player& walker = level.player(1);
    level.Queue("R");
    for (int frame = 0; frame < 50; ++frame) {
        const float before = drawnX(pusher);
        RunFrames();
        EXPECT_NEAR(drawnX(walker), walker.position().x, 0.05f) << "frame " << frame;
        // A small step back between frames is allowed, but a jump as one animation hands over to
        // the next is not.
        EXPECT_GT(drawnX(pusher), before - 0.5f) << "frame " << frame;
        // Cells are 10 units wide, so the pusher may come no nearer to the middle of the box than
        // about three quarters of a cell.
        EXPECT_GT(level.first<MovableBox>().position().x - drawnX(pusher), 7.7f) << "frame " << frame;
    }
}

TEST_F(CharactersTest, NeighboursHoldHandsAndTheCatSitsDownAndMeows) {
    const PlayedLevel level("board:\n  . B G\n  . . C");
    level.Play("L");
    // The swipe moves the cat along with the children, and it should sit down within a second of
    // walking left.
    ASSERT_TRUE(RunUntil([&] { return level.player(2).currentAnimationName() == "walk_left_to_sit"; }, 1));
    // The children are watched one after the other, ten seconds each. The boy stands on the left
    // and so gives his right hand.
    for (const auto& [child, side] : {std::pair(0U, " hold hands right"), std::pair(1U, " hold hands left")}) {
        EXPECT_THAT(AnimationsOf(level.player(child), 10), ::testing::Contains(EndsWith(side)));
    }
    bool meowed = false;
    GameEvents::OnGameEventTriggered.Subscribe(
        &level.game(), [&meowed](const auto& event) { meowed |= event.type == GameEvents::EventType::CatMeaow; });
    EXPECT_TRUE(RunUntil([&] { return meowed; }, 60));
    EXPECT_FALSE(Logged("no animation"));
}

TEST_F(CharactersTest, AFigureStepsSkipsTurnsAndLeavesOnCall) {
    const PlayedLevel level("board:\n  B . . #");
    Player& boy = level.player();
    boy.Move(kRight);
    boy.Move(kRight);
    level.Settle();
    EXPECT_EQ(CellOf(boy), CellAt(1, 0)) << "a step while moving is ignored";

    int calls = 0;
    const auto count = [&calls](Player&) { ++calls; };
    // The target two cells on is the wall, so the boy stays where he is. The callback runs all the
    // same, which is why two calls are counted after only one successful move.
    boy.MoveToFast(boy.position() + 2.0f * kRight * GameSession::gridUnit, count);
    EXPECT_EQ(CellOf(boy), CellAt(1, 0)) << "the wall";
    boy.MoveToFast(boy.position() + kRight * GameSession::gridUnit, count);
    EXPECT_EQ(CellOf(boy), CellAt(2, 0)) << "at once";
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(boy.lastMove, Vec2(1, 0));

    Entity& figure = *boy.entity().children().front();
    const float rest = figure.localPosition().z;
    boy.DoALittleJump();
    RunSeconds(0.2f);
    // At 0.2 seconds the jump is near its top, 7 hundredths of a cell above rest, and by 0.45
    // seconds it is over. Only the child entity of the player moves.
    EXPECT_NEAR(figure.localPosition().z, rest + 0.07f * GameSession::gridUnit, 0.01f);
    RunSeconds(0.25f);
    EXPECT_NEAR(figure.localPosition().z, rest, 0.01f);

    boy.LookAtDir(-kRight);
    RunSeconds(0.4f);
    // A figure turns by mirroring itself, so the sign of its x scale tells which way it faces once
    // the turn is done.
    EXPECT_LT(figure.localScale().x, 0);
    boy.LookAtDir(kRight);
    RunSeconds(0.4f);
    EXPECT_GT(figure.localScale().x, 0);
    boy.DoExitAnim();
    RunFrames();
    EXPECT_EQ(boy.currentAnimationName(), "21.exit left");
}

TEST_F(CharactersTest, TheFigureRidesAlongOnARaft) {
    const PlayedLevel level("board:\n  ~RB ~ ~ .\nR: facing=right range=2 duration=1");
    RunSeconds(1.9f);
    EXPECT_EQ(CellOf(level.player()), CellAt(2, 0));
    // The player reaching the cell is not enough: its avatar is placed separately and has to
    // arrive with it.
    EXPECT_TRUE(Near(level.player().avatar()->position(), level.player().position()));
}

TEST_F(CharactersTest, APatrolWalksItsPathByItsKind) {
    using enum BotPatrol::PatrolType;
    // Round a square: a loop closes it, and the way back retraces it.
    const std::pair<BotPatrol::PatrolType, std::vector<CellAt>> cases[] = {
        {BackAndForth, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 1}, {1, 0}}},
        {Loop, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}}},
        {OneTime, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}};
    for (const auto& [type, cells] : cases) {
        const PlayedLevel level("board:\n  . . . . .\n  P . . . B\nwaypoints: points=\"0,0 1,0 1,1 0,1\"");
        const Player& bot = level.player(1);
        // The type is changed before the first frame runs, so the whole walk follows it.
        bot.entity().Get<BotPatrol>()->type = type;
        // The time is enough for five steps, so the two endless kinds show six cells. A patrol
        // that walks once stops at its fourth and adds nothing more.
        EXPECT_EQ(Watch(4.5f, [&bot] { return CellOf(bot); }), cells) << static_cast<int>(type);
    }
}

TEST_F(CharactersTest, TwoOnOneSpotLoseTheLevelUnlessOneIsAPatrol) {
    struct Case {
        const char* board;
        size_t movedOnto;
        std::vector<bool> dead;
        bool lost;
    };
    // Between two children the boy dies whichever of them was moved onto the other. Against a
    // patrol it is the patrol that dies, and the game goes on.
    const Case cases[] = {
        {"B G", 1, {true, false}, true},
        {"B G", 0, {true, false}, true},
        {"B P", 1, {false, true}, false},
    };
    for (const Case& c : cases) {
        const PlayedLevel level(fmt::format("board:\n  {}", c.board));
        // Sets the position directly, because an ordinary step would not lead onto an occupied
        // cell.
        level.player(c.movedOnto).setPosition(level.player(1 - c.movedOnto).position());
        RunFrames(2);
        std::vector<bool> dead;
        for (const Player* player : level.game().players) dead.push_back(player->isDead());
        EXPECT_EQ(dead, c.dead) << c.board << " " << c.movedOnto;
        EXPECT_EQ(level.game().ended(), c.lost) << c.board << " " << c.movedOnto;
        EXPECT_EQ(level.player().entity().localScale(), Vec3(1)) << "nobody shrinks away";
    }
}

TEST_F(CharactersTest, APatrolShiesAwayStandsItsGroundAndItsDeathLosesNothing) {
    const PlayedLevel level("board:\n  . P B\nwaypoints: points=\"1,0 2,0\"");
    Player& bot = level.player(1);
    RunSeconds(1.5f);
    // Its path leads right, onto the boy's cell. Instead of walking into him it backs off to the
    // left, to a cell that is not on its path.
    EXPECT_EQ(CellOf(bot), CellAt(0, 0));

    // With the edge behind it the bot has nowhere to shy to, and it takes no part in the boy's steps.
    level.Play("LL");
    EXPECT_EQ(CellOf(level.player()), CellAt(1, 0));
    EXPECT_EQ(CellOf(bot), CellAt(0, 0));
    EXPECT_FALSE(bot.isDead());

    bot.Die(Player::DieMode::Trap);
    RunSeconds(0.5f);
    EXPECT_FALSE(level.game().ended());
}

TEST_F(CharactersTest, APatrolHoldsBothCellsOfItsStepAtEveryFrame) {
    struct Case {
        const char* source;
        const char* moves;
    };
    // The boy catches up with the cat in the cell that it walks into, or follows it into the one that it leaves.
    const Case cases[] = {
        {"board:\n  P . . . B\nwaypoints: points=\"0,0 2,0\"", "LL"},
        {"board:\n  . . P B\nwaypoints: points=\"2,0 0,0\"", "L"},
    };
    // The cat's first two steps, and what follows them.
    constexpr int kFrames = 150;
    const auto cellOf = [](Vec3 position) { return CellAt(CellIndex(position.x), CellIndex(position.z)); };
    for (const Case& c : cases) {
        // Each delay starts a fresh level, so the swipe meets the cat at each frame of its first
        // 2.5 seconds.
        for (int frame = 0; frame < kFrames; ++frame) {
            const PlayedLevel level(c.source);
            const Player& boy = level.player(0);
            const Player& bot = level.player(1);
            RunFrames(frame);
            level.Queue(c.moves);
            CellAt catCell = CellOf(bot);
            std::optional<std::pair<CellAt, CellAt>> catStep;
            bool boyWasMoving = false;
            for (int after = 0; after < kFrames && !HasFailure(); ++after) {
                RunFrames();
                if (!bot.IsMoving()) {
                    // While the cat rests, its cell is noted. Once it moves, that cell and its
                    // destination are kept as the step until it rests again. This comes before the
                    // check on the boy, so that two steps begun in the same frame are compared
                    // too.
                    catStep.reset();
                    catCell = CellOf(bot);
                } else if (!catStep) {
                    catStep.emplace(catCell, cellOf(bot.nextPosition));
                }
                // True only on the frame in which the boy sets off. His target then must be
                // neither the cell that the cat is leaving nor the one that it is entering.
                if (boy.IsMoving() && !std::exchange(boyWasMoving, true) && catStep) {
                    const CellAt target = cellOf(boy.nextPosition);
                    EXPECT_NE(target, catStep->first) << c.source << " at frame " << frame;
                    EXPECT_NE(target, catStep->second) << c.source << " at frame " << frame;
                }
                boyWasMoving = boy.IsMoving();
            }
            EXPECT_FALSE(bot.isDead()) << c.source << " at frame " << frame;
            if (HasFailure()) return;
        }
    }
}

TEST_F(CharactersTest, APathTooShortToWalkIsIgnored) {
    const PlayedLevel level("board:\n  P . . B\nwaypoints: points=\"0,0\"");
    RunSeconds(3);
    EXPECT_EQ(CellOf(level.player(1)), CellAt(0, 0));
}

TEST_F(CharactersTest, GhostsWalkTheSolutionInALoopAndOnlyThoseThereAre) {
    const PlayedLevel level("board:\n  B . . #\nsolution: RRR");
    level.game().mustPlayGhostSimulation = true;
    RunFrames();
    const std::vector<Ref<Entity>>& ghosts = level.game().ghostsSimulation->ghosts();
    // The third move runs into the wall and changes no cell, so the ghost shows 0, 1, 2 and then
    // starts again at 0.
    EXPECT_THAT(Watch(4.5f, [&] { return CellIndex(ghosts[0]->position().x); }), ElementsAre(0, 1, 2, 0));
    // There is only one child, so the second ghost stays switched off, and the player itself does
    // not move with the first.
    EXPECT_FALSE(ghosts[1]->active());
    EXPECT_EQ(CellOf(level.player()), CellAt(0, 0));
}

TEST_F(CharactersTest, BothSearchesFindAWayOrNone) {
    const PlayedLevel level("board:\n  . . . ~ .\n  B ~ . ~ .");
    // Cells are 10 units wide with their middles at 5, 15 and so on, so 5, 25 and 45 are columns
    // 0, 2 and 4 of the bottom row. There must be ground at that point, as the result is
    // dereferenced.
    const auto cell = [&level](float x) -> Block& { return *level.game().blocks.GroundAt({x, 0, 5}); };

    const auto path = PathFindSimple::Find(cell(5), cell(25));
    ASSERT_TRUE(path);
    std::vector<CellAt> cells;
    for (const Block* step : *path) cells.push_back(CellOf(*step));
    // The path is listed from the goal back to the start, and it goes round the gap by way of the
    // upper row.
    EXPECT_THAT(cells, ElementsAre(CellAt(2, 0), CellAt(2, 1), CellAt(1, 1), CellAt(0, 1), CellAt(0, 0)));
    EXPECT_EQ(PathFindSimple::Find(cell(5), cell(5))->size(), 1U);
    // Column 3 has no ground in either row, so nothing leads to column 4.
    EXPECT_FALSE(PathFindSimple::Find(cell(5), cell(45)));

    const auto corners = PathFindSimpleCorners::Find(cell(5), cell(25));
    ASSERT_TRUE(corners);
    EXPECT_EQ(corners->size(), 4U);
    // This list starts at the goal as well, with the middle of its block.
    EXPECT_EQ(corners->front(), BlockCorner::getCenter(cell(25)));
    const PlayedLevel islands("board:\n  B ~ ~ .");
    EXPECT_FALSE(
        PathFindSimpleCorners::Find(*islands.game().blocks.ground.front(), *islands.game().blocks.ground.back()));
}

}  // namespace
}  // namespace marivole

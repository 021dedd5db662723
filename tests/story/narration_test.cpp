/*
 * Plays narration scripts on real levels and checks what the player sees: speech bubbles, moves,
 * spotlights, stages and the HUD. A script is put into the resources, a level names it, and the
 * driver runs frames, taps and moves while the test looks at the live scene. The longer tests hang
 * a listener on the driver's frame hook and judge the whole run afterwards. Script times count
 * from the moment the level begins, so waits add up from Enter onwards.
 */
#include <map>

#include <fmt/format.h>

#include "drive/playing.h"
#include "host/core/strings.h"
#include "host/core/time.h"
#include "host/files/preferences.h"
#include "host/graphics/renderer.h"
#include "host/scene/scene.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "story/narration/text_bubble.h"
#include "story/overlays/table_mask.h"
#include "support/play_fixture.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

class NarrationTest : public PlayTest {
protected:
    /// Returns when the level has begun, which is when the script's clock starts.
    void Enter(std::string_view script, std::string_view level = kStroll) {
        // The script is added before the level that names it begins. The narration line is
        // appended straight to the level text, so that text must end with a line break.
        resources.Add("Scripts/test", script);
        SetLevel(1, 3, std::string(level) + "narration: script=Scripts/test name=N\n");
        BeginLevel(*driver, 1, 3);
    }

    static std::vector<TextBubble*> bubbles() { return Scene::FindAll<TextBubble>(); }
    // Works for bubbles that follow a player, since the result of Get is dereferenced unchecked.
    static Player& speakerOf(const TextBubble& bubble) { return *bubble.objectFollowed->Get<Player>(); }
    static TableMask& mask() { return *screen().spotlightMask(); }
    static Vec3 cameraPosition() { return game().gameCamera->entity().position(); }

    /// What the bubbles say while a test listens.
    struct Heard {
        // Each text is listed once, in the order of first appearance, even if it comes up again.
        std::vector<std::string> lines;
        /// How long each stood.
        std::map<std::string, float> shown;
        /// Those that a box stood over.
        std::vector<std::string> covered;
        /// When each came up first.
        std::map<std::string, float> cameAt;
    };

    /// Until the test stops it by clearing `driver->afterEachFrame`.
    void Listen(Heard& heard) {
        heard = {};
        // The hook keeps a reference, so it must be cleared before the Heard it fills goes out of
        // scope.
        driver->afterEachFrame = [&heard] {
            for (const TextBubble* bubble : bubbles()) {
                const std::string& text = bubble->message->text;
                if (std::ranges::count(heard.lines, text) == 0) {
                    heard.lines.push_back(text);
                    heard.cameAt[text] = Time::real();
                }
                // Sums the frames in which a bubble exists, so the time includes its coming and
                // going and is longer than the duration in the script.
                heard.shown[text] += Time::delta();
                if (Desktop::main()->hasModalWindowActive()) heard.covered.push_back(text);
            }
        };
    }

    /// Plays the script and wins its board after a wait, listening from the start. Returns the moment of the win.
    float WinWhileListening(std::string_view script, float firstMoveAfter, Heard& heard) {
        Enter(script);
        // Enter returns as the script's clock starts, so no line can come up before the listener
        // is in place.
        Listen(heard);
        Do(fmt::format("wait {}; moves UUU", firstMoveAfter));
        EXPECT_TRUE(game().won());
        return Time::real();
    }
};

TEST_F(NarrationTest, LinesPlayInOrderAtTheirMomentsAndForTheirDurations) {
    // In a heading such as "@2,1" the first number is the moment and the second the duration.
    // "raw:" gives the text itself, while BLOCK_CAT is looked up and appears as "Cat". The entry
    // at 1 is written after the one at 2 and so waits for it. This level has no cat, so "Nobody"
    // gets no bubble.
    Enter("@0,1\nraw:  First\n@2,1\nother: BLOCK_CAT\n@1,-1\ncat: raw:Nobody\nraw:Behind\n+3\nraw:Blink");
    Do("wait 0.9");
    EXPECT_TRUE(Shows("First"));
    Do("wait 0.9");
    EXPECT_THAT(bubbles(), testing::IsEmpty());

    Do("wait 0.7");
    EXPECT_TRUE(Shows("Cat") && Shows("Behind"));
    ASSERT_EQ(bubbles().size(), 2u);
    EXPECT_EQ(speakerOf(*bubbles()[0]).kind, PlayerKind::Girl);

    // By now about 4.6 seconds have passed, and "Cat" has had its one second, so one bubble is
    // left.
    Do("wait 2.1");
    EXPECT_EQ(bubbles().size(), 1u);
    EXPECT_TRUE(game().scriptActive());
    Do("tap Backgrounds; wait 0.5");
    EXPECT_FALSE(game().scriptActive());
}

TEST_F(NarrationTest, ATapHurriesTheLinesAndAPauseHoldsThem) {
    Enter("@1,5\nraw:Slow\n+6,2\nraw:Next");
    // The tap at 1.5 sends "Slow" away long before its 5 seconds are over, and "Next" is up by 3
    // seconds and not at 1 + 6 = 7.
    Do("wait 1.5; tap Backgrounds; wait 1.5");
    EXPECT_TRUE(Shows("Next") && !Shows("Slow"));

    // The pause is longer than the 2 seconds of "Next", which would be gone if its time had run
    // on.
    Do("key back; wait 5; tap ResumeButton; wait 0.6");
    EXPECT_TRUE(Shows("Next"));
}

TEST_F(NarrationTest, SwipeLinesPlayOneAMoveAndEndWithTheLevel) {
    // Each line under a swipe heading waits for one move. A duration of -1 sets no end, so "One"
    // stands until the overriding "Two" takes its place.
    Enter("@swipe,-1\nraw:One\n+swipe,-1\ngirl: [override] raw:Two\n[]\nraw:Never");
    Do("wait 2; moves U; wait 1");
    EXPECT_TRUE(Shows("One") && !Shows("Two"));
    Do("moves U; wait 1");
    EXPECT_TRUE(Shows("Two") && !Shows("One"));
    Win("U");
    // The winning move has used up the empty line, so this swipe would bring "Never" if the win
    // had not dropped it.
    GameEvents::Send(GameEvents::EventType::Swipe);
    EXPECT_THAT(bubbles(), testing::IsEmpty());
    Do("wait 1");
    EXPECT_FALSE(game().scriptActive()) << "the lines left over are dropped, so the idle animations come back";
}

// Whenever the win comes, the timed lines are said over the won board, each for its time, and only then does the won
// box cover it; the swipe lines still waiting are dropped.
TEST_F(NarrationTest, LinesThatAWinCutsIntoAreSaidBeforeTheWonBox) {
    struct Case {
        float firstMoveAfter;
        bool tapsEachBubble;
    };
    // The timed lines are due at 1, 3.2 and 5.4 seconds. The three moves of the win take "Moved"
    // and the two empty lines, so "Never" has no move left.
    constexpr std::string_view kScript =
        "@1,2\nraw:One\n+2.2,2\nraw:Two\n+2.2,2\nraw:Three\n@swipe,1\nraw:Moved\n"
        "[]\n[]\nraw:Never";
    // The waits put the first move before "One" (0 and 0.5), within it (1.5), as "Two" falls due
    // (3.2), within "Two" (4.5) and within "Three" (5.7).
    for (const auto& [firstMoveAfter, tapsEachBubble] :
         {Case{0, false}, Case{0.5f, false}, Case{1.5f, false}, Case{3.2f, false}, Case{4.5f, false}, Case{5.7f, false},
          Case{0, true}, Case{3.2f, true}}) {
        SCOPED_TRACE(
            fmt::format("first move after {} s{}", firstMoveAfter, tapsEachBubble ? ", tapping each bubble" : ""));
        Heard heard;
        const float won = WinWhileListening(kScript, firstMoveAfter, heard);
        ASSERT_TRUE(game().won());
        driver->RunUntil("the won box", [&] {
            // The condition is asked again and again while frames run. A bubble with no life left
            // is already leaving and gets no second tap. The visible background means that there
            // is a bubble for front() to return.
            if (tapsEachBubble && IsVisible("Backgrounds") && bubbles().front()->lifeLeft() > 0) Do("tap Backgrounds");
            return IsOpen("GameWonBoxEx");
        });
        driver->afterEachFrame = nullptr;

        // The place of "Moved" depends on when the first move comes, so the order is left open.
        EXPECT_THAT(heard.lines, testing::UnorderedElementsAre("One", "Two", "Three", "Moved"));
        if (!tapsEachBubble) {
            for (const char* line : {"One", "Two", "Three"}) EXPECT_NEAR(heard.shown[line], 2.4f, 0.1f) << line;
        }
        EXPECT_THAT(heard.covered, testing::IsEmpty());
        // Even with a win before the first line, three lines of about 2.4 seconds need some 7.2
        // seconds. Taps cut that to 2.
        EXPECT_LE(Time::real() - won, tapsEachBubble ? 2 : 7.5f);
        EXPECT_FALSE(game().scriptActive());
    }
}

// Over the won board there is nothing but the lines to wait for, and no bubble to tap while none is up: the next line
// comes as soon as the bubbles before it have gone, so that a late line, one without words or a silent story never
// keeps the won box away, while each line still stands its time.
TEST_F(NarrationTest, AWinLeavesNoSilenceBeforeTheWonBox) {
    struct Case {
        std::string_view script;
        std::vector<std::string_view> said;
    };
    const Case cases[] = {
        {.script = "@1,2\nraw:One\n@40,2\nraw:Late", .said = {"One", "Late"}},
        {.script = "@1,2\nraw:One\n@40\n[showgui]", .said = {"One"}},
        {.script = "@0.5,1\nraw:Soon\n@30\n[]\n@31,2\nraw:After\n+25,-1\nraw:Last", .said = {"Soon", "After", "Last"}},
        {.script = "@50\nboy: [setanim 03.idle_jump]", .said = {}},
    };
    for (const auto& [script, said] : cases) {
        // For a line from 1 to 3 seconds, these put the first move before it, early in it and near
        // its end.
        for (const float firstMoveAfter : {0.0f, 1.2f, 2.5f}) {
            SCOPED_TRACE(fmt::format("{:?}, first move after {} s", script, firstMoveAfter));
            Heard heard;
            const float won = WinWhileListening(script, firstMoveAfter, heard);
            ASSERT_TRUE(game().won());
            Do("until GameWonBoxEx");
            driver->afterEachFrame = nullptr;

            EXPECT_THAT(heard.lines, testing::ElementsAreArray(said));
            for (const auto& [line, seconds] : heard.shown) EXPECT_GE(seconds, 0.8f) << line;
            EXPECT_THAT(heard.covered, testing::IsEmpty());
            // Allows one second for the board and 2.4 for each line: 5.8 seconds for "One" and
            // "Late", although "Late" is written for second 40, and one second for a script that
            // says nothing.
            EXPECT_LE(Time::real() - won, 1 + 2.4f * static_cast<float>(said.size()));
        }
    }
}

// However quickly the moves come, the swipe lines wait for the timed line written before them, and a line that ends
// the others lets each stand long enough to be read first. Those that the last moves bring are said over the won board.
TEST_F(NarrationTest, SwipeLinesWaitTheirTurnHoweverQuicklyTheMovesCome) {
    struct Case {
        float firstMoveAfter;
        float moveEvery;
    };
    // Seven lines wait for swipes, three of them empty. Moves 2, 3, 5 and 7 bring "Second",
    // "Third", "Fourth" and "Fifth", so the last one comes with the winning move.
    constexpr std::string_view kScript =
        "@1,6\nraw:First\n@swipe,3\n[]\n[override] raw:Second\ngirl: [override] raw:Third\n[]\n"
        "[override] raw:Fourth\n[]\n[override] raw:Fifth";
    // "First" is due from 1 to 7 seconds. The moves begin before it, during it (1.6) or after it
    // (8), and follow each other at once or at a set pace.
    for (const auto& [firstMoveAfter, moveEvery] : {Case{0, 0}, Case{0, 0.4f}, Case{0, 0.9f}, Case{0.8f, 0},
                                                    Case{1.6f, 0}, Case{1.6f, 0.5f}, Case{8, 0}, Case{8, 1.2f}}) {
        SCOPED_TRACE(fmt::format("first move after {} s, then one every {} s", firstMoveAfter, moveEvery));
        Enter(kScript);
        Heard heard;
        Listen(heard);
        Do(fmt::format("wait {}", firstMoveAfter));
        // The first four moves go up and down and cancel out, which uses up swipe lines without
        // nearing the goal. The last three win.
        for (const char move : std::string_view("UDUDUUU")) {
            const float pressed = Time::real();
            Do(fmt::format("moves {}", move));
            // The move itself has taken time, so just the rest of the interval is waited for. The
            // lower bound of 0 covers moves that took longer than the interval.
            driver->RunSeconds(std::max(pressed + moveEvery - Time::real(), 0.0f));
        }
        ASSERT_TRUE(game().won());
        Do("until GameWonBoxEx");
        driver->afterEachFrame = nullptr;

        EXPECT_THAT(heard.lines, testing::ElementsAre("First", "Second", "Third", "Fourth", "Fifth"));
        for (const auto& [line, seconds] : heard.shown) EXPECT_GE(seconds, 0.8f) << line;
        EXPECT_THAT(heard.covered, testing::IsEmpty());
    }
}

// The rate prompt comes as the next level is asked for, before the first lines of its story.
TEST_F(NarrationTest, ABoxOverTheBoardHoldsTheLines) {
    SetScriptedLevel(1, 4, "@1,2\nraw:Look! The swing is moving!");
    Preferences::SetInt(NormalPlayScreen::kDisplayRateThisAppOnNextLevel, 1);
    Do("level 1 3");
    Win();
    // The line is due from 1 to 3 seconds. If its clock ran behind the prompt, it would be on
    // screen or gone within these 4 seconds, and the check after the prompt would fail.
    Do("tap NextButton; until RateThisApp; wait 4");
    EXPECT_THAT(bubbles(), testing::IsEmpty());
    Do("tap RateLaterButton; wait 1.5");
    EXPECT_TRUE(Shows("Look! The swing is moving!"));
}

// The rate prompt that a win asks for comes between the levels, and the next one begins, board and story together, once
// it has closed: however soon the first move comes, the first line comes before the line that the move brings, and
// stands its time.
TEST_F(NarrationTest, TheRatePromptHoldsTheNextLevelWithItsStory) {
    constexpr std::string_view kFirst = "Look! The swing is moving!";
    constexpr std::string_view kMoved = "It's the wind, Ivo.";
    SetScriptedLevel(1, 4, fmt::format("@0.5,2\nraw:{}\n@swipe,2\nraw:{}", kFirst, kMoved));
    for (const float moveAfter : {0.0f, 0.25f, 0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(fmt::format("first move {} s after the prompt", moveAfter));
        Preferences::SetInt(NormalPlayScreen::kDisplayRateThisAppOnNextLevel, 1);
        // Answering Later stores the present moment and holds the prompt back for a week. Setting
        // the moment back to 0 lets it come again in each pass.
        Preferences::SetString(GameSession::kRateThisAppLast, "0");
        Do("level 1 3");
        Win();
        Do("tap NextButton; until RateThisApp; wait 4");
        EXPECT_THAT(bubbles(), testing::IsEmpty());

        Heard heard;
        // Listening starts while the prompt is still open, so a line that came up with its closing
        // would be heard too.
        Listen(heard);
        Do(fmt::format("tap RateLaterButton; wait {}", moveAfter));
        AwaitLevel(*driver);
        Do("moves U; wait 2.5");
        driver->afterEachFrame = nullptr;
        ASSERT_THAT(heard.lines, testing::ElementsAre(kFirst, kMoved));
        // A move at 0 seconds comes before the first line is due at 0.5. Its own line must still
        // come second, and with a gap.
        EXPECT_GE(heard.cameAt[std::string(kMoved)] - heard.cameAt[std::string(kFirst)], 0.2f);
        EXPECT_GE(heard.shown[std::string(kFirst)], 2);
    }
}

TEST_F(NarrationTest, ABubbleFollowsItsSpeakerAndStaysOnTheScreen) {
    // One text is long and has spaces, the other has none to break at, and both must fit their
    // bubbles. The boy starts at the left edge in the second row from the top, where a bubble
    // centred over him could leave the screen.
    Enter(
        "@1,-1\nraw:Ты не спорь, она обязательно вернётся домой сегодня вечером\n"
        "girl: raw:おばあちゃんは今夜きっと帰ってくるから、ブランコのところで待っていようよ",
        "board:\n . . . . . . .\n B . . G . . .\n" + ReplaceAll(std::string(8, '.'), ".", " . . . . . . .\n"));
    // The second pass checks the same rules after the speakers have moved, so a bubble that stayed
    // behind would miss its speaker.
    for (const char* commands : {"wait 2", "moves URRR"}) {
        Do(commands);
        ASSERT_EQ(bubbles().size(), 2u);
        const Desktop& desktop = *Desktop::main();
        for (const TextBubble* bubble : bubbles()) {
            const Rect body = desktop.GetAbsoluteRect(UiRect::Of(*bubble->backgrounds[0]));
            const Vec2 speaker = desktop.WorldToDesktop(*game().gameCamera, speakerOf(*bubble).position());
            EXPECT_TRUE(Rect::Between(Vec2(0), desktop.size()).Contains(body.min())) << commands;
            EXPECT_TRUE(Rect::Between(Vec2(0), desktop.size()).Contains(body.max())) << commands;
            // The body may shift sideways to stay on the screen, but the arrow must still point at
            // the speaker.
            EXPECT_NEAR(desktop.GetAbsoluteRect(*bubble->arrowRectangle).x, speaker.x, 4);
            EXPECT_TRUE(body.x < speaker.x && speaker.x < body.max().x);
            EXPECT_FALSE(bubble->message->layout().overflows);
        }
    }
}

// A row of obstacles just over the boy, or just under him: his words stand on the side that leaves them in sight.
TEST_F(NarrationTest, ABubbleHangsBelowItsSpeakerOnlyWhenThatHidesFewerPieces) {
    const std::string open = " . . . . . . .\n";
    const std::string row = " . O O O O . .\n";
    const std::string speakers = " . B . . . G .\n";
    // The first row of a board text is the farthest up. In the first board the obstacles stand
    // above the boy, so his bubble hangs below him. In the second they stand beneath him, and the
    // bubble stays above.
    for (const auto& [board, below] : {std::pair(open + row + speakers + open + open, true),
                                       std::pair(open + open + speakers + row + open, false)}) {
        Enter("@1,-1\nraw:What did she sing to us?", "board:\n" + open + board);
        Do("wait 2");
        ASSERT_EQ(bubbles().size(), 1u);
        const TextBubble& bubble = *bubbles()[0];
        EXPECT_EQ(bubble.hangsBelow(), below);

        const Desktop& desktop = *Desktop::main();
        const Rect body = desktop.GetAbsoluteRect(UiRect::Of(*bubble.backgrounds[0]));
        const Vec2 speaker = desktop.WorldToDesktop(*game().gameCamera, speakerOf(bubble).position());
        // Desktop y grows upwards, so a bubble over the speaker has the larger y.
        EXPECT_EQ(body.y > speaker.y, !below);
        int obstacles = 0;
        for (const Block* block : game().blocks.GetBlocksOfType<Block>()) {
            if (block->blockType != BlockType::Default) continue;
            EXPECT_FALSE(body.Contains(desktop.WorldToDesktop(*game().gameCamera, block->position())));
            ++obstacles;
        }
        // Makes sure that the loop has really checked the four obstacles and has not passed for
        // want of any.
        EXPECT_EQ(obstacles, 4);
    }
}

TEST_F(NarrationTest, CommandsMoveAndAnimateTheSpeaker) {
    // "stage x" names no number, yet the moveright after it must still run. The cat's commands
    // have no one to act on and must do no harm.
    Enter(
        "@start\n[moveup]\n@1\n[moveup]\n+1\n[stage x, moveright]\n+1\n[movedown]\n+1\n[moveleft]\n"
        "girl: [setanim 18.idle_tearing_right loop]\ncat: [moveup, setanim idle_tail]");
    const Vec3 start = game().players[0]->position();
    Do("wait 0.6");
    // The checks fall at about 1.6, 2.6, 3.6 and 4.6 seconds, each 0.6 seconds after a move. One
    // cell is 10 units, and the moves up, right, down and left end where they began.
    for (const Vec3 expected : {Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 0), Vec3(0)}) {
        Do("wait 1");
        EXPECT_EQ(game().players[0]->position(), start + expected);
    }
    // The underscores of the command stand for spaces in the animation's name.
    EXPECT_EQ(game().players[1]->currentAnimationName(), "18.idle tearing right");
}

TEST_F(NarrationTest, CommandsGateTheInputAndFadeTheHud) {
    Enter(
        "@start\n[hidegui fast, cutscene start] raw:Unsaid\n@2\n[cutscene over, showgui, enableinput 0]\n"
        "@4\n[enableinput, allowmove left+up]\n@6\n[hidegui]\n@8\n[showgui fast]");
    EXPECT_FALSE(IsVisible("PauseButton"));
    // This move falls into the cutscene and must not count. By the checks after it, the commands
    // at 2 seconds have ended the cutscene but still keep the input off.
    Do("wait 1; moves U; wait 2");
    EXPECT_TRUE(IsVisible("PauseButton"));
    EXPECT_FALSE(game().cutsceneMode() || game().isInputAllowed);

    Do("wait 1.2; moves UU");
    // One of the two moves goes through: allowmove permits a single step and then holds the input
    // again. Had all three Ups since the start counted, the row would be 3.
    EXPECT_EQ(row(), 1);
    Do("wait 2.5");
    EXPECT_FALSE(IsVisible("PauseButton"));
    Do("wait 1.5");
    EXPECT_TRUE(IsVisible("PauseButton"));
}

TEST_F(NarrationTest, SpotlightsHoldTheInputAndClearThemselves) {
    Enter("@1\n[spotlights on instant]\n@2\n[spotlights off]\n@4\n[spotlights]");
    Do("wait 1.1");
    EXPECT_EQ(mask().maskAlpha, 1);
    EXPECT_EQ(mask().Count(), 3) << "the darkness and two lights";
    EXPECT_TRUE(game().cutsceneMode() && IsVisible("TableRenderMask"));

    Do("wait 1");
    // At about 2.1 seconds the cutscene has ended at once, but the mask is still fading and keeps
    // its lights until the fade is over.
    EXPECT_FALSE(game().cutsceneMode() || mask().IsEmpty());
    Do("wait 1");
    EXPECT_TRUE(mask().IsEmpty());
    EXPECT_EQ(game().players[0]->lightSpot->Get<SpriteRenderer>()->color.a, 0);

    Do("wait 1");
    // Without "instant" the darkness comes gradually, so just after 4 seconds it is partly there.
    EXPECT_TRUE(mask().maskAlpha > 0 && mask().maskAlpha < 0.9f);
    mask().HighlightPlayer(*game().players[1]);
    EXPECT_EQ(mask().Count(), 2) << "lighting her again puts his light out";
}

TEST_F(NarrationTest, TheMaskCanLightCellsToo) {
    Enter("");
    const Vec3 cells[] = {{5, 0, 5}, {25, 0, 5}};
    // A mask without lights counts as containing any place asked for here. Once cells are lit, the
    // dark cell between them no longer counts.
    EXPECT_TRUE(mask().Contains({15, 0, 5}));
    mask().HighlightBlocks(cells, true);
    Vec3 found;
    EXPECT_TRUE(mask().Contains(cells[0]) && !mask().Contains({15, 0, 5}));
    // Cells are 10 wide and known by their centres, so the point (21, 0, 9) belongs to the cell
    // around (25, 0, 5).
    EXPECT_TRUE(mask().GetHighlightAtPos({21, 0, 9}, found) && Same(found, cells[1]));
    // An empty list of blocks puts the lights out, and the mask empties after the fade. The typed
    // span chooses the overload for blocks over the one for positions.
    mask().HighlightBlocks(std::span<Block* const>());
    Do("wait 1");
    EXPECT_TRUE(mask().IsEmpty());
}

// The two upper rows belong to stage 0 and the bottom row to stage 1. The players have a starting
// place on each stage: B and G in the middle row, B1 and G1 at the bottom.
constexpr std::string_view kTwoStages = "board:\n * *\n B G\n B1 G1\nstages:\n . .\n . .\n 1 1\n";

TEST_F(NarrationTest, APrologueBeginsOnItsOwnStageAndGrowsTheBoard) {
    Enter(
        "@start\n[stage 1, hidestage 0]\n@1\n[centercamera]\n@2\n[showstage 0, stage 0, centercamera gently]\n"
        "@3\n[moveup]\ngirl: [moveup]\n@4\n[hidestage 1]",
        kTwoStages);
    Do("wait 1.5");
    // The bottom row has its centre at z = 5. The cells of the middle row, at z = 15, belong to
    // the hidden stage and have no ground yet.
    EXPECT_EQ(cameraPosition().z, 5);
    EXPECT_EQ(game().blocks.GroundAt({5, 0, 15}), nullptr);

    Do("wait 0.6");
    // At about 2.1 seconds the camera is gliding from 5 towards 20, the middle of the two upper
    // rows at 15 and 25, and the ground is still growing to full size.
    EXPECT_TRUE(cameraPosition().z > 5 && cameraPosition().z < 20);
    EXPECT_LT(game().blocks.GroundAt({5, 0, 15})->entity().localScale().x, 1);
    Do("wait 2.5");
    EXPECT_EQ(game().blocks.GroundAt({5, 0, 5}), nullptr);
    // The script has moved both players from the bottom row to the middle one, so a single move up
    // reaches the goals.
    Win("U");
}

TEST_F(NarrationTest, WithNarrationOffAScriptDrainsWithoutDoingAnything) {
    // The setting has to be in the resources before the new driver launches the game, or the old
    // value would still be in use.
    resources.Add("Configs/config", R"({"Narration": false})");
    driver.reset();
    driver.emplace(LaunchOptions());
    Enter("@start\n[cutscene start, stage 1]\n@1,9\n[cutscene end] raw:Hush", kTwoStages);
    EXPECT_TRUE(game().scriptActive() && game().isInputAllowed);
    EXPECT_EQ(game().players.at(1)->entity().name, "PlayerGirl");
    Do("wait 1.5");
    // "Hush" is written for 9 seconds from second 1, so an inactive script at 1.5 shows that lines
    // pass without taking their time. The single winning move then shows that the players were
    // left on their places in the middle row.
    EXPECT_FALSE(game().scriptActive());
    Win("U");
}

TEST_F(NarrationTest, AnAreaStartsTheScriptForWhoeverEntersIt) {
    Enter("@0,0.5\nother: raw:Hello", fmt::format("{}tutorial: at=2,1 narration=N\n", kStroll));
    // The wait is longer than the half second of the line, so a script begun with the level would
    // be over. "Other" is then whoever did not enter the area, here the boy.
    Do("wait 2; moves U");
    ASSERT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(speakerOf(*bubbles()[0]).kind, PlayerKind::Boy);
    // Entering a second time must not start the script again.
    Do("moves D; wait 1; moves U");
    EXPECT_THAT(bubbles(), testing::IsEmpty());
}

TEST_F(NarrationTest, AScriptOutsideTheResourcesIsNone) {
    // The path leads through ".." to a text that does exist, so it is refused for its form and not
    // for a missing target.
    SetLevel(1, 3, fmt::format("{}narration: script=Scripts/../Texts/texts_en_US\n", kStroll));
    Do("level 1 3");
    EXPECT_FALSE(game().scriptActive());
}

TEST_F(NarrationTest, ARetryOrLeavingInMidScriptLeavesNothingBehind) {
    const char* script = "@start\n[stage 1, hidestage 0, hidegui]\n@0,-1\n[spotlights, allowmove up] raw:Wait";
    Enter(script, kTwoStages);
    Do("wait 2");
    // The retry must undo the hidden stage, the hidden HUD and the lights. It doesn't replay the
    // script either: "Wait" has no end and would still be standing after 2 seconds.
    screen().RetryLevel(0);
    Do("wait 2");
    EXPECT_TRUE(bubbles().empty() && mask().IsEmpty() && IsVisible("PauseButton"));
    Win("U");

    Enter(script, kTwoStages);
    // Leaves for another level while the script is running, and wins there to show that neither
    // its bubble nor its hold on the input came along.
    Do("wait 2; level 1 4");
    EXPECT_THAT(bubbles(), testing::IsEmpty());
    Win();
}

TEST_F(NarrationTest, TheNextLevelGetsTheHudBackFromAScriptThatWasCutShort) {
    // The command that would bring the HUD back is due at 60 seconds and is never reached, so the
    // next level has to show it by itself.
    Enter("@start\n[hidegui fast]\n@60\n[showgui]");
    Do("wait 2");
    Win();
    Do("tap NextButton; wait 3");
    EXPECT_TRUE(IsVisible("PauseButton"));
}

}  // namespace
}  // namespace marivole

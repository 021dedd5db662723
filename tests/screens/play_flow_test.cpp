/*
 * Plays levels through strings of driver commands, then checks what is left: open windows, shown
 * texts, the boy's row, stars, tries and solutions. Unless a test replaces a level, it runs on the
 * fixture's board, so a row of 1 after a closing `moves U` proves that the board takes input and
 * that the boy had been back at his start. Driver commands count levels from 1, while the
 * session's indices count from 0. Many waits are chosen to end just before or just after a timed
 * event, so changing one can empty a check of its meaning.
 */
#include <algorithm>

#include "board/blocks/spawner.h"
#include "drive/state.h"
#include "host/files/json.h"
#include "host/files/preferences.h"
#include "host/files/resources.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/scene/scene.h"
#include "levels/level_compiler.h"
#include "scenery/landscape/landscape_composer.h"
#include "screens/play/star_rating_display.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "story/overlays/table_mask.h"
#include "support/hand_made_level.h"
#include "support/play_fixture.h"

namespace marivole {
namespace {

using PlayFlow = PlayTest;

// Takes the level as the driver counts it, from 1, and looks only into the first chapter.
int TriesOf(int level) {
    return GameSession::chapters[0].tries[level - 1];
}

TEST_F(PlayFlow, TheDriverDescribesALevelInPlay) {
    EXPECT_TRUE(Json::parse(DescribeState())["game"].is_null());
    // With no level open there is no board to move on, so the command throws instead of being
    // ignored.
    EXPECT_THROW(Do("moves U"), DriveError);
    Do("level 2 5; level 1 5; swipe up; wait 2");
    // The unknown letter refuses the command before its valid `U` is played: the count below is
    // still the one move of the swipe.
    EXPECT_THROW(Do("moves UX"), DriveError);

    const Json state = Json::parse(DescribeState());
    EXPECT_EQ(state["windows"], Json::array({"NormalPlayScreen"}));
    // One move made, out of the three of the level's solution.
    EXPECT_EQ(state["texts"], Json::array({"1/3"}));
    EXPECT_EQ(state["level"], 5);
    EXPECT_EQ(state["game"]["moves"], 1);
    // Cells are 10 wide and positions are their centres, with z growing upwards. The boy starts in
    // the bottom left cell at (5, 5), and one step up brings him to (5, 15).
    EXPECT_EQ(state["game"]["players"][0], Json::parse(R"({"kind": "Boy", "x": 5, "z": 15, "dead": false})"));
    EXPECT_THAT(state["game"]["blocks"],
                ::testing::Contains(
                    Json::parse(R"({"type": "Finish", "x": 25, "z": 35, "state": "State_On", "active": true})")));
}

// Each round wins the same level with another number of moves: 7 earn one star, 5 earn two and 3
// earn three. The last round wins in 7 again, which shows one star in the box but leaves the three
// on record.
TEST_F(PlayFlow, StarsFollowTheMovesAndNeverGoDown) {
    struct Case {
        const char* moves;
        int earned;
        // The best rating so far, which is what the session stores and adds to the total.
        int kept;
    };
    // Two finished levels bring the 6 stars that the totals below start from.
    FinishLevels(2);
    Do("level 1 3");
    for (const auto& [moves, earned, kept] :
         {Case{"UDUDUUU", 1, 1}, {"UDUUU", 2, 2}, {"UUU", 3, 3}, {"UDUDUUU", 1, 3}}) {
        Win(moves);
        EXPECT_EQ(Scene::Find<StarRatingDisplay>()->rating, earned) << moves;
        EXPECT_EQ(GameSession::GetStarsForCurrentLevel(), kept) << moves;
        EXPECT_EQ(GameSession::StarCount(), 6 + kept) << moves;
        EXPECT_TRUE(Shows("Level 3 complete") && Shows("5 moves") && Shows("3 moves"));
        // The arrow key and the tap beside the buttons must neither move the boy nor close the
        // box, or the retry button would not be there to tap.
        Do("key right; tap 0.02 0.5; tap RetryButton; wait 1");
        EXPECT_TRUE(Shows("0/3"));
    }
    Win();
    Do("tap NextButton; wait 1; swipe up; wait 1");
    EXPECT_EQ(game().levelPath, "Levels/c01l04");
    // Indices count from 0 here, so this is the fourth level, the one just entered.
    EXPECT_TRUE(GameSession::IsLevelUnlocked(0, 3));
    EXPECT_EQ(row(), 1);
}

TEST_F(PlayFlow, RetryAndSolutionsAreIgnoredOnceTheLevelIsWon) {
    Preferences::SetInt("SolutionIndicatorActive", 1);
    // Both taps fall between the winning move and the arrival of the box. A retry let through here
    // would throw the win away.
    Do("level 1 3; moves UDUDUUU; tap RetryButton; tap SolutionsIndicator; until GameWonBoxEx");
    EXPECT_EQ(GameSession::GetStarsForCurrentLevel(), 1);
    // The first use of the solutions box puts three in stock, so zero shows that the tap did not
    // lead there.
    EXPECT_EQ(GameSession::SolutionCount(), 0);
    Do("key back; until LevelSelectScreenFinal");
    EXPECT_EQ(GameSession::gameState, GameSession::GameState::Default);
    EXPECT_FALSE(TheGame::Instance);
}

// The level is still lost 1.5 seconds after the fall and has started again 0.7 seconds later,
// which places the automatic retry between the two.
TEST_F(PlayFlow, ALossRetriesByItselfAndExplainsOnlyTheFirstFall) {
    for (const bool isFirst : {true, false}) {
        Do("level 1 3; moves UL; wait 1.5");
        EXPECT_TRUE(game().ended());
        Do("wait 0.7");
        EXPECT_FALSE(game().ended());
        EXPECT_EQ(row(), 0);
        EXPECT_EQ(Shows(Locale::GetString("FALL_OFF_THE_BOARD")), isFirst);
        Do("wait 4");
    }
    // Opening the level and retrying it count as a try each, so two rounds of one opening and one
    // automatic retry make 4.
    EXPECT_EQ(TriesOf(3), 4);
}

// The tap comes once soon after the fall and once shortly before the automatic retry is due. The
// three seconds after the step up outlast that moment: a retry still pending would put the boy
// back on row 0.
TEST_F(PlayFlow, ARetryByHandCancelsTheAutomaticOne) {
    for (const char* wait : {"0.2", "1.4"}) {
        Do(fmt::format("level 1 3; moves L; wait {}; tap RetryButton; moves U; wait 3", wait));
        EXPECT_EQ(row(), 1) << wait;
    }
}

TEST_F(PlayFlow, AFallBehindThePauseBoxWaitsForItToClose) {
    // Four seconds are well past the usual automatic retry, yet the level stays lost while the box
    // is open, and the key pressed behind it does nothing.
    Do("level 1 3; key left; key back; wait 4; key up; wait 1");
    EXPECT_TRUE(game().ended());
    Do("tap ResumeButton; wait 2; moves U");
    EXPECT_EQ(row(), 1);
}

TEST_F(PlayFlow, ThePauseBoxHoldsTheLevelAndLeadsBackOrOut) {
    Do("level 2 2; tap PauseButton; until GamePausedBox; key up; wait 1");
    // Levels are numbered through both chapters: 13 of the first and 2 of the second make 15.
    EXPECT_TRUE(Shows("Level 15"));
    Do("key back; wait 1");
    EXPECT_FALSE(IsOpen("GamePausedBox"));
    Do("moves U");
    // One row, not two: the key pressed while the box was open was dropped, not saved for later.
    EXPECT_EQ(row(), 1);
    Do("key back; until GamePausedBox; tap ExitButton; until LevelSelectScreenFinal");
    EXPECT_FALSE(IsOpen("NormalPlayScreen"));
}

TEST_F(PlayFlow, TheBackKeyPutsAwayWhatCoversALevelAndGoesBackToIt) {
    Preferences::SetInt("SolutionIndicatorActive", 1);
    // Back must close the solutions box without also reaching the play screen, where the same key
    // opens the pause box.
    Do("level 1 5; tap SolutionsIndicator; until PresentFreeSolutions; key back; wait 1");
    EXPECT_FALSE(IsOpen("PresentFreeSolutions") || IsOpen("GamePausedBox"));
    EXPECT_FALSE(game().paused());

    // With twelve levels finished, the win below completes the chapter, and the next button leads
    // to the titles.
    FinishLevels(kLevelsPerChapter - 1);
    Do("level 1 13");
    Win();
    Do("tap NextButton; until ChapterTitles; wait 1; key back; wait 1.5");
    EXPECT_FALSE(IsOpen("ChapterTitles") || IsOpen("GamePausedBox")) << "the titles would stay for six seconds";
    Do("wait 2; moves U");
    EXPECT_EQ(row(), 1);
}

TEST_F(PlayFlow, TheFirstLevelsAreGuidedOnlyWhenTheyHaveASolution) {
    Do("level 1 2; moves ULR; tap RetryButton; moves RUU");
    // Every step of the solution goes up, so the guided level drops the left and right moves,
    // before the retry and after it.
    EXPECT_EQ(game().moveList, "UU");
    EXPECT_FALSE(IsVisible("SolutionHint"));

    // Cutting the source at the word leaves the bare board, a valid level with no solution to
    // guide by.
    SetLevel(1, 2, kStroll.substr(0, kStroll.find("solution")));
    Do("level 1 2; moves R");
    EXPECT_FALSE(game().solutionDisplayActive);
    // The step to the right is taken this time, and the counter stands alone, as there is no
    // solution length to set beside it.
    EXPECT_TRUE(Shows("1"));
}

TEST_F(PlayFlow, TheEndOfAChapterBringsItsPrizeOnceThenTitlesAndANewLandscape) {
    FinishLevels(kLevelsPerChapter - 1);
    Do("level 1 13");
    Win();
    EXPECT_TRUE(Shows("2x"));
    EXPECT_TRUE(GameSession::IsChapterUnlocked(1));
    Do("tap RetryButton; wait 1");
    Win();
    EXPECT_FALSE(Shows("2x"));
    // The prize of two is added at the first win, and the second win leaves the stock as it is.
    EXPECT_EQ(GameSession::SolutionCount(), 2);

    Do("tap NextButton; until ChapterTitles; wait 2");
    EXPECT_TRUE(Shows("Chapter II") && Shows("Anger"));
    EXPECT_TRUE(game().paused());
    // The old landscape stays behind the titles and is replaced once they are gone.
    EXPECT_EQ(Scene::Find<LandscapeComposer>()->entity().name, "Denial");
    Do("tap 0.5 0.5; wait 4; moves U");
    // The old composer has to go when the new one comes, otherwise `Find` might return either of
    // them.
    ASSERT_EQ(Scene::FindAll<LandscapeComposer>().size(), 1u);
    EXPECT_EQ(Scene::Find<LandscapeComposer>()->entity().name, "Anger");
    EXPECT_EQ(row(), 1);
}

TEST_F(PlayFlow, ThreeStarsLateInTheGameAskForARatingAndTheLastLevelLeadsToTheOutro) {
    // The 13 levels of the first chapter and 9 of the second, so the tenth is the next to play.
    FinishLevels(22);
    Do("level 2 10");
    Win();
    Do("tap NextButton; wait 1");
    EXPECT_FALSE(IsOpen("RateThisApp"));
    Win();
    Do("tap NextButton; until RateThisApp; key up; tap RateLaterButton; wait 1");
    // Index 11 is the twelfth level: it is loaded behind the prompt, and row 0 shows that the key
    // pressed meanwhile did not reach it.
    EXPECT_EQ(GameSession::currentPlaying, 11);
    EXPECT_EQ(row(), 0);
    Win();
    Do("tap NextButton; wait 1");
    Win();
    Do("tap NextButton; until OutroScreen");
    EXPECT_EQ(Preferences::GetInt("OutroScreenShown"), 1);
}

TEST_F(PlayFlow, TheChapterTitlesWaitForTheRatePrompt) {
    // Sets the prompt as due, so that it meets the chapter titles at the same change of level.
    Preferences::SetInt(NormalPlayScreen::kDisplayRateThisAppOnNextLevel, 1);
    Do("level 1 13");
    Win();
    Do("tap NextButton; until RateThisApp; wait 1");
    EXPECT_FALSE(IsOpen("ChapterTitles"));
    Do("tap RateLaterButton; until ChapterTitles");
}

// Covers three ways into a level: opening it, going on to it from a win, and retrying it after its
// file has gone.
TEST_F(PlayFlow, ALevelThatCannotBeReadLeadsToTheLevelScreenWithAMessage) {
    const auto expectRefusal = [this](int level, int tries) {
        Do("until ConfirmationBox");
        EXPECT_TRUE(Shows(Locale::GetString("LEVEL_UNREADABLE")));
        Do("tap ContinueButton; wait 1");
        EXPECT_TRUE(IsOpen("LevelSelectScreenFinal"));
        EXPECT_FALSE(IsOpen("NormalPlayScreen") || IsOpen("ChapterTitles") || IsOpen("ConfirmationBox"));
        EXPECT_EQ(TriesOf(level), tries);
        // Each refusal logs an error, and the fixture fails a test whose errors it was not told to
        // expect.
        ++expectedErrors;
    };
    resources.Hide("Levels/c01l01");
    Do("level 1 1");
    expectRefusal(1, 0);

    resources.Add("Levels/c01l04", "not a level");
    Do("level 1 3");
    Win();
    Do("tap NextButton");
    expectRefusal(4, 0);

    Do("level 1 5");
    // The level is already in play when its file is hidden, so the refusal below shows that a
    // retry reads the file again.
    resources.Hide("Levels/c01l05");
    Do("tap RetryButton");
    // The one try is the opening; the refused retry adds none.
    expectRefusal(5, 1);
    EXPECT_EQ(GameSession::StarCount(), 3);
}

TEST_F(PlayFlow, ALevelThatWouldLoseAPieceOfItsCastDoesNotOpenAndRecordsNothing) {
    // Without the girl the boy, who starts on a finish, would win at once.
    const Bytes whole = levels::CompileLevel(levels::ParseLevelSource("board:\n  .  G  *\n  B* .  .\nsolution: UR"));
    // Returns a copy of the valid file in which one template name is misspelt. The name must occur
    // in the file, as the search result is used without a check for a miss.
    const auto damaged = [&whole](std::string_view templateName) {
        Bytes file = whole;
        // Names are stored as a length byte followed by their letters. Searching with that byte
        // keeps a short name from matching inside a longer one.
        Bytes stored{static_cast<std::uint8_t>(templateName.size())};
        stored.insert(stored.end(), templateName.begin(), templateName.end());
        // Flips the case of the last letter, so `SpawnGirl` becomes `SpawnGirL`. The length stays
        // the same, and everything after the name can still be read.
        std::ranges::search(file, stored).back() ^= 0x20;
        return file;
    };
    const auto compiled = [](std::string_view board) { return levels::CompileLevel(levels::ParseLevelSource(board)); };
    const std::vector<std::pair<std::string_view, Bytes>> cases{
        {"its girl's spawn misnamed", damaged("SpawnGirl")},
        {"its finish misnamed", damaged("Finish")},
        {"its boy's spawn misnamed", damaged("SpawnBoy")},
        // Whole files that the reader takes, as a board of a test may be, but that no level of the game can be.
        {"no girl", compiled("board:\n  .  .  *\n  B  .  *\n")},
        {"no boy", compiled("board:\n  G  .  *\n  .  .  *\n")},
        {"no child", compiled("board:\n  .  .  *\n  .  .  *\n")},
        // A child of a later stage comes out only at a script's call, so the level would begin without it.
        {"its girl in a later stage", compiled("board:\n  .  G  *\n  B  .  *\nstages:\n  .  1  .\n  .  .  .")},
        {"its boy in a later stage", compiled("board:\n  .  G  *\n  B  .  *\nstages:\n  .  .  .\n  2  .  .")},
        {"both in a later stage", compiled("board:\n  .  G  *\n  B  .  *\nstages:\n  .  1  .\n  1  .  .")},
    };
    for (const auto& [damage, file] : cases) {
        SCOPED_TRACE(damage);
        resources.Add("Levels/c01l01", file);

        Do("level 1 1; until ConfirmationBox");
        EXPECT_TRUE(Shows(Locale::GetString("LEVEL_UNREADABLE")));
        Do("tap ContinueButton; wait 1");
        EXPECT_TRUE(IsOpen("LevelSelectScreenFinal"));
        EXPECT_FALSE(IsOpen("NormalPlayScreen") || IsOpen("GameWonBoxEx"));
        EXPECT_EQ(TriesOf(1), 0);
        EXPECT_EQ(GameSession::StarCount(), 0);
        // Index 1 is the second level, which would be open if the damaged level had been won
        // unseen.
        EXPECT_FALSE(GameSession::IsLevelUnlocked(0, 1));
        ++expectedErrors;
    }

    // A file of the first version puts its blocks beside the table, not under it: the refusal takes them too.
    resources.Add("Levels/c01l01",
                  HandMadeFile{.version = 1, .records = {{BlockType::Spawn, "", "Spawner", 5}}}.bytes());
    Do("level 1 1; until ConfirmationBox");
    EXPECT_TRUE(Shows(Locale::GetString("LEVEL_UNREADABLE")));
    EXPECT_TRUE(Scene::FindAll<Spawner>().empty());
    Do("tap ContinueButton; wait 1");
    ++expectedErrors;

    // Two spawn cells of one child bring out a boy and a girl, as ever.
    for (const std::string_view twins :
         {"board:\n  B  .  *\n  B  .  *\nsolution: RR", "board:\n  G  .  *\n  G  .  *\nsolution: RR"}) {
        SCOPED_TRACE(twins);
        SetLevel(1, 1, twins);
        // Each child starts in the first column with a finish in the third, so two steps right
        // bring both home.
        Do("level 1 1; moves RR");
        EXPECT_TRUE(game().won());
    }
}

TEST_F(PlayFlow, ARestartUndoesWhatAScriptDidToTheStage) {
    // A step left loses this board, so the script brings about its own loss, and with it the
    // automatic restart that the test needs.
    SetScriptedLevel(1, 3, "@2,1\n[spotlights on, hidegui, stage 1]\n@4,1\n[moveleft]");
    Do("level 1 3; wait 1.5; tap RetryButton");
    EXPECT_TRUE(game().cutsceneMode()) << "a retry by hand is refused under the spotlights";

    Do("wait 7");
    EXPECT_FALSE(game().cutsceneMode());
    EXPECT_TRUE(screen().spotlightMask()->IsEmpty());
    // The pause button can be tapped again although the script had hidden the controls.
    Do("moves U; tap PauseButton; until GamePausedBox");
    EXPECT_EQ(row(), 1);
}

TEST_F(PlayFlow, TheChapterOutroTakesThePlaceOfThePlayScreen) {
    Do("level 1 3");
    screen().DoChapterOutro();
    Do("until ChapterOutro");
    EXPECT_FALSE(IsOpen("NormalPlayScreen"));
}

TEST_F(PlayFlow, ClosingTheLostBoxWithOneRetriesAtOnceAndWithAnythingElseLeavesTheLevel) {
    Do("level 1 3; moves U");
    // The handler is called directly, without a box. An answer of 0 leaves the boy where he is,
    // and 1 puts him and the move count back to the start.
    screen().OnGameLostClosed(screen(), 0);
    Do("wait 1");
    EXPECT_EQ(row(), 1);
    screen().OnGameLostClosed(screen(), 1);
    Do("wait 1");
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(game().moves, 0);
}

TEST_F(PlayFlow, ADelayedBoxComesUpModalAfterItsDelayAndPausesTheGame) {
    Do("level 1 3");
    WindowA& box = *WindowA::Create("UI/GamePausedBox");
    screen().Run(screen()._ShowWindowModalDelayed(&box, 0.5f));
    Do("wait 0.4");
    // 0.4 seconds is short of the delay of 0.5, and the next wait takes it to 0.6.
    EXPECT_FALSE(box.isModal || game().paused());
    Do("wait 0.2");
    EXPECT_TRUE(box.isModal && game().paused());

    WindowA& gone = *WindowA::Create("UI/GamePausedBox");
    // Lifts the pause that the first box brought, so that the last check speaks of the second box
    // alone.
    game().setPaused(false);
    screen().Run(screen()._ShowWindowModalDelayed(&gone, 0.5f));
    // The box goes while its delay is still running, so the routine must notice that before it
    // shows the box and pauses the game.
    gone.entity().Destroy();
    Do("wait 1");
    EXPECT_FALSE(game().paused()) << "with no box to resume it";
}

TEST_F(PlayFlow, TheTouchIsReadWhileAFingerOrTheMouseButtonIsDown) {
    Do("level 1 3");
    EXPECT_FALSE(NormalPlayScreen::touchDown());
    // With nothing down the position reads as zero, so it has a meaning only while `touchDown` is
    // true.
    EXPECT_EQ(NormalPlayScreen::touchPos(), Vec2(0));
    Finger(PointerPhase::Down, 0.1f, 0.1f);
    EXPECT_TRUE(NormalPlayScreen::touchDown());
    EXPECT_EQ(NormalPlayScreen::touchPos(), Screen::size() / 2.0f);
    Finger(PointerPhase::Up, 0, 0.1f);
    EXPECT_FALSE(NormalPlayScreen::touchDown());
    EXPECT_EQ(NormalPlayScreen::touchPos(), Vec2(0));

    Input::Post(MouseInput{PointerPhase::Down, {30, 40}});
    // Posted input takes effect when frames run, hence the short wait before each reading.
    Do("wait 0.1");
    EXPECT_EQ(NormalPlayScreen::touchPos(), Vec2(30, 40));
    Input::Post(MouseInput{PointerPhase::Up, {30, 40}});
    Do("wait 0.1");
    EXPECT_FALSE(NormalPlayScreen::touchDown());
}

TEST_F(PlayFlow, TheChromaKeyPutsTheBoardOnMagentaWithoutItsLandscape) {
    // Read before the overlay replaces the file, so that the second round starts from the plain
    // text and not from the first round's result.
    const std::string tunables = Resources::LoadText("Configs/config").value();
    for (const bool chroma : {false, true}) {
        std::string config = tunables;
        // The new entry goes right behind the opening brace, with a comma to part it from the
        // entries that follow.
        config.insert(config.find('{') + 1, fmt::format("\"ChromaEnabled\": {},", chroma ? 1 : 0));
        resources.Add("Configs/config", config);
        // The game is started again in each round so that it comes up with the changed
        // configuration.
        LaunchGame();
        Do("level 1 3; wait 0.5");
        EXPECT_EQ(Scene::Find<LandscapeComposer>() == nullptr, chroma);
        EXPECT_EQ(game().gameCamera->backgroundColor == Color(1, 0, 1, 1), chroma);
    }
}

}  // namespace
}  // namespace marivole

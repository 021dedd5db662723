/*
 * Plays one long session from the first launch to the end credits and a reset, with the game's own
 * screens, pointer and keys. The constructor swaps in a short chapter list before launching, and
 * the helper methods each carry the game from one known screen to another. They share the running
 * game and its saved progress, so they work only in the order in which the test calls them.
 */
#include "drive/playing.h"
#include "host/canvas/canvas.h"
#include "host/core/log.h"
#include "levels/level_compiler.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "support/game_fixture.h"
#include "support/temporary_folder.h"

namespace marivole {
namespace {

/// The game played by pointer and keys alone: its real first chapter, and then a last one of two levels. The steps
/// follow on from each other, and whatever is tapped or awaited in vain ends the test.
class Journey : public GameTest {
protected:
    /// The level that teaches undo, where going right and left is always safe.
    static constexpr int kUndoLevel = 5;

    // Sets up 25 levels and then 2, borrowing the boards of two first-chapter levels for the
    // second chapter. All resources have to be in place before LaunchGame, because the game starts
    // from them.
    Journey() {
        const std::vector chapters{levels::ChapterIngredients(25), levels::ChapterIngredients(2)};
        resources.Add("Levels/chapters", levels::WriteChapterList(chapters));
        resources.Add("Levels/c02l01", Resources::LoadBytes("Levels/c01l03").value());
        resources.Add("Levels/c02l02", Resources::LoadBytes("Levels/c01l04").value());
        LaunchGame(folder.path());
    }
    ~Journey() override {
        EXPECT_EQ(Log::errorCount(), 0);
        // The driver belongs to the base class and would otherwise outlive the folder, which is
        // destroyed right after this body. Ending the game here means its folder still exists
        // while it shuts down.
        driver.reset();
    }

    void AwaitBoard() { AwaitLevel(*driver); }

    // Plays the level's stored solution and stops at the won box, leaving the choice of button to
    // the caller.
    void Solve() {
        AwaitBoard();
        // The loop runs over its own copy, so it doesn't depend on what the moves do to the game's
        // list. A step indexes the letters: 1 is U, 2 is D, 3 is L and 4 is R.
        for (const auto step : std::vector(game().solution)) MakeMoves(*driver, std::string(1, "-UDLR"[step]));
        Do("until GameWonBoxEx; wait 3");
    }

    // The level counts from 0 and is left unsolved on the board. SolveUpTo(1) from the first level
    // solves one level, and none if the second is already being played.
    void SolveUpTo(int level) {
        while (GameSession::currentPlaying < level) {
            Solve();
            Do("tap NextButton; wait 0.5");
        }
        AwaitBoard();
    }

    void LeaveForLevelScreen() {
        Do("key back; until GamePausedBox; tap ExitButton; until LevelSelectScreenFinal; wait 1");
    }

    void SkipToTheMenu() {
        Do("until VelmorLogoScreen; tap 0.5 0.5; until LogoScreen; tap 0.5 0.5; until MainMenuScreen");
        Do("tap 0.5 0.5; tap 0.5 0.5; wait 5");
    }

    void LoseRetryAndPause() {
        Do("moves D");
        EXPECT_TRUE(game().ended());
        // A swipe after the loss must not count, so the number of moves stays at 1 until the retry
        // clears it.
        Do("wait 3; swipe up; wait 1");
        EXPECT_EQ(game().moves, 1);
        Do("tap RetryButton; wait 2; tap PauseButton; until GamePausedBox; tap ResumeButton; wait 1");
        EXPECT_EQ(game().moves, 0);
    }

    void UndoByKnobButtonAndHold() {
        Do("moves RLRL; wait 2");
        // Turning by 135 degrees takes back three of the four moves, 45 degrees for each.
        TurnKnob(135);
        EXPECT_EQ(game().moves, 1);
        // Seven more moves make 8 and one tap leaves 7. Holding the button then repeats the undo
        // twice, down to 5.
        Do("moves LRLRLRL; wait 1; tap UndoButton; wait 1");
        EXPECT_EQ(game().moves, 7);
        Do("hold UndoButton 1.3");
        EXPECT_EQ(game().moves, 5);
    }

    void UndoByHardPress() {
        Input::pressureSupported = true;
        Do(fmt::format("tap Level{}; until NormalPlayScreen", kUndoLevel));
        AwaitBoard();
        // Eight moves are made so that the press has something to take back; it undoes two.
        Do("moves RLRLRLRL; wait 1");
        Finger(PointerPhase::Down, 0.9f, 1.3f);
        Finger(PointerPhase::Up, 0, 0.5f);
        EXPECT_EQ(game().moves, 6);
    }

    void FollowASolution() {
        // The offer appears in its own time, so the test waits for the indicator before it taps.
        driver->RunUntil("the offer of a solution", [] { return IsVisible("SolutionsIndicator"); });
        Do("wait 2; tap SolutionsIndicator; until PresentFreeSolutions; tap UseSolutionsButton; wait 1");
        EXPECT_TRUE(IsVisible("SolutionHint"));
        EXPECT_EQ(GameSession::SolutionCount(), 2);
    }

    void FinishTheChapter() {
        // This leaves the 24th of 25 levels on the board. The rating box comes after that one, and
        // the solve after it finishes the chapter and earns the prize.
        SolveUpTo(23);
        Solve();
        Do("tap NextButton; until RateThisApp; tap RateLaterButton");
        Solve();
        EXPECT_TRUE(Shows(Locale::GetString("CHAPTER_PRIZE")));
    }

    void SignInAndReset() {
        Do("tap SettingsButton; until SettingsScreen; tap ButtonGoogleLogin; wait 5");
        Do("tap ButtonGoogleAchievements; until AchievementsBox; key back; wait 1");
        // The switch is moved by dragging it 80 pixels to the left, not by a tap.
        driver->Drag(CenterOf("MusicButton"), CenterOf("MusicButton") - Vec2(80, 0));
        EXPECT_FALSE(GameSession::GetSettingForMusic());
        Do("tap ResetProgressButton; until ConfirmationBox; tap OkButton; wait 2");
        EXPECT_EQ(GameSession::StarCount(), 0);
    }

    TemporaryFolder folder;
};

TEST_F(Journey, LeadsFromAFirstLaunchThroughEverythingAndBackToTheMenu) {
    SkipToTheMenu();
    Do("tap QuotesButton; until QuotesScreen; tap NextButton; wait 1");
    EXPECT_THAT(Canvas::VisibleTexts(), testing::Contains(testing::HasSubstr(Locale::GetString("QUOTE_2"))));
    Do("tap BackButton; until MainMenuScreen; wait 4; tap PlayButton; until ChapterTitles");

    AwaitBoard();
    LeaveForLevelScreen();
    Do("tap Level0; until IntroScreen; until NormalPlayScreen");
    SolveUpTo(kUndoLevel);
    LoseRetryAndPause();
    UndoByKnobButtonAndHold();
    LeaveForLevelScreen();
    UndoByHardPress();
    FollowASolution();

    FinishTheChapter();
    Do("tap NextButton; until ChapterTitles");
    AwaitBoard();
    LeaveForLevelScreen();
    Do("wait 2");
    // Two levels with three stars each make 6.
    EXPECT_TRUE(Shows("0/6")) << "the level screen has moved on to the second chapter";

    Do("tap Level0; until NormalPlayScreen");
    // One level is solved to reach the second, and the Solve below finishes the chapter and with
    // it the game.
    SolveUpTo(1);
    Solve();
    Do("tap NextButton; until OutroScreen");
    driver->RunUntil("the end card", [] { return Shows(Locale::GetString("THE_END")); });
    driver->RunUntil("the last credits", [] { return Shows(Locale::GetString("CREDITS_THANKS")); });
    Do("until MainMenuScreen");
    SignInAndReset();
    Do("key back; until MainMenuScreen");
}

}  // namespace
}  // namespace marivole

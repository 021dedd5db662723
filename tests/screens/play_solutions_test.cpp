/*
 * Checks when the solutions button is offered, what using a solution costs, and how the arrow then
 * leads through the level. Most tests unlock the button by preference, open the box and use one
 * solution, which restarts the level under guidance. From then on a move that differs from the
 * arrow is dropped, so `moveList` shows which steps were let through.
 */
#include "host/files/preferences.h"
#include "screens/play/solution_hint.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "support/host_test.h"
#include "support/play_fixture.h"

namespace marivole {
namespace {

class PlaySolutions : public PlayTest {
protected:
    // The solution turns a corner, so the arrow has to change from right to up after the first
    // step.
    PlaySolutions() { SetLevel(1, 5, "board:\n . * . *\n . . . .\n B . G .\nsolution: RUU\n"); }

    static void Unlock() { Preferences::SetInt("SolutionIndicatorActive", 1); }
    void OpenBox() { Do("tap SolutionsIndicator; until PresentFreeSolutions"); }
    void UseOne() {
        OpenBox();
        Do("tap UseSolutionsButton; wait 1");
    }
    /// On the screen, once it has turned.
    Vec3 arrow() {
        Do("wait 0.5");
        // The unturned image points down, so turning that vector gives the direction the player
        // sees.
        return screen().solutionHint->arrowImage->entity().localRotation() * kDown;
    }
};

TEST_F(PlaySolutions, TheButtonComesToAPlayerWhoSeemsStuck) {
    const auto offers = [this](std::string_view commands) {
        // Takes the button away again, so that each call shows whether its own commands bring it
        // back.
        Preferences::SetInt("SolutionIndicatorActive", 0);
        Do(commands);
        return IsVisible("SolutionsIndicator");
    };
    EXPECT_FALSE(offers("level 1 4; wait 40"));
    EXPECT_FALSE(offers("level 1 6; wait 18; moves U; wait 9"));
    // Goes on in the same level. 22 seconds without a move are enough further down, but here, with
    // a move after 18, 27 are not and 31 are.
    EXPECT_TRUE(offers("wait 4"));
    EXPECT_FALSE(offers("level 1 6; tap RetryButton; tap RetryButton; wait 3"));
    // The third retry of the same level, after the two of the line above.
    EXPECT_TRUE(offers("tap RetryButton; wait 3"));
    EXPECT_TRUE(offers("level 1 6; wait 22"));
    EXPECT_TRUE(Shows(Locale::GetString("SOLUTIONS_TIP")));
}

TEST_F(PlaySolutions, OneIsPaidForOnceAndLeadsToTheEnd) {
    Unlock();
    Do("level 1 5; moves U");
    UseOne();
    EXPECT_EQ(GameSession::SolutionCount(), 2);
    // The step made before is gone: a solution starts from the opening position.
    EXPECT_EQ(row(), 0);
    EXPECT_FALSE(IsVisible("TopBar"));
    EXPECT_TRUE(Near(arrow(), kRight));
    // Only the right step agrees with the arrow, so the other two are dropped.
    Do("moves ULR");
    EXPECT_TRUE(Near(arrow(), kUp));
    Win("UU");
    EXPECT_EQ(game().moveList, "RUU");

    GameSession::SetSolutionCount(0);
    Do("tap RetryButton; wait 1");
    EXPECT_FALSE(IsVisible("SolutionHint"));
    // This level's solution is already paid for, so it opens again with an empty stock.
    UseOne();
    EXPECT_TRUE(IsVisible("SolutionHint"));
    EXPECT_EQ(GameSession::SolutionCount(), 0);

    Do("level 1 6");
    OpenBox();
    EXPECT_FALSE(IsVisible("UseSolutionsButton"));
    Do("tap DisabledUseSolutionsButton; key back; wait 1; moves R");
    EXPECT_EQ(game().moveList, "R");
}

TEST_F(PlaySolutions, TheArrowPassesOverAStepOfNoMove) {
    Unlock();
    Do("level 1 5");
    // Here 0 is no move, 4 is right and 1 is up. The arrow skips the first 0 to show right, and
    // after that step skips the second 0 to show up.
    game().solution = {0, 4, 0, 1, 1};
    UseOne();
    EXPECT_TRUE(Near(arrow(), kRight));
    Do("moves R");
    EXPECT_TRUE(Near(arrow(), kUp));
}

TEST_F(PlaySolutions, TheSolutionFollowsARetryAndAnUndo) {
    Unlock();
    Preferences::SetInt("UndoButtonActive", 1);
    Do("level 1 5");
    UseOne();
    Do("moves RU; tap RetryButton");
    EXPECT_TRUE(Near(arrow(), kRight));
    Do("moves R");
    screen().DoUndoAction();
    EXPECT_TRUE(Near(arrow(), kRight));
    Win("RUU");

    Do("level 1 2; moves UU; tap UndoButton; moves URL");
    // `!2` marks the second move as taken back. The guided level then accepts the step up and
    // drops the right and left.
    EXPECT_EQ(game().moveList, "UU!2U");
}

TEST_F(PlaySolutions, ALevelWithoutOneCostsNothing) {
    Unlock();
    SetLevel(1, 5, kStroll.substr(0, kStroll.find("solution")));
    Do("level 1 5");
    UseOne();
    EXPECT_TRUE(Shows(Locale::GetString("NO_SOLUTION")));
    Do("key right; wait 1; moves U");
    EXPECT_EQ(game().moveList, "U");
    // The stock keeps its full three, as there was nothing to pay for.
    EXPECT_EQ(GameSession::SolutionCount(), 3);
}

}  // namespace
}  // namespace marivole

/*
 * Checks the ways of taking moves back: the undo button tapped or held, a hard press, the
 * tutorial's knob and the steps bar, along with some neighbouring controls of the play screen. The
 * tests compare three views of one state: `moves` is the current count, `row()` is where the boy
 * really stands, and `moveList` keeps the full record, in which `!n` marks move n as undone. An
 * undo that changed one without the others would show up as a mismatch.
 */
#include "board/blocks/moving_platform.h"
#include "host/animation/animator.h"
#include "host/files/preferences.h"
#include "host/input/input.h"
#include "host/scene/scene.h"
#include "session/locale.h"
#include "story/tutorials/tutorial_block.h"
#include "support/play_fixture.h"
#include "ui/controls/knob_control.h"
#include "ui/controls/slider_bar.h"

namespace marivole {
namespace {

class PlayUndo : public PlayTest {
protected:
    // Grants the button at once, for tests that are not about earning it.
    static void Unlock() { Preferences::SetInt("UndoButtonActive", 1); }
};

TEST_F(PlayUndo, IsEarnedByTakingLongerThanTheSolutionFromTheFourthLevelOn) {
    // Four moves exceed the solution's three, but the third level is too early for the button.
    Do("level 1 3; moves UDUD");
    EXPECT_FALSE(IsVisible("UndoButton"));
    // Three moves only equal the solution, so it takes the fourth one below to earn the button.
    Do("level 1 4; moves UDU");
    EXPECT_FALSE(IsVisible("UndoButton"));
    Do("moves U; wait 1");
    EXPECT_TRUE(Shows(Locale::GetString("UNDO_BUTTON_TIP")));

    Do("tap UndoButton; tap UndoButton; wait 1");
    // The taps take back move 4 and then move 3. What remains is `UD`, which leaves the boy on row
    // 0 with two moves counted.
    EXPECT_EQ(game().moveList, "UDUU!4!3");
    EXPECT_EQ(row(), 0);
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_FALSE(Shows(Locale::GetString("UNDO_BUTTON_TIP")));
}

TEST_F(PlayUndo, AHoldRepeatsAndStopsAtTheStart) {
    Unlock();
    Do("level 1 4; moves UDUDUU; hold UndoButton 1.3");
    EXPECT_EQ(game().moves, 4);
    Do("hold UndoButton 0.7");
    EXPECT_EQ(game().moves, 2);
    // Three seconds could take back more than the two moves left. The count stops at zero, the
    // extra tap does nothing, and the next step counts as the first.
    Do("hold UndoButton 3; tap UndoButton; moves U");
    EXPECT_EQ(game().moves, 1);
    EXPECT_EQ(row(), 1);
}

TEST_F(PlayUndo, AHoldEndsWithTheButtonHiddenUnderTheFinger) {
    Unlock();
    Do("level 1 4; moves UDUDUU");
    // The position is taken while the button is visible, since both the press and the release are
    // posted there.
    const Vec2 button = CenterOf("UndoButton");
    Input::Post(MouseInput{PointerPhase::Down, button});
    driver->RunSeconds(0.2f);
    EXPECT_TRUE(game().isHeld);
    // Hidden in mid-press, the button does not get the release in the usual way, so the hold has
    // to end by other means.
    screen().undoButton->setVisible(false);
    Input::Post(MouseInput{PointerPhase::Up, button});
    driver->RunSeconds(2);
    EXPECT_FALSE(game().isHeld) << "the board is still held for a finger that has gone";
    EXPECT_EQ(game().moves, 6) << "a press let go unseen is no tap";
    Do("moves U");
    EXPECT_EQ(game().moves, 7);
}

TEST_F(PlayUndo, ATapWaitsForTheCharactersAndDoesNothingAfterTheEnd) {
    Unlock();
    Do("level 1 4; moves U; key up; tap UndoButton");
    // The second step is still under way, so the tap has not taken anything back yet.
    EXPECT_EQ(game().moves, 2);
    Do("key right; wait 1");
    // The undo ran as soon as the step was over, and the key pressed after it was kept and played
    // in its turn.
    EXPECT_EQ(game().moveList, "UU!2R");
    EXPECT_EQ(row(), 1);

    // The first step left brings the boy back to the edge column and the second drops him: two
    // moves standing plus these two make 4, and the tap after the fall changes nothing.
    Do("moves LL; tap UndoButton");
    EXPECT_EQ(game().moves, 4);
    Do("wait 2; moves UDUUU; tap UndoButton; wait 0.2");
    EXPECT_TRUE(game().won());
    EXPECT_EQ(game().moves, 5);
}

TEST_F(PlayUndo, ItsReleaseLiftsNoLockOfAScriptAndStartsNoPlatformThatIsOff) {
    Unlock();
    // The script locks the input at the first swipe. The undo still works, but letting go of the
    // button must not unlock the board, or the key press would bring the boy to row 1.
    SetScriptedLevel(1, 4, "@swipe,1\n[enableinput 0]");
    Do("level 1 4; moves U; tap UndoButton; key up; wait 1");
    EXPECT_EQ(row(), 0);

    // The platform's switch starts in the off state, so the end of an undo has no motion to
    // resume.
    SetLevel(1, 5, "board:\n * . * ~R ~\n . . . T ~\n B . G ~ ~\nR: facing=right range=1\nT: targets=R state=off\n");
    Do("level 1 5; moves U");
    const Vec3 berth = game().blocks.GetBlockOfType<MovingPlatform2>()->position();
    Do("tap UndoButton; wait 0.4");
    EXPECT_EQ(game().blocks.GetBlockOfType<MovingPlatform2>()->position(), berth);
}

TEST_F(PlayUndo, KeepsTheTrueCountAfterAnOpeningCutscene) {
    Unlock();
    SetScriptedLevel(1, 4, "@start\n[cutscene start]\n@1,1\n[cutscene end]");
    Do("level 1 4; moves UUD; tap UndoButton");
    EXPECT_EQ(game().moves, 2);
    EXPECT_EQ(row(), 2);
    Do("hold UndoButton 2");
    // What is left of the moves goes straight up, so count and row must agree wherever the hold
    // stops. A cutscene counted as a move would set them apart.
    EXPECT_EQ(game().moves, row());
}

TEST_F(PlayUndo, AHardPressStandsInForTheButtonWhereTheScreenFeelsPressure) {
    Input::pressureSupported = true;
    // A light touch, a firm press and a light touch again, then the release: the undo has to start
    // and stop with the pressure, while the finger stays down.
    const auto pressHard = [this] {
        Finger(PointerPhase::Down, 0.2f, 0.8f);
        Finger(PointerPhase::Move, 0.9f, 1.3f);
        Finger(PointerPhase::Move, 0.2f, 0.8f);
        Finger(PointerPhase::Up, 0, 0.1f);
    };
    Do("level 1 4; moves UDU");
    pressHard();
    EXPECT_EQ(game().moves, 3) << "it has not been earned yet";
    Do("moves U");
    pressHard();
    // The firm part lasts long enough to take back two of the four moves.
    EXPECT_EQ(game().moves, 2);
    EXPECT_FALSE(IsVisible("UndoButton"));
    Do("moves U");
    // Two undone moves left the boy on row 0, and lifting the finger must neither count as a swipe
    // nor leave the board held.
    EXPECT_EQ(row(), 1);
}

TEST_F(PlayUndo, TheKnobOfTheTutorialScrubsThroughTheMoves) {
    SetLevel(1, 6, fmt::format("{}tutorial: at=B text=\"cmd:tutorial_undo\"\n", kStroll));
    Do("level 1 6; moves UDU");
    EXPECT_FALSE(IsVisible("KnobControl"));
    Do("moves U; wait 1");
    // 135 degrees take back three of the four moves, which is 45 degrees for each.
    TurnKnob(135);
    EXPECT_EQ(game().moves, 1);
    EXPECT_EQ(row(), 1);
    // Turning back by 270 degrees goes beyond the three moves that were undone, so it stops at the
    // latest state.
    TurnKnob(-270);
    EXPECT_EQ(game().moves, 4);
    EXPECT_EQ(row(), 2);

    Win("U");
    // These moves brought the knob before. The win has completed the tutorial, so now it stays
    // away.
    Do("tap RetryButton; wait 1; moves UDUU");
    EXPECT_FALSE(IsVisible("KnobControl"));
}

TEST_F(PlayUndo, WinningALevelThatCarriesATutorialWordMarksThatTutorialDone) {
    const std::pair<std::string_view, std::string_view> words[] = {{"tutorial_undo", "UndoTutorialCompleted"},
                                                                   {"tutorial_moves", "MovesTutorialCompleted"}};
    for (const auto& [word, flag] : words) {
        SetLevel(1, 6, fmt::format("{}tutorial: at=B text=\"cmd:{}\"\n", kStroll, word));
        // The wait covers the fall and the automatic retry, so that the win below starts from a
        // fresh board.
        Do("level 1 6; moves L; wait 3");
        EXPECT_EQ(Preferences::GetInt(flag), 0) << word << " after a fall";
        Win();
        EXPECT_EQ(Preferences::GetInt(flag), 1) << word;
    }
}

TEST_F(PlayUndo, TheBoardRestsWhileTheStepsBarIsHeldAMessageComesOnTopAndThePlayRestsWhileTheScreenIsAway) {
    SetLevel(1, 4, "board:\n  G . . *\n  B % . *\nsolution: RRR");
    Do("level 1 4");
    // The second cell of the bottom row: cells are 10 wide, so its centre is at x 15 and z 5.
    const Block& trap = *game().blocks.ItemAt({15, 0, 5});
    SliderBar& bar = *screen().gameplayStepsBar;
    bar.OnStartDragging();
    EXPECT_FALSE(trap.behaviourActive);
    bar.OnEndDragging();
    EXPECT_TRUE(trap.behaviourActive);

    screen().ShowTopMessage("Mind the thorns", 0.5f);
    Do("wait 0.3");
    EXPECT_FALSE(Shows("Mind the thorns"));
    Do("wait 0.6");
    EXPECT_TRUE(Shows("Mind the thorns"));

    screen().Minimize();
    EXPECT_TRUE(game().paused());
    screen().Restore();
    EXPECT_FALSE(game().paused());
}

TEST_F(PlayUndo, TheStepsBarShowsTheStateAtItsValueButNoLaterThanTheLatest) {
    Do("level 1 4; moves UDUDUU");
    SliderBar& bar = *screen().gameplayStepsBar;
    bar.setVisible(true);
    // The bar's whole length stands for eleven moves here, so 2/11 is the state after the second
    // move.
    constexpr float kRefMoves = 11;
    // Stands in for a drag, as the screen follows the bar's value only while this is set.
    bar.valueChangedByInput = true;
    bar.value = 2 / kRefMoves;
    Do("wait 0.1");
    EXPECT_EQ(game().moves, 2);
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(game().moveList, "UDUDUU") << "the bar leaves no mark";

    // The far end would be move 11, but six were made, so the bar is drawn back to 6/11 and the
    // board shows move 6.
    bar.value = 1;
    Do("wait 0.1");
    EXPECT_NEAR(bar.value, 6 / kRefMoves, 1e-4f);
    EXPECT_EQ(game().moves, 6);
    EXPECT_EQ(row(), 2);

    bar.valueChangedByInput = false;
    bar.value = 0;
    Do("wait 0.1");
    EXPECT_EQ(game().moves, 6) << "only a drag rewinds";
}

TEST_F(PlayUndo, TheKnobOfAMovesTutorialAnimatesUnderAMessageAndStartsAgainWhenItGoes) {
    SetLevel(1, 4, fmt::format("{}tutorial: at=3,0\n", kStroll));
    Do("level 1 4");
    // The test adds its own animator to the knob and raises the tutorial flag by hand, so no
    // tutorial has to be played through.
    Entity& knob = screen().knobControl->entity();
    auto& animator = knob.Add<Animator>();
    screen().isShowingMovesTutorial = true;
    Do("wait 0.1");
    EXPECT_EQ(animator.speed, 0);

    TutorialBlock::ShowMessage("BLOCK_CAT", nullptr);
    Do("wait 1");
    ASSERT_TRUE(TutorialBlock::ThereAreTutorialMessages());
    EXPECT_EQ(animator.speed, 1);
    // Switched off by hand, so that finding the knob active at the end proves it was started
    // again.
    knob.setActive(false);
    Scene::Find<TutorialBlock>()->HideTutorial();
    Do("wait 1");
    EXPECT_EQ(animator.speed, 0);
    EXPECT_TRUE(knob.active()) << "started again";
}

TEST_F(PlayUndo, LeavingAReplayStartsTheLevelAgainAndIsIgnoredOtherwise) {
    Do("level 1 4; moves U");
    Widget& exit = *screen().exitReplayButton;
    // The handler is called directly, so the check does not depend on the button being on view.
    exit.OnClick(exit, Vec2(0));
    Do("wait 1");
    EXPECT_EQ(row(), 1) << "outside a replay";
    game().isReplaying = true;
    // Hidden first, so that its return can be put down to leaving the replay.
    screen().solutionsIndicator->setVisible(false);
    exit.OnClick(exit, Vec2(0));
    EXPECT_EQ(game().moves, 0) << "the level starts again";
    EXPECT_TRUE(screen().solutionsIndicator->visible());
}

}  // namespace
}  // namespace marivole

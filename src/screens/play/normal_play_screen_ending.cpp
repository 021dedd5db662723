/*
 * Carries a level from its last move to whatever follows it. OnGameEnded tidies the screen and
 * starts a routine that waits and then either rates a win or restarts after a loss, while a
 * finished replay only ends in a message. A win is written to the session before its box opens,
 * and the value the box closes with picks retry, next level or chapter select. The next level is
 * loaded into this same screen, so EnterLoadedLevel has to bring back the board, the HUD and the
 * mask itself.
 */
#include "host/files/preferences.h"
#include "rules/the_game.h"
#include "screens/play/boxes/game_won_box_ex.h"
#include "screens/play/normal_play_screen.h"
#include "screens/play/solution_hint.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "session/platform/achievement_manager.h"
#include "session/platform/player_prefs_cloud.h"
#include "story/tutorials/show_ui_tutorial.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/controls/knob_control.h"
#include "ui/controls/slider_bar.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kSecondsAfterWin = 0.5f;
constexpr float kSecondsAfterLoss = 1.3f;
constexpr int kFramesUntilNewBlur = 23;
constexpr int kLevelsBeforeRatePrompt = 23;

// The next level is unlocked even when the rating did not improve. Only the star updates are
// skipped then, so a worse replay cannot lower the stored best.
void AwardStars(int stars, int prevstars) {
    GameSession::SaveUserProgress();
    GameSession::SendLevelCompleteEvent(stars, prevstars);
    GameSession::UnlockNextLevel();
    if (stars <= prevstars) return;
    GameSession::SetStarsForCurrentLevel(stars);
    // Only the gain is added to the total: 3 stars after an earlier 1 adds 2, so replays never
    // count the same star twice.
    GameSession::SetStarCount(GameSession::StarCount() + stars - prevstars);
}

void UnlockChapters() {
    const bool endsFirstChapter = GameSession::currentChapter == 0 && GameSession::IsLastLevelInChapter();
    const auto isComplete = [](int index) {
        const Chapter* chapter = GameSession::FindChapter(index);
        return chapter && chapter->IsComplete();
    };
    // Chapter 1 opens from here only when the last level of chapter 0 is being played and all of
    // chapter 0 is complete. The return skips the loop below for that call.
    if (endsFirstChapter && GameSession::IsChapterLocked(1) && isComplete(0)) return GameSession::UnlockChapter(1);
    // Opens the chapter after each complete one and stops at the first that is incomplete. With
    // chapters 1 and 2 complete and 3 not, it unlocks 2 and 3. A chapter that is not found counts
    // as incomplete, which also ends the loop.
    for (int chapter = 1; isComplete(chapter); ++chapter) GameSession::UnlockChapter(chapter + 1);
}

void ReportAchievements() {
    const AchievementManager* manager = AchievementManager::Instance;
    if (!manager || !GameSession::IsChapterComplete()) return;
    manager->ReportChapter(GameSession::currentChapter);
    if (GameSession::IsGameComplete()) manager->UnlockAchievement(AchievementManager::AchievementID::FinishedGame);
}

}  // namespace

void NormalPlayScreen::OnGameEnded(bool hasWon) {
    // With _showsHintArrow off, UpdateHintDirection returns at once, so nothing can bring the
    // arrow back after it is hidden here. EnableHud(true) then undoes the EnableHud(false) of
    // UseSolution.
    game->solutionDisplayActive = _showsHintArrow = false;
    solutionHint->setVisible(false);
    EnableHud(true);
    solutionsIndicatorTooltip->Close();
    if (!game->isReplaying) {
        // The handle belongs to the routine for a win as well, although only a loss ends in a
        // retry.
        _pendingRetry = Run(_OnGameEnded(hasWon, hasWon ? kSecondsAfterWin : kSecondsAfterLoss));
        return;
    }
    // The message may be answered after this screen is gone, so the handler goes through a Ref and
    // checks it.
    DesktopUtils::ShowMessageBox("Replay complete.", [screen = Ref<PlayScreen>(this)] {
        if (screen) screen->RetryLevel(0);
    });
    if (replayMessage) replayMessage->Close(0);
}

void NormalPlayScreen::EnableHud(bool enable) {
    solutionsIndicator->setActive(enable);
    gameplayStepsBar->setActive(enable);
    knobControl->entity().Get<Widget>()->setActive(enable);
    topBar->setActive(enable);
    // Where undo is a hard press there is no button to switch. The hand and tooltip are then
    // hidden for either value of enable, and the return skips the button lines.
    if (!usesUndoButton()) return HideUndoForceTouchTutorial();
    undoButton->setActive(enable);
    undoButtonTooltip->Close();
}

Routine NormalPlayScreen::_OnGameEnded(bool hasWon, float delay) {
    co_await Seconds(delay);
    if (hasWon) {
        // The lines that the win cut into are said over the won board, before the box covers it.
        while (game && game->scriptActive()) co_await NextFrame();
        co_return RateLevel();
    }

    // A character can fall while a box opens. The retry would set the game going behind that box.
    while (!Desktop::main()->modalWindows().empty()) co_await NextFrame();
    GameSession::SendLevelEndEvent("Failed");
    RetryLevel(kRetryLevelDelay);
}

void NormalPlayScreen::RateLevel() {
    TableSlideOut();
    // Has to come before ShowWonBox, or it would close the new box along with the old ones.
    Desktop::main()->CloseAllModals();
    if (isUndoTutorialLevel()) setUndoTutorialCompleted(true);
    if (isMovesTutorialLevel()) setMovesTutorialCompleted(true);
    GameEvents::Send(GameEvents::EventType::LevelCompleted);
    RecordWin();
    ShowWonBox();
}

void NormalPlayScreen::RecordWin() {
    // Read before AwardStars stores the new rating. Zero stars stands for a level not won before.
    const int prevstars = GameSession::GetStarsForCurrentLevel();
    firstTimeFinishedLevel = prevstars == 0;
    AwardStars(starsEarned(), prevstars);
    UnlockChapters();
    ReportAchievements();
    // Comes last, after the stars, unlocked chapters and achievements have been updated.
    PlayerPrefsCloud::Save();
}

void NormalPlayScreen::ShowWonBox() {
    GameWonBoxEx& box = *Create<GameWonBoxEx>("UI/GameWonBoxEx");
    box.targetMoves = targetMoves();
    box.actualMoves = game->moves;
    box.OnWindowStartClosing.Subscribe(this, &NormalPlayScreen::OnGameWonClosed);
    box.ShowModal();
    framesToRefreshModalsBackground = kFramesUntilNewBlur;
}

int NormalPlayScreen::targetMoves() const {
    // The solution has one entry per move, so its length is the number of moves to match.
    return static_cast<int>(game->solution.size());
}

int NormalPlayScreen::starsEarned() const {
    return GameSession::GetStarRatingForMoves(targetMoves(), game->moves);
}

void NormalPlayScreen::OnGameWonClosed(WindowA& /*sender*/, int retValue) {
    switch (retValue) {
        case GameWonBoxEx::PressedRetry:
            RetryLevel(0);
            // RateLevel has slid the board out of view, so a retry from the box must slide it back
            // in.
            if (game) TableSlideIn(0);
            break;
        case GameWonBoxEx::PressedNext:
            // starsEarned reads the moves of the game just won, so it is asked before NextLevel
            // loads another. The prompt needs the top rating and more than 23 levels played, that
            // is 24 or more.
            if (starsEarned() == Chapter::kMaxStars && GameSession::GetTotalLevelsPlayed() > kLevelsBeforeRatePrompt) {
                Preferences::SetInt(kDisplayRateThisAppOnNextLevel, 1);
            }
            GameSession::IsGameComplete() && GameSession::IsLastLevel() ? BackToChapterSelect(false) : NextLevel();
            break;
        case GameWonBoxEx::PressedExit: BackToChapterSelect(false); break;
        default: break;
    }
}

void NormalPlayScreen::NextLevel() {
    // The flag is read and then cleared at once, so one request leads to one attempt at the
    // prompt.
    const bool asksForRating = Preferences::GetInt(kDisplayRateThisAppOnNextLevel) == 1;
    Preferences::SetInt(kDisplayRateThisAppOnNextLevel, 0);
    levelRetries = 0;
    // Windows still queued for the old level, such as its level number, would otherwise open over
    // the next one.
    Desktop::main()->windowsQueue.RemoveAll();
    GameSession::IncrementLevel();
    // Over the next level the prompt would hold its story while the board went on. Between the levels it interrupts
    // nothing, and the next one begins once it has closed.
    const auto enterNextLevel = [screen = Ref<NormalPlayScreen>(this)] {
        if (screen) screen->EnterNextLevel();
    };
    // The level must be entered once: by the callback if the prompt opens, or directly here if
    // none is wanted or TryToShowRateThisApp returns false.
    if (!asksForRating || !GameSession::TryToShowRateThisApp(enterNextLevel)) EnterNextLevel();
}

void NormalPlayScreen::EnterNextLevel() {
    if (LoadGame()) EnterLoadedLevel();
}

void NormalPlayScreen::EnterLoadedLevel() {
    // The last level may have been won before its script brought the HUD back.
    ShowUI(true, true);
    SendGameplayEnteredEvent(false);
    SendGameplayEnteredEvent(true);
    if (GameSession::currentPlaying > 0) {
        TableSlideIn(0);
        if (!game->cutsceneMode()) ShowLevelNumber(0);
    }
    ActivateMask();
    GameSession::SendLevelStartEvent("NextLevel");
    SetKnobControlVisibility();
    retryButton->setVisible(GameSession::IsRetryAvailable());
    RegisterGameEvents();
    FadeBoardSaturation(1);
    UpdateSolutionIndicator();
    GameEvents::ClearEvents();
}

void NormalPlayScreen::DoChapterOutro() {
    Close(0);
    Desktop::main()->ShowWindow(Create("UI/ChapterOutro"));
}

void NormalPlayScreen::OnGameLostClosed(WindowA& /*sender*/, int retValue) {
    if (retValue == 1) RetryLevel(0);
}

}  // namespace marivole

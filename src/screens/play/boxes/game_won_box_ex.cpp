/*
 * Runs the box at the end of a won level in timed steps. OnStart fills in the texts, hides the
 * stars and buttons, and settles the chapter prize at once; the stars then appear after 0.8
 * seconds and the buttons after 1.3. Both move counts must be in place before that, since the
 * texts and the rating come from them. A button or the back key leaves through Close with the
 * chosen value.
 */
#include "screens/play/boxes/game_won_box_ex.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/strings.h"
#include "host/files/preferences.h"
#include "screens/play/star_rating_display.h"
#include "session/game_config.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "story/tutorials/show_ui_tutorial.h"

namespace marivole {
namespace {

/// The indexes of the chapters whose prize has been given, each followed by a comma.
constexpr std::string_view kPrizeRecord = "FreeSolutionsForChapterComplete";
constexpr int kDefaultPrize = 2;

}  // namespace

void GameWonBoxEx::OnStart() {
    MessageBox::OnStart();
    BindButtons();
    titleText->text = Locale::GetString("LEVEL_X_COMPLETE", GameSession::GetCurrentLevelNumber());
    thirdStarText->text = Locale::GetString("MOVES_X", targetMoves);
    secondStarText->text = Locale::GetString("MOVES_X", GameSession::GetTargetMovesForTwoStars(targetMoves));

    starsWidget = &HiddenChild("Stars");
    starsWidget->entity().Get<StarRatingDisplay>()->SetRating(0, false);
    buttonsWidget = &HiddenChild("Buttons");
    buttonsWidget->setVisible(false);
    freeSolutionsBox->setActive(false);
    RunAfter(kShowStarsDelay, [this] { ShowStars(); });
    RunAfter(kShowButtonsDelay, [this] { ShowButtons(); });
    // This settles freeSolutions before ShowButtons reads it, 1.3 seconds on.
    GrantChapterPrize();
}

void GameWonBoxEx::BindButtons() {
    retryButton->setVisible(GameSession::IsRetryAvailable());
    exitButton->setVisible(GameSession::IsBackToMenuAvailable());
    retryButton->OnClick.Subscribe(this, [this] { Close(PressedRetry); });
    nextButton->OnTouchUp.Subscribe(this, [this] { Close(PressedNext); });
    exitButton->OnClick.Subscribe(this, [this] { Close(PressedExit); });
    // Once closing starts the buttons let go, so a second press cannot call Close again with
    // another value.
    OnWindowStartClosing.Subscribe(this, [this] {
        retryButton->OnClick.Unsubscribe(this);
        nextButton->OnTouchUp.Unsubscribe(this);
        exitButton->OnClick.Unsubscribe(this);
    });
}

Widget& GameWonBoxEx::HiddenChild(std::string_view name) const {
    auto& child = *entity().Find(name)->Get<Widget>();
    child.setActive(false);
    child.entity().GetOrAdd<UiGroup>().setAlpha(0);
    return child;
}

void GameWonBoxEx::ShowStars() const {
    starsWidget->setActive(true);
    const int stars = GameSession::GetStarRatingForMoves(targetMoves, actualMoves);
    starsWidget->entity().Get<StarRatingDisplay>()->SetRating(static_cast<float>(stars), true);
}

void GameWonBoxEx::ShowButtons() const {
    buttonsWidget->setVisible(true);
    buttonsWidget->setActive(true);
    freeSolutionsBox->setActive(freeSolutions);
}

void GameWonBoxEx::GrantChapterPrize() {
    const int prize = GameConfig::GetIntValue("ChapterFinishedSolutionsPrize", kDefaultPrize);
    freeSolutionsCountText->text = fmt::format("{}x", prize);
    const std::string record = Preferences::GetString(kPrizeRecord);
    const std::string chapter = std::to_string(GameSession::currentChapter);
    // Whole entries are compared, not substrings: with the record "10,2," chapter 2 is found and
    // gets nothing, while chapter 1 is not found and gets the prize if it is complete.
    freeSolutions = GameSession::IsChapterComplete() && std::ranges::count(Split(record, ','), chapter) == 0;
    if (!freeSolutions) return;

    // The chapter is recorded along with the grant, so winning one of its levels again pays
    // nothing.
    Preferences::SetString(kPrizeRecord, record + chapter + ",");
    GameSession::SetSolutionCount(GameSession::SolutionCount() + prize);
    GameSession::SaveUserProgress();
}

void GameWonBoxEx::OnUpdate() {
    MessageBox::OnUpdate();
    const bool isDown = TakesKeys() && GameSession::BackKeyPressed();
    // Acts only on the frame in which the key goes down: the old state is swapped for the new one,
    // and a key that is still held returns here.
    if (std::exchange(backKeyPressed, isDown) || !isDown) return;
    exitButton->visible() ? Close(PressedExit) : GameSession::AskQuitApplication(true);
}

void GameWonBoxEx::Close(int returnValue) {
    auto* tutorial = retryButton->entity().Get<ShowUITutorial>();
    // The tutorial on the retry button counts as read only if a retry was on offer.
    if (tutorial && GameSession::IsRetryAvailable()) tutorial->MarkAsRead();
    MessageBox::Close(returnValue);
}

}  // namespace marivole

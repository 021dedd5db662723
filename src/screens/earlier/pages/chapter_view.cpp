/*
 * Fills a page with a chapter's level buttons, taken from an object pool, and starts the level
 * that is pressed. A press loads the level into the session and closes the surrounding window;
 * gameplay opens only when that window reports that it has closed. `poolContext` holds the buttons
 * on loan, which go back before each refill and on closing. The owner has to set `chapterIndex`
 * and the button template before calling `Fill`.
 */
#include "screens/earlier/pages/chapter_view.h"

#include <utility>

#include <fmt/format.h>

#include "host/animation/tween.h"
#include "screens/earlier/chapter_summary.h"
#include "screens/level_select/chapter_button.h"
#include "screens/play/normal_play_screen.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "ui/text/roman_numerals.h"

namespace marivole {
namespace {

constexpr float kBonusStartScale = 0.1f;
constexpr float kBonusDelay = 1.25f;
constexpr float kBonusSeconds = 0.4f;

void GrowIn(Entity& button, int position) {
    // Set at once, so that the button is already small while it waits for its turn.
    button.setLocalScale(kBonusStartScale);
    Tween::Scale(button, Vec3(1), kBonusSeconds)
        .With(Ease::OutBack)
        .After(kBonusDelay + kBonusSeconds * static_cast<float>(position));
}

}  // namespace

void ChapterView::OnCreate() {
    Widget::OnCreate();
    // A page that is never scrolled to never starts, and still has buttons to return.
    if (auto* screen = entity().FindAbove<WindowA>())
        screen->OnWindowClosed.Subscribe(this, [this] { OnScreenClosed(); });
}

void ChapterView::OnStart() {
    Widget::OnStart();
    ChapterSummary::ShowPicture(pictures, chapterIndex);
    if (!titleText) return;
    const std::string key = fmt::format("CHAPTER_{}_TITLE", chapterIndex + 1);
    // A chapter without a title of its own is called by its number.
    titleText->text = Locale::StringExists(key)
                          ? Locale::GetString(key)
                          : Locale::GetString("CHAPTER_N", RomanNumerals::FromArabic(chapterIndex + 1));
}

void ChapterView::Fill() {
    // Before the container is emptied, or the pooled buttons would be destroyed along with its
    // children. This also makes it fine to fill a page repeatedly.
    ReturnButtons();
    buttonsContainer->DestroyChildren();
    poolContext = std::make_shared<ObjectPoolContext>();
    for (ChapterButton* button : ChapterButton::SpawnForChapter(*buttonToUse, chapterIndex)) {
        button->entity().SetParent(buttonsContainer, Keep::Local);
        button->entity().setLocalScale(1);
        // A locked button gets no handler, so pressing it starts nothing.
        if (!button->locked()) Listen(*button);
    }
    // Or it would also collect, and later take away, what others spawn.
    ObjectPool::SetContext(nullptr);
    if (unlockThisChapterButton) unlockThisChapterButton->setVisible(GameSession::IsChapterLocked(chapterIndex));
}

void ChapterView::Listen(ChapterButton& button) {
    // A bonus button can come through here more than once, and a second subscription would handle
    // each press twice.
    button.OnClick.Unsubscribe(this);
    button.OnClick.Subscribe(this, &ChapterView::OnLevelButtonPressed);
}

void ChapterView::ReturnButtons() {
    // The handlers go first, since a button back in the pool may be used elsewhere and must not
    // call this page.
    for (auto* button : buttonsContainer->FindAllBelow<ChapterButton>()) button->OnClick.Unsubscribe(this);
    // Taking the context out makes a second call harmless, as when the screen closes after an
    // earlier return.
    if (poolContext) std::exchange(poolContext, nullptr)->Cleanup();
}

void ChapterView::ShowBonusLevels(bool animated) {
    using enum ChapterButton::ButtonState;
    const Chapter* chapter = GameSession::FindChapter(chapterIndex);
    if (!chapter) return;
    for (auto* button : bonusLevelsContainer->FindAllBelow<ChapterButton>(Search::Everything)) {
        const int position = button->entity().siblingIndex();
        // Also guards `bonusStatus` below, which is read only for positions under the count.
        button->setVisible(position < chapter->bonusCount);
        if (!button->visible()) continue;
        // Bonus levels are numbered after the regular ones: with 20 of those, position 2 is level
        // index 22.
        button->levelIndex = chapter->levelCount + position;
        button->SetButtonState(chapter->bonusStatus[position] == 0 ? Unlocked : Played);
        Listen(*button);
        if (animated) GrowIn(button->entity(), position);
    }
}

void ChapterView::OnLevelButtonPressed(Widget& sender, Vec2 /*position*/) {
    // Stays set, so a second press during closing cannot load a different level.
    if (std::exchange(launchingGameplay, true)) return;
    GameSession::LoadLevel(sender.entity().Get<ChapterButton>()->levelIndex, chapterIndex);
    CloseAndLaunch();
}

void ChapterView::UnlockBonusLevels(bool success) {
    GameSession::UnlockBonusLevels(success);
    CloseAndLaunch();
}

void ChapterView::CloseAndLaunch() {
    // Raised before closing, because `OnScreenClosed` reads it to tell leaving for a level from
    // any other way out.
    launchGameOnChapterScreenClose = true;
    if (auto* screen = entity().FindAbove<WindowA>()) screen->Close(0);
}

void ChapterView::OnScreenClosed() {
    ReturnButtons();
    if (std::exchange(launchGameOnChapterScreenClose, false)) NormalPlayScreen::Show("ChapterScreen");
}

}  // namespace marivole

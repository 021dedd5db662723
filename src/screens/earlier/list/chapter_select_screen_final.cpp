/*
 * Builds a vertical list with one row per chapter, scrolls it to the chapter to play next and
 * leads from a tap to that chapter's levels. Starting reloads the chapters, fills the list and, if
 * a chapter has just opened, arranges a message for when the window has finished showing. Rows are
 * looked up by chapter index in `itemsRectTransforms`, so its order has to match the chapters'.
 * The frame update does the rest by polling: it hides rows out of view, starts the unlock fade
 * once the message is gone, and ends the pressed look.
 */
#include "screens/earlier/list/chapter_select_screen_final.h"

#include <utility>

#include <fmt/format.h>

#include "host/core/strings.h"
#include "host/input/input.h"
#include "host/scene/templates.h"
#include "screens/earlier/chapter_summary.h"
#include "screens/earlier/list/chapter_boxes.h"
#include "screens/earlier/list/chapter_list_items.h"
#include "screens/earlier/pages/level_select_screen.h"
#include "session/chapter_themes.h"
#include "session/game_config.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "ui/boxes/notice_boxes.h"
#include "ui/text/roman_numerals.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kUnlockDelay = 0.25f;
/// An item further down than this share of the view is scrolled to.
constexpr float kComfortablyInView = 0.75f;

// Chapters are indexed from 0 and named from I, so index 3 reads IV.
std::string TextAbout(std::string_view key, int chapter) {
    return Locale::GetString(key, RomanNumerals::FromArabic(chapter + 1));
}

}  // namespace

void ChapterSelectScreenFinal::Show(bool showUnlockMessage, int /*finishedChapterNumber*/) {
    if (auto* screen = Open<ChapterSelectScreenFinal>("UI/ChapterSelectScreenFinal")) {
        // Has to be set before `OnStart` runs, which is where the flag is read.
        screen->forceChapterUnlockMessage = showUnlockMessage;
    }
}

int ChapterSelectScreenFinal::GetChapterToPlay() {
    // Pairs compare by finished levels first and by stars only on a tie: (3, 7) comes before (3,
    // 9), and both before (4, 0). The chapter has to exist, as the result of the lookup is not
    // tested here.
    const auto standing = [](int index) {
        const Chapter& chapter = *GameSession::FindChapter(index);
        return std::pair(chapter.numLevelsFinished(), chapter.totalStars());
    };
    int best = 0;
    // Chapter 0 is the starting candidate without a test, so there must be at least one chapter.
    // The strict comparison below keeps the earlier chapter when two are level.
    for (int i = 1; GameSession::FindChapter(i) && GameSession::IsChapterUnlocked(i); ++i) {
        if (standing(i) < standing(best)) best = i;
    }
    return best;
}

void ChapterSelectScreenFinal::OnStart() {
    GameScreen::OnStart();
    GameSession::LoadChapters(false);
    GameSession::LoadChaptersFromCloud();
    FillList();
    // Only after `FillList`, which reads these flags to find the chapter that has just opened.
    // Clearing them keeps a later visit from celebrating it again.
    for (Chapter& chapter : GameSession::chapters) chapter.wasUnlocked = false;
    // The message is about the chapter before the opened one, hence the minus one. When it is
    // merely forced, `chapterToUnlock` is still -1 and -2 is passed, which the message takes as
    // the current chapter. The fade is held back until the message has been closed.
    if (chapterToUnlock > 0 || forceChapterUnlockMessage) {
        readyToShowUnlockAnim = false;
        OnWindowFinishedShowing.Subscribe(this, [this] { ShowChapterUnlockMessage(chapterToUnlock - 1); });
    }
    ChapterSummary::ShowBackdrop();
    if (!itemsRectTransforms.empty()) ScrollToChapterToPlay();
}

// Stacks the rows from the top, with `height` as the running offset. Rows of 100 with a spacing of
// 5 start at 0, 105 and 210, and make the content 315 high, as the last row is followed by a gap
// too.
void ChapterSelectScreenFinal::FillList() {
    itemsRectTransforms.clear();
    chapterListContainer->entity().DestroyChildren();
    itemHeight = chapterListItemToUse->rect().height();
    chapterPrices = Split(GameConfig::GetStringValue("ChapterPrices"), ',');

    float height = 0;
    for (const Chapter& chapter : GameSession::chapters) {
        ChapterListItem2& item = AddItem(chapter.index, height);
        // A chapter that has just opened is still drawn as locked, so that `Unlock` has a look to
        // fade away.
        item.SetLock(chapter.wasUnlocked || GameSession::IsChapterLocked(chapter.index));
        if (chapter.wasUnlocked) chapterToUnlock = chapter.index;
        Listen(item);
        height += item.preferredHeight() + itemSpacing;
    }
    chapterListContainer->setSizeDelta({chapterListContainer->sizeDelta().x, height});
}

ChapterListItem2& ChapterSelectScreenFinal::AddItem(int chapter, float top) {
    ChapterListItem2& item = Instantiate(*chapterListItemToUse, &chapterListContainer->entity());
    item.entity().name = fmt::format("Chapter{}", chapter + 1);
    item.entity().setLocalScale(1);
    item.chapterIndex = chapter;
    item.rect().Place(Placement::TopBand(item.preferredHeight(), top));
    // Without a banner of its own the chapter keeps the one from the template.
    if (const Sprite* banner = ChapterThemes::GetChapterBanner(chapter)) item.banner().sprite = banner;
    itemsRectTransforms.emplace_back(&item.rect());
    return item;
}

// The lock is looked up once, while the list is being filled. A locked row only opens the notice,
// and never takes on the pressed look.
void ChapterSelectScreenFinal::Listen(ChapterListItem2& item) {
    const int chapter = item.chapterIndex;
    Widget& widget = *item.entity().Get<Widget>();
    if (GameSession::IsChapterLocked(chapter)) {
        widget.OnClick.Subscribe(this, [] { ChapterLockedBox::Show(); });
        return;
    }
    widget.OnClick.Subscribe(this, [this, chapter] { OnChapterClicked(chapter); });
    // Only the press is handled here. `OnUpdate` watches the pointer for the release, so the
    // highlight also ends when the finger has slid off the row.
    widget.OnTouchDown.Subscribe(this, [this, chapter] {
        chapterItemTouchDown = true;
        itemPressed = &Item(chapter);
        itemPressed->SetPressed(true);
    });
}

ChapterListItem2& ChapterSelectScreenFinal::Item(int chapter) const {
    return *itemsRectTransforms[chapter]->entity().Get<ChapterListItem2>();
}

void ChapterSelectScreenFinal::ScrollToChapterToPlay() const {
    const int chapter = GetChapterToPlay();
    Item(chapter).pulseAnimator->setEnabled(true);
    // Aims at the row before, which keeps some context above the chapter. In a view 800 high the
    // limit is 600: a previous row at 630 is scrolled to the top, while one at 525 leaves the list
    // where it is.
    const float y = chapter > 0 ? -itemsRectTransforms[chapter - 1]->anchoredPosition().y : 0;
    if (y > viewport().height() * kComfortablyInView) {
        chapterListContainer->setAnchoredPosition({chapterListContainer->anchoredPosition().x, y});
    }
}

void ChapterSelectScreenFinal::OnUpdate() {
    GameScreen::OnUpdate();
    HideItemsOutOfView();
    if (GameSession::BackKeyPressed() && !IsClosing() && !Desktop::main()->hasModalWindowActive()) {
        GameSession::AskQuitApplication();
    }
    // The exchange leaves -1 behind, so the fade is started once and not on each frame.
    if (readyToShowUnlockAnim && chapterToUnlock >= 0) Item(std::exchange(chapterToUnlock, -1)).Unlock(kUnlockDelay);
    // The pointer is tested first; otherwise the exchange would drop the mark while the finger is
    // still down, and the row would stay lit.
    if (!Input::pointerHeld() && std::exchange(chapterItemTouchDown, false)) itemPressed->SetPressed(false);
}

void ChapterSelectScreenFinal::HideItemsOutOfView() const {
    const float scrolled = chapterListContainer->anchoredPosition().y;
    for (const UiRect* item : itemsRectTransforms) {
        // The row's top edge, measured down from the top of the view. With rows 100 high, one at
        // -60 still shows its lower part and stays active, while one at -190 is switched off.
        const float top = -item->anchoredPosition().y - scrolled;
        item->entity().setActive(top > -itemHeight && top < viewport().height());
    }
}

void ChapterSelectScreenFinal::OnChapterClicked(int chapter) {
    // The flag is never lowered again, so a second tap cannot open another level screen while this
    // one goes away.
    if (IsClosing() || std::exchange(chapterClicked, true)) return;
    Close(0);
    LevelSelectScreen::Show(chapter);
}

void ChapterSelectScreenFinal::RefreshList() const {
    for (int chapter = 0; chapter < std::ssize(itemsRectTransforms); ++chapter) Item(chapter).Refresh();
}

void ChapterSelectScreenFinal::ShowChapterUnlockMessage(int finishedChapter) {
    // Worked out before a negative index is replaced below, so that case always gets the text
    // about missing stars.
    const bool nextIsOpen = finishedChapter >= 0 && GameSession::FindChapter(finishedChapter + 1) &&
                            GameSession::IsChapterUnlocked(finishedChapter + 1);
    if (finishedChapter < 0) finishedChapter = GameSession::currentChapter;
    // The first chapter counts as complete even without three stars throughout.
    const bool complete = finishedChapter == 0 || GameSession::IsChapterCompleteWithThreeStars(finishedChapter);
    auto* box = ChapterCompleteMessage::Show(
        complete ? TextAbout("CHAPTER_X_COMPLETE", finishedChapter) : "",
        TextAbout(nextIsOpen ? "CHAPTER_X_AVAILABLE" : "CHAPTER_X_NEEDS_STARS", finishedChapter + 1), nullptr);
    if (box) {
        box->OnWindowClosed.Subscribe(this, [this] { readyToShowUnlockAnim = true; });
    } else {
        // With no box there is no closing to wait for, and the fade would otherwise never start.
        readyToShowUnlockAnim = true;
    }
}

}  // namespace marivole

/*
 * Lays the chapters out as pages on a horizontal strip and eases that strip towards the current
 * one. Arrows, swipes and unlocking all end in `setCurrentChapter`, which only changes the index
 * and the target offset; `OnUpdate` then moves the strip a share of the remaining way on each
 * frame. The first update, and the one after an unlock, jump straight to the chapter in focus. A
 * page's place among the strip's children serves as its chapter index, both for finding it and for
 * deciding which pages are active.
 */
#include "screens/earlier/pages/chapter_select_screen.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "host/core/time.h"
#include "host/files/preferences.h"
#include "host/scene/templates.h"
#include "screens/earlier/pages/chapter_view.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

// Share of the remaining way per second: at 60 frames a second, about 0.13 of it on each frame.
constexpr float kScrollRate = 8;
constexpr float kLongestSwipeSeconds = 1;
/// As shares of a page's width: the shortest swipe, and how little of a neighbouring page is worth showing.
constexpr float kShortestSwipe = 0.05f;
constexpr float kNeighbourMargin = 0.1f;
/// Closer than this the strip stands at its target; easing alone would stall a float step short and work forever.
constexpr float kSettledLag = 0.1f;

}  // namespace

void ChapterSelectScreen::Show() {
    Open<ChapterSelectScreen>("UI/ChapterSelectScreen");
}

void ChapterSelectScreen::OnStart() {
    GameScreen::OnStart();
    settingsButton->BringToFront();
    unlockAllButton->setVisible(true);
    unlockChapterButton->setActive(false);
    content = &UiRect::Of(*entity().Find("Content/Chapters"));
    // The strip's place for chapter 0. The other targets are measured from it, so it has to be
    // read before anything scrolls.
    contentInitialX = contentTargetOffsetX = content->anchoredPosition().x;
    FillPages();
    BindButtons();
    GameEvents::Send(GameEvents::Sender::System, GameEvents::EventType::ChapterSelectEntered,
                     fmt::format("chapter{}", _currentChapter));
}

void ChapterSelectScreen::FillPages() {
    content->entity().DestroyChildren();
    chapterWidth = static_cast<float>(Desktop::main()->width());
    for (const Chapter& chapter : GameSession::chapters) {
        ChapterView& page = Instantiate(*chapterViewPrefab, &content->entity());
        page.entity().name = fmt::format("Chapter{}", chapter.index + 1);
        page.entity().setLocalScale(1);
        page.setPos({chapterWidth * static_cast<float>(chapter.index), 0});
        // Has to come before `Fill`, which spawns the buttons for this index.
        page.chapterIndex = chapter.index;
        page.Fill();
        page.OnSwipe.Subscribe(this, &ChapterSelectScreen::OnChaptersSwipe);
        page.unlockThisChapterButton->OnClick.Subscribe(this, &ChapterSelectScreen::OnUnlockThisChapter);
    }
}

void ChapterSelectScreen::BindButtons() {
    unlockAllButton->OnClick.Subscribe(this, &ChapterSelectScreen::OnUnlockAll);
    unlockChapterButton->OnClick.Subscribe(this, &ChapterSelectScreen::OnUnlockChapter);
    // Past either end the index is clamped back to the current one, and nothing moves.
    nextChapterButton->OnClick.Subscribe(this, [this] { setCurrentChapter(_currentChapter + 1); });
    prevChapterButton->OnClick.Subscribe(this, [this] { setCurrentChapter(_currentChapter - 1); });
}

ChapterView* ChapterSelectScreen::Page(int chapter) const {
    const auto& pages = content->entity().children();
    return chapter >= 0 && chapter < std::ssize(pages) ? pages[chapter]->Get<ChapterView>() : nullptr;
}

void ChapterSelectScreen::OnUpdate() {
    GameScreen::OnUpdate();
    // A frame longer than an eighth of a second would give a share above 1 and overshoot; clamped,
    // it lands on the target. The exact comparison can end because `Scroll` snaps to the target
    // when close.
    if (content->anchoredPosition().x != contentTargetOffsetX) Scroll(Clamp01(kScrollRate * Time::delta()));
    if (GameSession::BackKeyPressed() && !IsClosing() && Desktop::main()->IsWindowOnTop(this)) {
        GameSession::AskQuitApplication();
    }
    // Runs on the first update, and again whenever `OnUnlockChapter` lowers the flag.
    if (!std::exchange(firstChapterSet, true)) FocusChapter();
}

void ChapterSelectScreen::FocusChapter() {
    setCurrentChapter(forceChapterFocus == -1 ? GameSession::GetMaxUnlockedChapter() : forceChapterFocus);
    Preferences::Increment(fmt::format("Chapter{}Usage", _currentChapter + 1));
    // Needed although the setter aims too, since that returns early when the chapter is already
    // current.
    AimAtCurrentChapter();
    Scroll(1);
}

void ChapterSelectScreen::setCurrentChapter(int chapter) {
    // With no chapters the upper bound below would be -1, under the lower one, which `std::clamp`
    // does not allow.
    if (GameSession::chapters.empty()) return;
    chapter = std::clamp(chapter, 0, static_cast<int>(GameSession::chapters.size()) - 1);
    // The index starts at -1, so even the first choice of chapter 0 counts as a change.
    if (std::exchange(_currentChapter, chapter) == chapter) return;
    AimAtCurrentChapter();
    // Until the screen has started there are no updates to ease the strip, so it jumps.
    if (content && !isStarted) Scroll(1);
}

void ChapterSelectScreen::AimAtCurrentChapter() {
    // Later chapters lie to the right, so the strip moves left: with pages 1000 wide and a start
    // at 0, chapter 2 is at -2000.
    contentTargetOffsetX = contentInitialX - chapterWidth * static_cast<float>(_currentChapter);
}

void ChapterSelectScreen::Scroll(float share) {
    Vec2 position = content->anchoredPosition();
    position.x = std::lerp(position.x, contentTargetOffsetX, share);
    if (std::abs(position.x - contentTargetOffsetX) < kSettledLag) position.x = contentTargetOffsetX;
    content->setAnchoredPosition(position);

    const float lag = position.x - contentTargetOffsetX;
    // A positive lag means that the strip is still right of its target, with the previous page in
    // view; a negative one shows the next. Going from chapter 0 to 1 on pages 1000 wide, the lag
    // starts at 1000, and page 0 is switched off once it is down to 100.
    const int side = std::abs(lag) > chapterWidth * kNeighbourMargin ? (lag < 0 ? 1 : -1) : 0;
    for (Entity* page : content->entity().children()) {
        const int offset = page->siblingIndex() - _currentChapter;
        page->setActive(offset == 0 || offset == side);
    }
}

void ChapterSelectScreen::OnChaptersSwipe(Widget& /*sender*/, Vec2 delta, float seconds) {
    // On a page 1000 wide, a movement of 50 or less is no swipe, nor is one that takes over a
    // second.
    if (seconds > kLongestSwipeSeconds || std::abs(delta.x) <= chapterWidth * kShortestSwipe) return;
    // Dragging to the left brings in the page on the right.
    setCurrentChapter(_currentChapter + (delta.x < 0 ? 1 : -1));
}

void ChapterSelectScreen::OnUnlockAll() {
    Chapter* chapter = GameSession::FindChapter(_currentChapter);
    ChapterView* page = Page(_currentChapter);
    if (!chapter || !page || chapter->levelsCompleted >= chapter->levelCount) return;
    ++chapter->levelsCompleted;
    page->Fill();
    // The bonus levels and the save wait for the press that completes the chapter.
    if (!GameSession::IsChapterComplete(_currentChapter)) return;
    page->ShowBonusLevels(true);
    GameSession::SaveUserProgress();
}

void ChapterSelectScreen::OnUnlockChapter() {
    const int chapter = _currentChapter + (unlocksNextChapter ? 1 : 0);
    GameSession::UnlockChapter(chapter);
    unlockChapterButton->setActive(false);
    // The next chapter may not exist, in which case there is no page to fill again.
    if (ChapterView* page = Page(chapter)) page->Fill();
    forceChapterFocus = chapter;
    // Makes the next update jump to the chapter just unlocked.
    firstChapterSet = false;
}

void ChapterSelectScreen::OnUnlockThisChapter() {
    unlocksNextChapter = false;
    OnUnlockChapter();
}

}  // namespace marivole

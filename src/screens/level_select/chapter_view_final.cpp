/*
 * Builds a chapter's grid from columns that slide and fade separately, with buttons borrowed from
 * a pool. Fill comes first: it hands back old buttons, settles the spacing, makes the columns and
 * places the buttons in them, and FadeColumns then moves those columns. A press on an unlocked
 * button stores the level in GameSession, where PlayLevel reads it. Whoever destroys a grid calls
 * ReturnButtons before that, or the borrowed buttons go with it.
 */
#include "screens/level_select/chapter_view_final.h"

#include <utility>

#include "host/animation/tween.h"
#include "host/core/random.h"
#include "host/input/screen.h"
#include "screens/level_select/chapter_button.h"
#include "screens/play/normal_play_screen.h"
#include "screens/title/intro_screen.h"
#include "session/game_session.h"
#include "ui/pools/object_pool.h"

namespace marivole {
namespace {

constexpr float kLongestColumnLag = 0.35f;
/// How far a column slides, as a share of the screen's height, and for what share of the whole change.
constexpr float kSlideDistance = 0.35f;
constexpr float kSlideShare = 0.55f;

/// The length of a line of cells with gaps between them.
float Span(int count, float cell, float gap) {
    // Four cells of 100 with gaps of 20 span 460, as the last cell has no gap after it.
    return static_cast<float>(count) * (cell + gap) - gap;
}

void TakeInputIfOpaque(UiGroup& group) {
    group.interactable = group.blocksPointer = group.alpha() == 1;
}

/// Returns the tween that moves it.
Tween& SlideColumn(UiRect& column, Vec2 away, float target, float seconds, float delay) {
    // A column coming in jumps to its far end, transparent and without input, and takes input once
    // its fade has ended at an alpha of 1.
    const bool incoming = target == 1;
    const Vec2 home = column.anchoredPosition();
    if (incoming) column.setAnchoredPosition(home + away);

    UiGroup& group = *column.entity().Get<UiGroup>();
    group.setAlpha(incoming ? 0 : 1);
    TakeInputIfOpaque(group);
    group.FadeTo(target, seconds).With(Ease::OutQuint).After(delay).Then(&group, [&group] {
        TakeInputIfOpaque(group);
    });
    return column.MoveTo(incoming ? home : home + away, seconds).With(Ease::OutQuint).After(delay);
}

}  // namespace

void ChapterViewFinal::Fill() {
    // The buttons are children of the columns, so they must go back to the pool before the columns
    // are destroyed.
    ReturnButtons();
    buttonsContainer->DestroyChildren();
    const float spare = width() - Span(numColumns, cellSize, 0);
    // With a negative spacing, a width of 700 and four cells of 100 leave 300 for three gaps of
    // 100. The lower bound of 1 avoids a division by zero for a single column.
    _spacing = spacing >= 0 ? spacing : spare / static_cast<float>(std::max(numColumns - 1, 1));
    CreateColumns();

    for (ChapterButton* button : ChapterButton::SpawnForChapter(*buttonToUse, chapterIndex)) {
        // FindChapter is not null here, since an unknown chapter yields no buttons. The division
        // drops a part row: 18 levels in 4 columns count as 4 full rows.
        Place(*button, GameSession::FindChapter(chapterIndex)->levelCount / numColumns);
        if (!button->locked()) button->OnClick.Subscribe(this, &ChapterViewFinal::OnLevelButtonPressed);
        buttons.emplace_back(button);
    }
}

void ChapterViewFinal::CreateColumns() {
    columns.clear();
    // Centres the columns, using the _spacing that Fill has just set: a span of 460 in a width of
    // 700 starts at 120.
    const float left = (width() - Span(numColumns, cellSize, _spacing)) / 2;
    for (int c = 0; c < numColumns; ++c) {
        const Vec2 corner(left + (cellSize + _spacing) * static_cast<float>(c), 0);
        Entity& column = AddRect(*buttonsContainer, "Column " + std::to_string(c + 1),
                                 Placement::Pinned(Anchor::kBottomLeft, corner, {cellSize, height()}));
        column.Add<UiGroup>();
        columns.emplace_back(&UiRect::Of(column));
    }
}

void ChapterViewFinal::Place(ChapterButton& button, int fullRows) const {
    const Vec2 shape = buttonToUse->Get<UiRect>()->size();
    const Vec2 cell(cellSize, cellSize * shape.y / shape.x);
    // Centres the full rows, and a part row hangs below them. With a height of 1000 and 4 rows of
    // 120 with gaps of 20, the top is 770, and the rows have their centres at 710, 570 and so on
    // down.
    const float top = (height() + Span(fullRows, cell.y, _spacing)) / 2;
    const int row = button.levelIndex / numColumns;
    const Vec2 centre(cell.x / 2, top - (cell.y + _spacing) * static_cast<float>(row) - cell.y / 2);

    button.entity().SetParent(&columns[button.levelIndex % numColumns]->entity(), Keep::Local);
    button.entity().setLocalScale(1);
    button.rect().Place(Placement::At(Anchor::kBottomLeft, centre, cell));
}

void ChapterViewFinal::ReturnButtons() {
    // The list is emptied first, so a second call hands nothing back twice. Unsubscribing matters
    // because the pool may give the same button to another grid.
    for (ChapterButton* button : std::exchange(buttons, {})) {
        if (!button) continue;
        button->OnClick.Unsubscribe(this);
        button->entity().Get<ObjectPooled>()->Remove();
    }
}

void ChapterViewFinal::FadeColumns(Vec3 direction, float duration, float target, float delay,
                                   std::function<void()> onFinished) {
    const Vec2 away = Vec2(direction) * (Screen::size().y * kSlideDistance);
    // The copies of this callback share one counter, so onFinished runs once, after the last
    // column has arrived. With no columns it does not run.
    const auto arrived = [sliding = std::make_shared<size_t>(columns.size()), onFinished = std::move(onFinished)] {
        if (--*sliding == 0 && onFinished) onFinished();
    };
    for (UiRect* column : columns) {
        const float lag = Random::Float(0, kLongestColumnLag);
        // For a duration of 0.7 a column slides for 0.385 seconds, after its own random lag of up
        // to 0.35.
        SlideColumn(*column, away, target, duration * kSlideShare, delay + lag).Then(this, arrived);
    }
}

void ChapterViewFinal::OnLevelButtonPressed(Widget& sender, Vec2 /*position*/) {
    // Only the first press counts. The flag is not lowered again, so a grid launches one level at
    // most.
    if (std::exchange(launchingGameplay, true)) return;
    GameSession::currentChapter = chapterIndex;
    GameSession::currentPlaying = sender.entity().Get<ChapterButton>()->levelIndex;
    PlayLevel();
}

void ChapterViewFinal::PlayLevel() const {
    if (auto* screen = entity().FindAbove<WindowA>()) screen->Close(0);
    if (GameSession::currentChapter == 0 && GameSession::currentPlaying == 0) {
        IntroScreen::Show();
    } else {
        NormalPlayScreen::Show("LevelSelectScreen");
    }
}

}  // namespace marivole

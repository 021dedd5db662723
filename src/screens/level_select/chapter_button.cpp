/*
 * Spawns pooled buttons for a chapter's levels and sets each from the player's progress in
 * GameSession. SpawnForChapter runs ShowLevel on each button, which overwrites the index, stars,
 * flashing and state left from its last use. It then lets one button flash to lead the player on.
 */
#include "screens/level_select/chapter_button.h"

#include "screens/level_select/number_from_sprites.h"
#include "session/game_session.h"
#include "ui/pools/object_pool.h"

namespace marivole {
namespace {

constexpr int kPoolSize = 100;

}  // namespace

std::vector<ChapterButton*> ChapterButton::SpawnForChapter(const Entity& prefab, int chapterIndex) {
    Chapter* chapter = GameSession::FindChapter(chapterIndex);
    if (!chapter) return {};
    // Comes before the loop because the buttons take their stars and state there once, and do not
    // follow later changes.
    chapter->ReadCloudData();
    if (!ObjectPool::GetPool(prefab)) ObjectPool::CreatePool(prefab, kPoolSize);

    std::vector<ChapterButton*> buttons;
    size_t nextToPlay = 0;
    for (int level = 0; level < std::min(chapter->levelCount, GameSession::chapterMaxLevels); ++level) {
        ChapterButton& button = *buttons.emplace_back(ObjectPool::Spawn(prefab)->Get<ChapterButton>());
        button.ShowLevel(chapterIndex, level);
        // The size already counts this button, so it is the index of the following one: with
        // levels 0 to 2 played, button 3 flashes. When the last button is played, the index equals
        // the size and none flashes.
        if (button.playedVersion->active()) nextToPlay = buttons.size();
    }
    if (nextToPlay < buttons.size()) buttons[nextToPlay]->SetFlashing(true);
    return buttons;
}

void ChapterButton::ShowLevel(int chapterIndex, int level) {
    entity().name = "Level" + std::to_string(level);
    levelIndex = level;
    levelIndexOffset = GameSession::GetStartIndexForChapter(chapterIndex);
    starsCount = GameSession::GetStarsForLevel(chapterIndex, level);
    Refresh();
    SetFlashing(false);
    if (!GameSession::IsLevelUnlocked(chapterIndex, level)) return SetButtonState(ButtonState::Locked);
    SetButtonState(GameSession::IsLevelFinished(chapterIndex, level) ? ButtonState::Played : ButtonState::Unlocked);
}

void ChapterButton::OnCreate() {
    Widget::OnCreate();
    SetFlashing(false);
    unlockedCaption = unlockedVersion->FindBelow<NumberFromSprites>();
    playedcaption = playedVersion->FindBelow<NumberFromSprites>();
}

void ChapterButton::OnValidate() {
    Widget::OnValidate();
    UpdateStars();
}

void ChapterButton::OnStart() {
    Widget::OnStart();
    Refresh();
}

void ChapterButton::Refresh() {
    for (NumberFromSprites* number : {unlockedCaption.get(), playedcaption.get()}) {
        // Numbers run on over the chapters and start at 1: level 4 of a chapter that starts at 20
        // shows 25.
        if (number) number->SetNumber(levelIndex + levelIndexOffset + 1);
    }
    if (checker) checker->setActive(levelIndex % 2 == 1);
    UpdateStars();
}

void ChapterButton::UpdateStars() const {
    if (!starsFull) return;
    // The first stars light up: a count of 2 shows children 0 and 1 and hides the rest.
    for (Entity* star : starsFull->children()) star->setActive(star->siblingIndex() < starsCount);
}

void ChapterButton::SetButtonState(ButtonState s) const {
    playedVersion->setActive(s == ButtonState::Played);
    lockedVersion->setActive(s == ButtonState::Locked);
    unlockedVersion->setActive(s == ButtonState::Unlocked);
}

void ChapterButton::SetFlashing(bool on) const {
    if (flashingStuff) flashingStuff->setActive(on);
}

}  // namespace marivole

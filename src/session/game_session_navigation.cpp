/*
 * Moves the current position through the chapter table and converts between global level indices
 * and pairs of chapter and level. Global indices add up each chapter's levelCount, so levels from
 * levelCount onwards have none of their own. The resume point is worked out from unlocked chapters
 * and stars.
 */
#include <algorithm>

#include "session/game_session.h"

namespace marivole {

void GameSession::LoadLevel(int index, int chapter) {
    currentPlaying = index;
    currentChapter = chapter;
}

void GameSession::IncrementLevel() {
    const Chapter* chapter = FindChapter(currentChapter);
    if (!chapter) return;
    // With a levelCount of 20 and 23 levels in total, level 19 leads to the next chapter, 20 to
    // 21, and 22 stays where it is.
    if (IsLastLevelInChapter()) {
        LoadLevel(0, IsLastLevel() ? 0 : currentChapter + 1);
    } else if (currentPlaying + 1 < chapter->TotalLevels()) {
        ++currentPlaying;
    }
}

bool GameSession::IsStandardLevel() {
    const Chapter* chapter = FindChapter(currentChapter);
    return !chapter || currentPlaying < chapter->levelCount;
}

bool GameSession::IsLastLevelInChapter() {
    const Chapter* chapter = FindChapter(currentChapter);
    return chapter && currentPlaying + 1 == chapter->levelCount;
}

bool GameSession::IsLastLevel() {
    return IsLastLevelInChapter() && !FindChapter(currentChapter + 1);
}

int GameSession::GetStartIndexForChapter(int chapterIndex) {
    if (chapters.empty()) return 0;
    if (chapterIndex >= std::ssize(chapters)) return -1;
    int start = 0;
    for (int i = 0; i < chapterIndex; ++i) start += chapters[i].levelCount;
    return start;
}

int GameSession::GetChapterForLevel(int levelIndex) {
    if (levelIndex < 0) return -1;
    for (const Chapter& chapter : chapters) {
        // With chapters of 20, 20 and 15 levels, index 45 shrinks to 25, then to 5, which falls in
        // the third chapter.
        if (levelIndex < chapter.levelCount) return chapter.index;
        levelIndex -= chapter.levelCount;
    }
    return -1;
}

bool GameSession::IsLevelFinished(int levelIndex) {
    if (unlockAll) return true;
    const Chapter* chapter = FindChapter(GetChapterForLevel(levelIndex));
    // Goes by levelsCompleted, not by stars, unlike the overload that takes a chapter and a level.
    return chapter && chapter->unlocked &&
           levelIndex - GetStartIndexForChapter(chapter->index) < chapter->levelsCompleted;
}

int GameSession::GetMaxUnlockedChapter() {
    LoadChapters(false);
    int last = 0;
    while (last + 1 < std::ssize(chapters) && chapters[last + 1].unlocked) ++last;
    return last;
}

int GameSession::GetMaxUnlockedLevel() {
    const Chapter* chapter = FindChapter(GetMaxUnlockedChapter());
    if (!chapter || chapter->IsComplete()) return 0;
    // The result counts within the chapter; it is not a global index.
    return static_cast<int>(std::ranges::find(chapter->levelStars, 0) - chapter->levelStars.begin());
}

std::vector<BlockType> GameSession::GetLevelIngredients(int chapter, int level) {
    const Chapter* found = FindChapter(chapter);
    return found ? found->GetLevelIngredients(level) : std::vector<BlockType>();
}

int GameSession::getIndexForLevel(std::span<const int> pairs, int level) {
    // Only even positions are compared: in 3, 7, 7, 1 the level 7 is found at 2, not 1.
    for (int i = 0; i < std::ssize(pairs); i += 2) {
        if (pairs[i] == level) return i;
    }
    return -1;
}

}  // namespace marivole

/*
 * Lays compiled levels over the game's resources, launches the game on them and offers short ways
 * to set, win and finish levels. Chapters and levels count from 1 in the resource names but from 0
 * in the calls to the session.
 */
#include "support/play_fixture.h"

#include "board/blocks/spawner.h"
#include "host/scene/scene.h"
#include "levels/level_compiler.h"
#include "session/game_session.h"

namespace marivole {

PlayTest::PlayTest() {
    const std::vector<levels::ChapterIngredients> chapters(2, levels::ChapterIngredients(kLevelsPerChapter));
    resources.Add("Levels/chapters", levels::WriteChapterList(chapters));
    for (const int chapter : {1, 2}) {
        for (int level = 1; level <= kLevelsPerChapter; ++level) SetLevel(chapter, level, kStroll);
    }
    // Last, so that the chapter list and every level are in place when the game starts.
    LaunchGame();
}

void PlayTest::SetLevel(int chapter, int level, std::string_view source) {
    // Two digits each: chapter 1, level 3 becomes `Levels/c01l03`.
    resources.Add(fmt::format("Levels/c{:02}l{:02}", chapter, level),
                  levels::CompileLevel(levels::ParseLevelSource(source)));
}

void PlayTest::SetScriptedLevel(int chapter, int level, std::string_view script) {
    resources.Add("Scripts/test", script);
    SetLevel(chapter, level, fmt::format("{}narration: script=Scripts/test\n", kStroll));
}

void PlayTest::FinishLevels(int count) {
    for (int index = 0; index < count; ++index) {
        // The level comes first, then the chapter. Index 14 gives 14 % 13 = 1 and 14 / 13 = 1, the
        // second level of the second chapter.
        GameSession::LoadLevel(index % kLevelsPerChapter, index / kLevelsPerChapter);
        GameSession::UnlockChapter(GameSession::currentChapter);
        GameSession::SetStarsForCurrentLevel(Chapter::kMaxStars);
        GameSession::UnlockNextLevel();
    }
    GameSession::ComputeTotalStars();
}

void PlayTest::Win(std::string_view moves) {
    Do(fmt::format("moves {}; until GameWonBoxEx; wait 2", moves));
}

NormalPlayScreen& PlayTest::screen() {
    return *Scene::Find<NormalPlayScreen>();
}

int PlayTest::row() {
    const float travelled = game().players.at(0)->position().z - game().blocks.GetBlockOfType<Spawner>()->position().z;
    // Measured from the spawner and rounded, so a boy who is 2.9 grid units up counts as in row 3.
    return static_cast<int>(std::lround(travelled / GameSession::gridUnit));
}

}  // namespace marivole

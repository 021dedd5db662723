/*
 * Sets up a small game for the session tests and plays it without a play screen. The constructor
 * points the services, the clock and the chapter data at test values before the first Boot. Each
 * device name has its own data folder, while the account folder is shared by them all.
 */
#include "session_fixture.h"

#include <cstdlib>

#include "host/device/device.h"
#include "host/device/wall_clock.h"
#include "host/engine.h"
#include "host/files/data_folder.h"
#include "host/scene/entity.h"
#include "session/game_session.h"
#include "session/platform/achievement_manager.h"
#include "session/platform/gpg_manager.h"
#include "session/platform/player_prefs_cloud.h"

namespace marivole {

SessionTest::SessionTest() {
    setenv("MARIVOLE_SERVICES_DIR", (folder.path() / "account").c_str(), 1);
    WallClock::MakeVirtual(std::chrono::sys_days(std::chrono::year(2020) / 1 / 1));
    resources.Add("Levels/chapters", R"({"version": 5, "chapters": [
        {"levels": 3, "bonus": 2, "leveldetails": [["Wall", "PushButton"], ["wall", "Door"]]},
        {"levels": 3, "bonus": 0}, {"levels": 3, "bonus": 0}]})");
    Boot();
}

SessionTest::~SessionTest() {
    // These settings belong to the process and would reach the next test. The body runs before the
    // members are destroyed, so nothing points into the temporary folder when that goes.
    unsetenv("MARIVOLE_SERVICES_DIR");
    WallClock::MakeReal();
    Device::SetLocale({});
    DataFolder::Set({});
}

void SessionTest::Boot(const std::string& device) {
    RunFrames();
    Engine::Reset();
    DataFolder::Set(folder.path() / device);
    auto recorder = std::make_unique<RecordingScreen>();
    // Install takes ownership, so this pointer is good until the next Boot replaces the screen.
    screen = recorder.get();
    SessionScreen::Install(std::move(recorder));
}

void SessionTest::Launch(const std::string& device) {
    Boot(device);
    Entity::Create("Platform").Add<GPGManager>();
    Entity::Create("Achievements").Add<AchievementManager>();
    GameSession::StartSession();
}

void SessionTest::Win(int chapter, int level, int stars) {
    GameSession::LoadLevel(level, chapter);
    GameSession::SaveUserProgress();
    GameSession::UnlockNextLevel();
    GameSession::SetStarsForCurrentLevel(stars);
    // This must follow the stars, since the level just won may be the one that completes the
    // chapter.
    if (GameSession::IsChapterComplete()) GameSession::UnlockChapter(chapter + 1);
    PlayerPrefsCloud::Save();
}

void SessionTest::WinChapter(int chapter, int stars) {
    for (int level = 0; level < GameSession::chapters[chapter].levelCount; ++level) Win(chapter, level, stars);
}

std::string SessionTest::Progress() {
    std::string text;
    for (const Chapter& chapter : GameSession::chapters) {
        if (!text.empty()) text += ' ';
        text += chapter.unlocked ? fmt::to_string(fmt::join(chapter.levelStars, "")) : "-";
    }
    return text;
}

}  // namespace marivole

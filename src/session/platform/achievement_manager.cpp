/*
 * Ties each achievement to the store's id for it and passes progress on to PlatformManager under
 * that id. OnCreate fills the dictionary from the configuration and hooks up the achievements
 * screen; unlocking is then progress of 100 percent, sent through TrackAchievementProgress. The
 * helpers work out chapter, name and title from an id's number, so the order of the enumerators
 * matters.
 */
#include "session/platform/achievement_manager.h"

#include "host/core/log.h"
#include "host/scene/entity.h"
#include "host/services/services.h"
#include "session/game_config.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "session/session_screen.h"

namespace marivole {
namespace {

using AchievementID = AchievementManager::AchievementID;

// The ids come in blocks of this size: 0 to 4 for finished chapters, 5 to 9 for three stars, then
// 10 for the whole game. It must change together with the enum.
constexpr int kChapters = 5;
constexpr float kUnlocked = 100;

// This holds for FinishedGame too, so callers deal with that id first.
bool AsksForThreeStars(AchievementID id) {
    return id >= AchievementID::FinishedWithThreeStarsChapter1;
}

// FinishedWithThreeStarsChapter3 is 7, and 7 % 5 + 1 gives 3. FinishedGame would give 1, which
// means nothing.
int ChapterNumberOf(AchievementID id) {
    return static_cast<int>(id) % kChapters + 1;
}

// The result is part of a configuration key, such as "AchievementFinishedWithThreeStarsChapter3",
// so another spelling here would lose the store id.
std::string NameOf(AchievementID id) {
    if (id == AchievementID::FinishedGame) return "FinishedGame";
    if (id > AchievementID::FinishedGame) return std::to_string(static_cast<int>(id));
    return fmt::format("Finished{}Chapter{}", AsksForThreeStars(id) ? "WithThreeStars" : "", ChapterNumberOf(id));
}

std::string TitleOf(AchievementID id) {
    if (id == AchievementID::FinishedGame) return Locale::GetString("ACHIEVEMENT_GAME");
    return Locale::GetString(AsksForThreeStars(id) ? "ACHIEVEMENT_CHAPTER_STARS" : "ACHIEVEMENT_CHAPTER",
                             ChapterNumberOf(id));
}

}  // namespace

void AchievementManager::OnCreate() {
    // The first manager stays; a later one removes its own entity before it touches the dictionary
    // or the screen's handler.
    if (Instance) {
        entity().Destroy();
        return;
    }
    Instance = this;
    // The loop relies on FinishedGame being the last enumerator.
    for (int number = 0; number <= static_cast<int>(AchievementID::FinishedGame); ++number) {
        const auto id = static_cast<AchievementID>(number);
        std::string storeId = GameConfig::GetStringValue("Achievement" + NameOf(id));
        // An id without a configured value stays out of the dictionary, so it is neither reported
        // nor listed.
        if (!storeId.empty()) achievementDictionary[id] = std::move(storeId);
    }
    // The handler looks up Instance when it is called instead of capturing this manager, and does
    // nothing when there is none.
    Services::DesktopGames().achievementsScreen = [](const FolderGameServices::Achievements& progress) {
        if (Instance) Instance->ShowList(progress);
    };
}

void AchievementManager::UnlockAchievement(AchievementID achievementId,
                                           const PlatformManager::Completion& callback) const {
    TrackAchievementProgress(achievementId, kUnlocked, callback);
}

void AchievementManager::ReportChapter(int chapter) const {
    // Chapters count from 0 here, so 2 stands for FinishedChapter3. Without the upper bound,
    // chapter 5 would land on FinishedWithThreeStarsChapter1.
    if (chapter >= kChapters || !GameSession::IsChapterComplete(chapter)) return;
    const auto after = [chapter](AchievementID first) {
        return static_cast<AchievementID>(static_cast<int>(first) + chapter);
    };
    UnlockAchievement(after(AchievementID::FinishedChapter1));
    if (GameSession::IsChapterCompleteWithThreeStars(chapter))
        UnlockAchievement(after(AchievementID::FinishedWithThreeStarsChapter1));
}

void AchievementManager::TrackAchievementProgress(AchievementID achievementId, float progress,
                                                  const PlatformManager::Completion& callback) const {
    const auto mapped = achievementDictionary.find(achievementId);
    // Both failures fall through to the callback with false at the end. Otherwise the callback is
    // handed on and must not be called here as well.
    if (!PlatformManager::Instance) {
        Log::Warning("[AchievementManager] PlatformManager isn't initialized");
    } else if (mapped == achievementDictionary.end()) {
        Log::Warning("[AchievementManager] Unmapped achivement ID: {}", NameOf(achievementId));
    } else {
        PlatformManager::Instance->TrackAchievementProgress(mapped->second, progress, callback);
        return;
    }
    if (callback) callback(false);
}

void AchievementManager::ShowList(const std::map<std::string, float>& progressByStoreId) const {
    std::vector<SessionScreen::AchievementLine> lines;
    // The map is sorted by id, so the lines follow the order of the enum. An achievement without
    // reported progress is shown as locked.
    for (const auto& [id, storeId] : achievementDictionary) {
        const auto progress = progressByStoreId.find(storeId);
        lines.push_back({TitleOf(id), progress != progressByStoreId.end() && progress->second >= kUnlocked});
    }
    SessionScreen::Current().ShowAchievements(lines);
}

}  // namespace marivole

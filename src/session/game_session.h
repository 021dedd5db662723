#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session/chapter.h"

namespace marivole {

class Entity;

/// The run-long state of the game and the rules of progress. Chapters and levels count from 0. Asking about one that
/// does not exist is harmless: it is locked, unfinished and has no stars.
struct GameSession {
    enum class GameState { Default, Playing };
    /// The values that the rate prompt closes with.
    enum class RateAnswer { Now, Later, Never };

    static constexpr std::string_view kVersionMarker = "MVVersionMarker";
    static constexpr int kCurrentSaveAbsoluteVersion = 2;
    static constexpr std::string_view kShowFreemiumToPremiumReward = "ShowFreemiumToPremiumReward";
    static constexpr std::string_view kSolutionCount = "SolutionCount";
    /// The cloud key that counts the player's resets on the account.
    static constexpr std::string_view kCloudResetCount = "resetCount";
    static constexpr std::string_view kComeBackNotification = "MVComeBack";
    /// The tunable that holds the link to the store page.
    static constexpr std::string_view kRateThisAppUrl = "RateThisAppUrl";
    static constexpr std::string_view kRateThisAppDone = "RateThisAppDone";
    static constexpr std::string_view kRateThisAppLast = "RateThisAppLast";
    static constexpr std::string_view kRateThisAppCount = "RateThisAppCount";
    static constexpr int kRateThisAppIntervalDays = 7;

    /// World units per board cell.
    static constexpr float gridUnit = 10;
    /// The finger travel, in centimetres, that makes a swipe.
    static constexpr float minSwipeLength = 0.4f;
    /// Level buttons per chapter view.
    static constexpr int chapterMaxLevels = 25;
    static constexpr int unlockBonusReward = 10;

    /// Empty, with version -1, until the first session starts.
    static inline std::vector<Chapter> chapters;
    static inline int chaptersVersion = -1;
    static inline std::string playScreenInitiator;
    static inline int currentPlaying = 0;
    static inline int currentChapter = 0;
    /// Makes every chapter and level count as unlocked and finished.
    static inline bool unlockAll = false;
    static inline int buildNumber = 0;
    static inline std::string lastPlayedLevel = "Menu";
    static inline int levelPlayId = 0;
    static inline int sessionCount = 0;
    /// In ticks of 100 nanoseconds since the year 1.
    static std::int64_t sessionStartTime;
    /// Seconds played before this session.
    static inline int totalPlayTime = 0;
    static inline GameState gameState = GameState::Default;
    static inline std::vector<std::string> registeredFlagConditions;

    static int StarCount() { return _starCount; }
    static void SetStarCount(int count) { _starCount = count; }
    /// The stock of solutions that the player can spend.
    static int SolutionCount() { return _solutionCount; }
    static void SetSolutionCount(int count) { _solutionCount = count; }

    /// Null when the table has no such chapter.
    static Chapter* FindChapter(int index);

    // A session lasts from the launch or a resume to the next pause.
    static void StartSession();
    static void EndSession();
    static int GetTotalTimePlayed();
    static int GetSessionCount() { return sessionCount; }
    static void IgnoreNextInterrupt();
    static void OnCloudDataChanged();
    /// Launches ever made.
    static int GetSessionIndex();
    static void IncrementSessionIndex();

    // The chapter table and its stored progress.
    static void LoadChapters(bool forced);
    static int GetContentVersion();
    static void LoadUserProgress();
    static void SaveUserProgress();
    static void LoadChaptersFromCloud();
    /// Merges the cloud's progress with this device's. Where one of them has not taken in a reset yet, what the reset
    /// saw is dropped from it: from this device what a reset elsewhere saw, from the cloud what a reset made here saw.
    /// What was won beyond that is kept. A device that meets the account for the first time keeps its own progress.
    static void TakeInCloudProgress();
    /// Marks an install whose progress met the account before resets were counted, so that it obeys a pending one.
    static void NoteUncountedResets();
    /// Puts all the progress into the cloud's keys. A pending reset stays pending.
    static void WriteProgressToCloud();
    static void ComputeTotalStars();
    /// Clears all progress and every flag condition, but not the stock of solutions.
    static void ResetProgress();
    /// The player's reset: it reaches every device of the account, signed in now or later, and progress kept from
    /// before it never comes back.
    static void ResetProgressOnEveryDevice();

    // Unlocking.
    static bool ChapterCanBeUnlocked(int index) { return FindChapter(index) != nullptr; }
    static void UnlockChapter(int index);
    static void UnlockNextLevel();
    static void UnlockBonusLevels(bool success);
    static bool IsChapterUnlocked(int chapter);
    static bool IsChapterLocked(int chapter) { return !IsChapterUnlocked(chapter); }
    static bool IsNextChapterLocked();
    static bool IsLevelUnlocked(int chapterIndex, int levelIndex);

    // Stars and completion.
    static int GetStarsForLevel(int chapter, int level);
    static int GetStarsForCurrentLevel() { return GetStarsForLevel(currentChapter, currentPlaying); }
    /// Stars never go down. `StarCount` is left to the caller.
    static void SetStarsForCurrentLevel(int numStars);
    static int GetStarRatingForMoves(int targetMoves, int actualMoves);
    /// Moves beyond the target that still earn two stars.
    static constexpr int kSpareMovesForTwoStars = 2;
    static int GetTargetMovesForTwoStars(int targetMoves) { return targetMoves + kSpareMovesForTwoStars; }
    static bool IsLevelFinished(int chapterIndex, int levelIndex);
    static bool IsChapterComplete(int index = currentChapter);
    static bool IsChapterCompleteWithThreeStars(int chapter = currentChapter);
    static bool IsGameComplete();
    static int GetTotalLevelsPlayed();

    // A flag condition is a stored integer that a progress reset sets back to 0.
    static void RegisterFlagCondition(std::string_view name);
    static void LoadFlagConditions();
    static void ResetFlagConditions();

    // Navigation. A global level index counts the standard levels of all chapters in order.
    static void LoadLevel(int index, int chapter);
    /// After the last standard level of the last chapter comes the first level of the first.
    static void IncrementLevel();
    static bool IsBonusLevel() { return !IsStandardLevel(); }
    static bool IsStandardLevel();
    static bool IsLastLevelInChapter();
    static bool IsLastLevel();
    /// The global index of a chapter's first level; -1 past the table.
    static int GetStartIndexForChapter(int chapterIndex);
    /// As the player is told it: the global index of the current level, plus 1.
    static int GetCurrentLevelNumber() { return GetStartIndexForChapter(currentChapter) + currentPlaying + 1; }
    /// The chapter that holds a global index, or -1.
    static int GetChapterForLevel(int levelIndex);
    /// Whether the level with this global index has been passed in play order.
    static bool IsLevelFinished(int levelIndex);
    /// The resume point: the chapter before the first locked one, and its first level without stars (else 0).
    static int GetMaxUnlockedChapter();
    static int GetMaxUnlockedLevel();
    static std::vector<BlockType> GetLevelIngredients(int chapter, int level);
    /// The position of the first pair that starts with `level`, or -1.
    static int getIndexForLevel(std::span<const int> pairs, int level);
    static bool IsRetryAvailable() { return true; }
    static bool IsBackToMenuAvailable() { return true; }
    static bool IsPauseAvailable() { return true; }

    // Settings.
    static bool GetSettingForMusic() { return GetSetting("Music"); }
    static bool GetSettingForSoundEffects() { return GetSetting("SoundEffects"); }
    static bool GetSettingForVibrations() { return GetSetting("Vibrations"); }
    static bool GetSettingForNotifications() { return GetSetting("Notifications"); }
    static void SetSettingForMusic(bool on) { SetSetting("Music", on); }
    static void SetSettingForSoundEffects(bool on) { SetSetting("SoundEffects", on); }
    static void SetSettingForVibrations(bool on) { SetSetting("Vibrations", on); }
    static void SetSettingForNotifications(bool on) { SetSetting("Notifications", on); }

    // Prompts and the device.
    static void ScheduleComeBackNotification();
    /// Returns whether the prompt came up; `afterwards` then runs once it has closed.
    static bool TryToShowRateThisApp(const std::function<void()>& afterwards = {});
    static void OnRateThisAppClosed(int retValue);
    static bool BackKeyPressed();
    /// The box is exclusive whatever is asked for.
    static void AskQuitApplication(bool exclusive = true);
    static void QuitApplication();
    static std::string GetBuildInfo();
    static int GetBuildNumber();
    static std::string GetAppVersion();
    static std::string GetConnectionStatus();
    /// The template of the scene behind a chapter's board. A negative index means the current chapter.
    static Entity* GetPreferredBackgroundForChapter(int which);

    // Hooks for analytics. Level starts are counted on the device; nothing is sent anywhere.
    static void SendLevelStartEvent(std::string_view from);
    static void SendLevelEndEvent(std::string_view /*outcome*/) {}
    static void SendLevelCompleteEvent(int /*stars*/, int /*prevstars*/) {}
    /// The game has no random levels, so the callback is never called.
    static void LoadRandomLevel(const std::function<void()>& /*callback*/) {}

private:
    static bool GetSetting(std::string_view key);
    static void SetSetting(std::string_view key, bool on);

    static inline int _starCount = 0;
    static inline int _solutionCount = 0;
};

}  // namespace marivole

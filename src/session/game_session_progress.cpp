#include <algorithm>

#include "host/core/log.h"
#include "host/core/strings.h"
#include "host/files/preferences.h"
#include "session/chapter_list.h"
#include "session/content_manager.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "session/platform/player_prefs_cloud.h"

namespace marivole {
namespace {

constexpr std::string_view kFlagConditions = "FlagConditions";
constexpr std::string_view kCloudMaxUnlockedChapter = "maxUnlockedChapter";
constexpr std::string_view kCloudResetCount = GameSession::kCloudResetCount;
/// The player's resets that the progress on this device has taken in.
constexpr std::string_view kResetCount = "ProgressResetCount";
/// Set by every sign-in that succeeded, by this build and by earlier ones.
constexpr std::string_view kSignedInBefore = "TrySilentAuthentication";
/// The count of an install that met the account under a build that did not count resets: it obeys a pending reset.
constexpr int kResetsUncounted = -1;
/// Far more resets than anybody makes. A stored count beyond it, or below none, was damaged.
constexpr int kMostResets = 1'000'000;

/// Returns whether the name is new.
bool AddFlagCondition(std::string_view name) {
    auto& names = GameSession::registeredFlagConditions;
    if (name.empty() || std::ranges::find(names, name) != names.end()) return false;
    names.emplace_back(name);
    return true;
}

bool IsResetCount(int count) {
    return count >= 0 && count <= kMostResets;
}

/// The resets that the account counts. A damaged count tells of none, and the devices that took some in bring theirs.
int AccountResets() {
    const int count = PlayerPrefsCloud::GetInt(kCloudResetCount);
    return IsResetCount(count) ? count : 0;
}

/// The resets that this device has taken in, or `missing` when it stores no count. Of a damaged count it cannot tell
/// which resets it took in, as an install from before resets were counted could not.
int DeviceResets(int missing) {
    const int count = Preferences::GetInt(kResetCount, missing);
    return IsResetCount(count) ? count : kResetsUncounted;
}

Bytes HighestStars(Bytes stars, const Bytes& other) {
    std::ranges::transform(stars, other, stars.begin(), std::ranges::max);
    return stars;
}

void ClearLocalProgress() {
    for (Chapter& chapter : GameSession::chapters) {
        chapter.ResetProgress();
        chapter.unlocked = chapter.index == 0;
    }
    GameSession::SetStarCount(0);
    GameSession::SaveUserProgress();
    GameSession::ResetFlagConditions();
}

}  // namespace

void GameSession::NoteUncountedResets() {
    // Only a sign-in at an earlier launch can have brought the account's progress here.
    if (!Preferences::HasKey(kResetCount) && Preferences::GetInt(kSignedInBefore) != 0) {
        Preferences::SetInt(kResetCount, kResetsUncounted);
    }
}

void GameSession::TakeInCloudProgress() {
    const int account = AccountResets();
    const bool countedHere = DeviceResets(0) > 0;
    int mine = DeviceResets(account);
    if (mine == kResetsUncounted) {
        // The reset is pending until stars are won again, and then this install's progress is as good as any.
        mine = PlayerPrefsCloud::GetInt(Chapter::kCloudResetProgress) == 1 ? account - 1 : account;
    }
    // A reset clears what the resetting device had seen, and keeps what was won where it was not known yet.
    for (Chapter& chapter : chapters) {
        const Bytes seenByAccount = chapter.CloudStarsAtReset(account > 0);
        const Bytes seenHere = chapter.LocalStarsAtReset(countedHere);
        if (account > mine) chapter.ClearProgressSeenBy(seenByAccount);
        if (mine > account) chapter.ReadStarsFromCloudAbove(seenHere);
        chapter.KeepStarsAtReset(HighestStars(seenByAccount, seenHere));
    }
    chapters.front().unlocked = true;
    if (account > mine) ResetFlagConditions();
    Preferences::SetInt(kResetCount, std::max(account, mine));
    // Where the account has not heard of the reset made here, how far it got in chapters and levels is older than it.
    if (account >= mine) LoadChaptersFromCloud();
    if (mine > account) PlayerPrefsCloud::SetInt(Chapter::kCloudResetProgress, 1);
    if (account != mine) {
        for (int i = 1; IsChapterComplete(i - 1); ++i) UnlockChapter(i);
    }
}

Chapter* GameSession::FindChapter(int index) {
    return index >= 0 && index < std::ssize(chapters) ? &chapters[index] : nullptr;
}

void GameSession::LoadChapters(bool forced) {
    if (!chapters.empty() && !forced) return;
    auto list = ContentManager::LoadParsed(ContentManager::kChapterList, ChapterList::Parse);
    if (!list) {
        Log::Error("[GameSession] there is no usable chapter list");
        return;
    }
    chaptersVersion = list->version;
    chapters = std::move(list->chapters);
    LoadUserProgress();
    chapters.front().unlocked = true;
    LoadFlagConditions();
    for (int i = 1; IsChapterComplete(i - 1); ++i) UnlockChapter(i);
    LoadChaptersFromCloud();
}

int GameSession::GetContentVersion() {
    LoadChapters(false);
    return chaptersVersion;
}

void GameSession::LoadUserProgress() {
    const int format = Preferences::GetInt(kVersionMarker);
    if (format == kCurrentSaveAbsoluteVersion) {
        for (Chapter& chapter : chapters) chapter.LoadLocal();
        ComputeTotalStars();
    } else if (format > 0) {
        Log::Error("Implement loading save data from older builds");
    }
}

void GameSession::SaveUserProgress() {
    for (const Chapter& chapter : chapters) chapter.SaveLocal();
    Preferences::SetInt(kVersionMarker, kCurrentSaveAbsoluteVersion);
    Preferences::SetInt(kSolutionCount, _solutionCount);
}

void GameSession::LoadChaptersFromCloud() {
    // A counted reset tells which progress is older than it. The flag alone, in a saved game from before resets were
    // counted, clears everything until stars are won again.
    const bool resetsCounted = AccountResets() > 0;
    if (!resetsCounted && PlayerPrefsCloud::GetInt(Chapter::kCloudResetProgress) == 1) {
        ResetProgress();
        return;
    }
    const int maxUnlocked = PlayerPrefsCloud::GetInt(kCloudMaxUnlockedChapter);
    for (Chapter& chapter : chapters) {
        if (chapter.index > maxUnlocked) break;
        chapter.unlocked = true;
        chapter.ReadCloudData();
    }
}

void GameSession::WriteProgressToCloud() {
    for (const Chapter& chapter : chapters) chapter.WriteCloudData();
    PlayerPrefsCloud::SetInt(kCloudMaxUnlockedChapter, GetMaxUnlockedChapter());
    PlayerPrefsCloud::SetInt(kCloudResetCount, Preferences::GetInt(kResetCount));
}

void GameSession::ComputeTotalStars() {
    _starCount = 0;
    for (const Chapter& chapter : chapters) _starCount += chapter.totalStars();
}

void GameSession::ResetProgress() {
    for (const Chapter& chapter : chapters) chapter.ResetCloudData();
    PlayerPrefsCloud::SetInt(kCloudMaxUnlockedChapter, 0);
    PlayerPrefsCloud::SetInt(Chapter::kCloudResetProgress, 1);
    ClearLocalProgress();
}

void GameSession::ResetProgressOnEveryDevice() {
    const int account = AccountResets();
    const int mine = DeviceResets(0);
    for (const Chapter& chapter : chapters) {
        const Bytes seen = HighestStars(chapter.LocalStarsAtReset(mine > 0), chapter.CloudStarsAtReset(account > 0));
        chapter.KeepStarsAtReset(HighestStars(chapter.levelStars, seen));
    }
    ResetProgress();
    // Signed out, only this device counts the reset; the cloud learns of it at the next sign-in.
    const int resets = std::min(std::max(mine, account) + 1, kMostResets);
    Preferences::SetInt(kResetCount, resets);
    PlayerPrefsCloud::SetInt(kCloudResetCount, resets);
    PlayerPrefsCloud::Save();
}

void GameSession::UnlockChapter(int index) {
    Chapter* chapter = FindChapter(index);
    if (!chapter || chapter->unlocked) return;
    chapter->unlocked = chapter->wasUnlocked = true;
    chapter->SaveLocal();
    GameEvents::Send(GameEvents::EventType::ChapterUnlock);
    PlayerPrefsCloud::SetInt(kCloudMaxUnlockedChapter, index);
}

void GameSession::UnlockNextLevel() {
    if (Chapter* chapter = FindChapter(currentChapter)) chapter->UnlockLevelAfter(currentPlaying);
}

void GameSession::UnlockBonusLevels(bool success) {
    Chapter* chapter = FindChapter(currentChapter);
    if (!success || !chapter) return;
    chapter->bonusUnlocked = true;
    chapter->SaveLocal();
}

bool GameSession::IsChapterUnlocked(int chapter) {
    const Chapter* found = FindChapter(chapter);
    return unlockAll || (found && found->unlocked);
}

bool GameSession::IsNextChapterLocked() {
    return ChapterCanBeUnlocked(currentChapter + 1) && IsChapterLocked(currentChapter + 1);
}

bool GameSession::IsLevelUnlocked(int chapterIndex, int levelIndex) {
    const Chapter* chapter = FindChapter(chapterIndex);
    return unlockAll || (chapter && chapter->unlocked && chapter->levelsCompleted >= levelIndex);
}

int GameSession::GetStarsForLevel(int chapter, int level) {
    const Chapter* found = FindChapter(chapter);
    return found ? found->GetLevelStars(level) : 0;
}

void GameSession::SetStarsForCurrentLevel(int numStars) {
    Chapter* chapter = FindChapter(currentChapter);
    if (!chapter) return;
    chapter->SetLevelStars(currentPlaying, numStars);
    chapter->SaveLocal();
}

int GameSession::GetStarRatingForMoves(int targetMoves, int actualMoves) {
    if (actualMoves <= targetMoves) return Chapter::kMaxStars;
    return actualMoves <= GetTargetMovesForTwoStars(targetMoves) ? 2 : 1;
}

bool GameSession::IsLevelFinished(int chapterIndex, int levelIndex) {
    return unlockAll || GetStarsForLevel(chapterIndex, levelIndex) > 0;
}

bool GameSession::IsChapterComplete(int index) {
    const Chapter* chapter = FindChapter(index);
    return chapter && chapter->IsComplete();
}

bool GameSession::IsChapterCompleteWithThreeStars(int chapter) {
    const Chapter* found = FindChapter(chapter);
    return found && found->IsCompleteWithThreeStars();
}

bool GameSession::IsGameComplete() {
    return !chapters.empty() && std::ranges::all_of(chapters, &Chapter::IsComplete);
}

int GameSession::GetTotalLevelsPlayed() {
    int played = 0;
    for (const Chapter& chapter : chapters) played += chapter.numLevelsFinished();
    return played;
}

void GameSession::RegisterFlagCondition(std::string_view name) {
    if (!AddFlagCondition(name)) return;
    const std::string stored = Preferences::GetString(kFlagConditions);
    Preferences::SetString(kFlagConditions, fmt::format("{}{}{}", stored, stored.empty() ? "" : ";", name));
}

void GameSession::LoadFlagConditions() {
    registeredFlagConditions.clear();
    for (const std::string& name : Split(Preferences::GetString(kFlagConditions), ';')) AddFlagCondition(name);
}

void GameSession::ResetFlagConditions() {
    for (const std::string& name : registeredFlagConditions) Preferences::SetInt(name, 0);
}

}  // namespace marivole

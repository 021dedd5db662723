#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/bytes.h"
#include "session/board_kinds.h"

namespace marivole {

class BinaryReader;
class BinaryWriter;

/// One chapter: its shape, from the chapter list, and the player's progress in it. Standard levels come first, then
/// the bonus levels. An operation on a level that the chapter does not have does nothing.
struct Chapter {
    static constexpr int kMaxStars = 3;
    /// Level indexes are stored as bytes.
    static constexpr int kMaxLevels = 255;
    /// The cloud key that is 1 while a progress reset is pending for every device.
    static constexpr std::string_view kCloudResetProgress = "resetProgress";

    Chapter(int chapterIndex, int levels, int bonusLevels);

    int index;
    int levelCount;
    int bonusCount;
    /// The block types that occur in each level.
    std::vector<std::vector<BlockType>> levelIngredients;
    Bytes levelStars;
    Bytes bonusStatus;
    Bytes tries;
    Bytes retries;
    /// 1 where the level's solution has been paid for.
    Bytes solutions;
    /// The highest unlocked level index.
    std::uint8_t levelsCompleted = 0;
    bool unlocked = false;
    /// Set by an unlock, until a screen has celebrated it.
    bool wasUnlocked = false;
    bool bonusUnlocked = false;
    std::vector<std::string> packages;

    int totalStars() const;
    int maxStars() const { return kMaxStars * levelCount; }
    int numLevelsFinished() const;
    int TotalLevels() const { return levelCount + bonusCount; }
    bool IsComplete() const { return numLevelsFinished() == levelCount; }
    bool IsCompleteWithThreeStars() const;
    bool AllBonusComplete() const;
    std::vector<BlockType> GetLevelIngredients(int level) const;

    int GetLevelStars(int level) const;
    /// Stars only go up, and those in the cloud count first.
    void SetLevelStars(int level, int stars);
    void UnlockLevelAfter(int level);
    void IncremetNumberOfTries(int level);
    void ResetNumberOfTries(int level);
    void SetSolutionAvailable(int level);
    bool IsSolutionAvailable(int level) const;
    void ResetProgress();
    /// Clears what a reset saw, the levels with at most the stars of `seen`, as `ResetProgress` does, and keeps the
    /// levels won beyond it.
    void ClearProgressSeenBy(const Bytes& seen);

    // The local store holds a ChapterProgressRecord in Base64. One that cannot be read is logged and changes nothing.
    std::string PrefsKey() const;
    void SaveLocal() const;
    void LoadLocal();
    std::string GetProgressInfoString() const;
    void LoadProgressInfoFromString(std::string_view text);
    void SaveProgressInfo(BinaryWriter& stream) const;
    void LoadProgressInfo(BinaryReader& stream);
    void MergeFromSavedString(std::string_view text);

    // The cloud store. Reading only ever raises progress.
    void ReadCloudData();
    void ReadStarsFromCloud();
    void WriteStarsToCloud() const;
    /// Writes the highest unlocked level and the stars, and leaves a pending reset pending.
    void WriteCloudData() const;
    void ResetCloudData() const;
    /// Raises the stars to the cloud's only where these are above `seen`, what a reset made here saw.
    void ReadStarsFromCloudAbove(const Bytes& seen);

    // What the resets that the account counts saw of the chapter: the most stars of each level that a device held as
    // it reset. It tells the progress that a reset cleared from what was won where the reset was not known yet. One
    // that is not stored reads as all stars where resets were counted without it, and as none where none were.
    Bytes LocalStarsAtReset(bool resetsCounted) const;
    Bytes CloudStarsAtReset(bool resetsCounted) const;
    void KeepStarsAtReset(const Bytes& seen) const;
};

}  // namespace marivole

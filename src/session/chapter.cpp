/*
 * Keeps one chapter's progress in memory and moves it between a local Base64 record, a merge
 * string and separate cloud keys. Loading the local record replaces values, while merging and
 * cloud reading raise them, so progress from several devices combines to the best of each. Resets
 * are the exception: they store the stars they saw, and later reads compare against that record to
 * tell old progress from new. The per-level vectors keep the sizes given at construction, and
 * everything read from outside is fitted to them.
 */
#include "session/chapter.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

#include "host/core/log.h"
#include "host/core/strings.h"
#include "host/files/base64.h"
#include "host/files/binary_reader.h"
#include "host/files/binary_writer.h"
#include "host/files/preferences.h"
#include "session/platform/player_prefs_cloud.h"

namespace marivole {
namespace {

// The answer depends on the vector passed. With 10 standard and 2 bonus levels, level 11 is held
// by the tries but not by the stars or solutions.
bool Holds(const auto& perLevel, int level) {
    return level >= 0 && level < std::ssize(perLevel);
}

std::string CloudLevelKey(int chapter) {
    return fmt::format("chapter{}_maxUnlockedLevel", chapter);
}

std::string CloudStarsKey(int chapter) {
    return fmt::format("chapter{}_stars", chapter);
}

std::string CloudResetRecordKey(int chapter) {
    return fmt::format("chapter{}_starsAtReset", chapter);
}

// Ends every number with a comma, so {3, 0, 2} becomes "3,0,2,".
std::string StarsText(const Bytes& levelStars) {
    std::string text;
    for (const int stars : levelStars) text += std::to_string(stars) + ",";
    return text;
}

void RaiseToCloudValue(std::uint8_t& value, std::string_view text, int limit, std::string_view key) {
    // An empty text counts as no value and is passed over without a warning.
    if (text.empty()) return;
    const auto number = ParseInt(text);
    // The range is checked before the cast to a byte, where 259 would wrap to 3 and pass for a
    // valid count of stars.
    if (number && *number >= 0 && *number <= limit) {
        value = std::max(value, static_cast<std::uint8_t>(*number));
    } else {
        Log::Warning("[Chapter] ignoring the value {} in the cloud's {}", text, key);
    }
}

/// Raises each level's stars to those of a list like "3,0,2,", as far as both reach.
void RaiseToStarsText(Bytes& stars, std::string_view text, std::string_view key) {
    const auto parts = Split(text, ',');
    for (std::size_t level = 0; level < std::min(parts.size(), stars.size()); ++level) {
        RaiseToCloudValue(stars[level], parts[level], Chapter::kMaxStars, key);
    }
}

/// A reset kept no record of what it saw before the record was kept: it cleared everything, and still does.
Bytes ResetRecord(std::optional<std::string> text, bool resetsCounted, int levels, std::string_view key) {
    // With the maximum as the record, no level can exceed it and ClearProgressSeenBy keeps none;
    // with 0, each level that has a star is kept.
    if (!text) return Bytes(levels, resetsCounted ? Chapter::kMaxStars : 0);
    Bytes seen(levels);
    RaiseToStarsText(seen, *text, key);
    return seen;
}

/// Reads a block of the stored size and keeps as much of it as fits.
void ReadBlock(BinaryReader& stream, std::size_t storedSize, Bytes& destination) {
    // The whole stored block is read even if the chapter now has fewer levels, so that the stream
    // stands at the next block. Of 12 stored bytes, a destination of 10 takes the first 10; a
    // longer destination keeps its own values at the end.
    const ByteView block = stream.ReadAtMost(storedSize);
    std::copy_n(block.begin(), std::min(block.size(), destination.size()), destination.begin());
}

void Combine(Bytes& mine, const Bytes& theirs, auto operation) {
    std::ranges::transform(mine, theirs, mine.begin(), operation);
}

}  // namespace

// TotalLevels() reads levelCount and bonusCount, so both must stay declared before the vectors
// that it sizes.
Chapter::Chapter(int chapterIndex, int levels, int bonusLevels)
    : index(chapterIndex),
      levelCount(levels),
      bonusCount(bonusLevels),
      levelIngredients(TotalLevels()),
      levelStars(levels),
      bonusStatus(bonusLevels),
      tries(TotalLevels()),
      retries(TotalLevels()),
      solutions(levels) {}

int Chapter::totalStars() const {
    return std::accumulate(levelStars.begin(), levelStars.end(), 0);
}

int Chapter::numLevelsFinished() const {
    return levelCount - static_cast<int>(std::ranges::count(levelStars, 0));
}

bool Chapter::IsCompleteWithThreeStars() const {
    return std::ranges::count(levelStars, kMaxStars) == levelCount;
}

// Also true for a chapter without bonus levels.
bool Chapter::AllBonusComplete() const {
    return std::ranges::count(bonusStatus, 0) == 0;
}

std::vector<BlockType> Chapter::GetLevelIngredients(int level) const {
    return Holds(levelIngredients, level) ? levelIngredients[level] : std::vector<BlockType>();
}

int Chapter::GetLevelStars(int level) const {
    return Holds(levelStars, level) ? levelStars[level] : 0;
}

void Chapter::SetLevelStars(int level, int stars) {
    // The write below replaces the chapter's whole list in the cloud, so stars won elsewhere are
    // taken in first or they would be lost.
    ReadStarsFromCloud();
    if (!Holds(levelStars, level) || levelStars[level] >= stars) return;
    levelStars[level] = static_cast<std::uint8_t>(stars);
    WriteStarsToCloud();
}

void Chapter::UnlockLevelAfter(int level) {
    if (!Holds(levelStars, level) || levelsCompleted > level) return;
    // After the last of 10 levels this is 10, one past the last index. It still fits a byte, as
    // the chapter list admits at most 255 levels.
    levelsCompleted = static_cast<std::uint8_t>(level + 1);
    PlayerPrefsCloud::SetInt(CloudLevelKey(index), levelsCompleted);
}

// Counts the attempt twice: `tries` runs on, while `retries` starts again at each
// ResetNumberOfTries.
void Chapter::IncremetNumberOfTries(int level) {
    if (!Holds(tries, level)) return;
    ++tries[level];
    ++retries[level];
    SaveLocal();
}

void Chapter::ResetNumberOfTries(int level) {
    if (Holds(retries, level)) retries[level] = 0;
}

void Chapter::SetSolutionAvailable(int level) {
    if (!Holds(solutions, level)) return;
    solutions[level] = 1;
    SaveLocal();
}

bool Chapter::IsSolutionAvailable(int level) const {
    return Holds(solutions, level) && solutions[level] != 0;
}

// Resets everything, then puts back the levels whose stars exceed the record, which must have an
// entry for each standard level. Stars {3, 2, 1} against {3, 1, 1} leave {0, 2, 0}, with
// levelsCompleted at 2. Bonus progress is not put back.
void Chapter::ClearProgressSeenBy(const Bytes& seen) {
    const Chapter before = *this;
    ResetProgress();
    for (int level = 0; level < levelCount; ++level) {
        if (before.levelStars[level] <= seen[level]) continue;
        levelStars[level] = before.levelStars[level];
        for (Bytes Chapter::*perLevel : {&Chapter::tries, &Chapter::retries, &Chapter::solutions}) {
            (this->*perLevel)[level] = (before.*perLevel)[level];
        }
        // Levels are visited in ascending order, so the last one kept decides.
        levelsCompleted = static_cast<std::uint8_t>(level + 1);
    }
    unlocked = totalStars() > 0;
    wasUnlocked = before.wasUnlocked && unlocked;
}

void Chapter::ResetProgress() {
    for (Bytes* block : {&levelStars, &bonusStatus, &solutions}) std::ranges::fill(*block, 0);
    // The bonus levels' counts follow the first levelCount entries and are left as they are.
    for (Bytes* counts : {&tries, &retries}) std::fill_n(counts->begin(), levelCount, 0);
    levelsCompleted = 0;
    unlocked = wasUnlocked = bonusUnlocked = false;
}

std::string Chapter::PrefsKey() const {
    // Counts from one, unlike the cloud keys: chapter 0 is "ChapterProgress1" here and
    // "chapter0_stars" there.
    return "ChapterProgress" + std::to_string(index + 1);
}

void Chapter::SaveLocal() const {
    Preferences::SetString(PrefsKey(), GetProgressInfoString());
}

void Chapter::LoadLocal() {
    if (Preferences::HasKey(PrefsKey())) LoadProgressInfoFromString(Preferences::GetString(PrefsKey()));
}

std::string Chapter::GetProgressInfoString() const {
    BinaryWriter stream;
    SaveProgressInfo(stream);
    return Base64::Encode(stream.bytes());
}

void Chapter::LoadProgressInfoFromString(std::string_view text) {
    const auto record = Base64::Decode(text);
    if (!record) {
        Log::Error("[Chapter] the record {} is not Base64", PrefsKey());
        return;
    }
    BinaryReader stream(*record);
    LoadProgressInfo(stream);
}

// LoadProgressInfo reads the same fields in the same order, so the two must change together. With
// 10 levels and 2 bonus levels the record takes 12 + 3 + 10 + 2 + 12 + 12 + 10 = 61 bytes.
// wasUnlocked is not stored.
void Chapter::SaveProgressInfo(BinaryWriter& stream) const {
    stream.WriteInt32(index);
    stream.WriteInt32(levelCount);
    stream.WriteInt32(bonusCount);
    stream.WriteByte(levelsCompleted);
    stream.WriteBool(unlocked);
    stream.WriteBool(bonusUnlocked);
    for (const Bytes* block : {&levelStars, &bonusStatus, &tries, &retries, &solutions}) stream.WriteBytes(*block);
}

void Chapter::LoadProgressInfo(BinaryReader& stream) {
    constexpr std::size_t kStateSize = 3;
    const int savedIndex = stream.ReadInt32();
    // A stream too short for the index is left to the header check below, which reports it as
    // broken.
    if (!stream.failed() && savedIndex != index) {
        Log::Error("Chapter.LoadProgressInfo: saved index ({}) does not correspond to mine ({})", savedIndex, index);
        return;
    }
    // Held in 64 bits so that the sum of the two counts, used as a block size below, cannot
    // overflow.
    const std::int64_t savedLevels = stream.ReadInt32();
    const std::int64_t savedBonus = stream.ReadInt32();
    // Checked before the first member is assigned, so a broken header leaves the progress
    // untouched.
    if (stream.remaining() < kStateSize || savedLevels < 0 || savedBonus < 0) {
        Log::Error("[Chapter] the record {} has a broken header", PrefsKey());
        return;
    }
    levelsCompleted = stream.ReadByte();
    unlocked = stream.ReadBool();
    bonusUnlocked = stream.ReadBool();
    ReadBlock(stream, savedLevels, levelStars);
    ReadBlock(stream, savedBonus, bonusStatus);
    ReadBlock(stream, savedLevels + savedBonus, tries);
    ReadBlock(stream, savedLevels + savedBonus, retries);
    ReadBlock(stream, savedLevels, solutions);
    // A damaged record must not make a level worth more than a perfect game, nor open levels the chapter lacks.
    for (std::uint8_t& stars : levelStars) stars = std::min<std::uint8_t>(stars, kMaxStars);
    levelsCompleted = static_cast<std::uint8_t>(std::min<int>(levelsCompleted, levelCount));
}

// Reads the text into a blank chapter first. If that fails, the blank one adds nothing. Stars,
// bonus states and solutions take the higher value, but counts are summed, 2 tries and 3 making 5,
// so merging the same text twice counts its tries twice.
void Chapter::MergeFromSavedString(std::string_view text) {
    if (text.empty()) return;
    Chapter saved(index, levelCount, bonusCount);
    saved.LoadProgressInfoFromString(text);
    unlocked |= saved.unlocked;
    bonusUnlocked |= saved.bonusUnlocked;
    levelsCompleted = std::max(levelsCompleted, saved.levelsCompleted);
    Combine(levelStars, saved.levelStars, std::ranges::max);
    Combine(bonusStatus, saved.bonusStatus, std::ranges::max);
    Combine(solutions, saved.solutions, std::ranges::max);
    Combine(tries, saved.tries, std::plus<std::uint8_t>());
    Combine(retries, saved.retries, std::plus<std::uint8_t>());
}

void Chapter::ReadCloudData() {
    const std::string key = CloudLevelKey(index);
    RaiseToCloudValue(levelsCompleted, PlayerPrefsCloud::GetString(key), levelCount, key);
    ReadStarsFromCloud();
}

void Chapter::ReadStarsFromCloud() {
    const std::string key = CloudStarsKey(index);
    RaiseToStarsText(levelStars, PlayerPrefsCloud::GetString(key), key);
}

void Chapter::ReadStarsFromCloudAbove(const Bytes& seen) {
    const std::string key = CloudStarsKey(index);
    Bytes cloud(levelCount);
    RaiseToStarsText(cloud, PlayerPrefsCloud::GetString(key), key);
    for (int level = 0; level < levelCount; ++level) {
        // A cloud value no higher than the record may date from before the reset. With 2 stars
        // seen, a 2 in the cloud is ignored and a 3 is taken.
        if (cloud[level] <= seen[level] || cloud[level] <= levelStars[level]) continue;
        levelStars[level] = cloud[level];
        levelsCompleted = std::max(levelsCompleted, static_cast<std::uint8_t>(level + 1));
    }
    unlocked |= totalStars() > 0;
}

void Chapter::WriteStarsToCloud() const {
    // Progress that grows again ends a pending reset.
    if (PlayerPrefsCloud::GetInt(kCloudResetProgress) == 1) PlayerPrefsCloud::SetInt(kCloudResetProgress, 0);
    PlayerPrefsCloud::SetString(CloudStarsKey(index), StarsText(levelStars));
}

void Chapter::WriteCloudData() const {
    PlayerPrefsCloud::SetInt(CloudLevelKey(index), levelsCompleted);
    PlayerPrefsCloud::SetString(CloudStarsKey(index), StarsText(levelStars));
}

Bytes Chapter::LocalStarsAtReset(bool resetsCounted) const {
    const std::string key = CloudResetRecordKey(index);
    std::optional<std::string> text;
    // The record has the same key in the local and the cloud store, and a missing key is kept
    // apart from a stored text, since ResetRecord treats them differently.
    if (Preferences::HasKey(key)) text = Preferences::GetString(key);
    return ResetRecord(std::move(text), resetsCounted, levelCount, key);
}

Bytes Chapter::CloudStarsAtReset(bool resetsCounted) const {
    const std::string key = CloudResetRecordKey(index);
    std::optional<std::string> text;
    if (PlayerPrefsCloud::HasKey(key)) text = PlayerPrefsCloud::GetString(key);
    return ResetRecord(std::move(text), resetsCounted, levelCount, key);
}

void Chapter::KeepStarsAtReset(const Bytes& seen) const {
    const std::string key = CloudResetRecordKey(index);
    Preferences::SetString(key, StarsText(seen));
    PlayerPrefsCloud::SetString(key, StarsText(seen));
}

// Overwrites with zeros and leaves the stars kept at the reset alone.
void Chapter::ResetCloudData() const {
    PlayerPrefsCloud::SetInt(CloudLevelKey(index), 0);
    PlayerPrefsCloud::SetString(CloudStarsKey(index), StarsText(Bytes(levelCount)));
}

}  // namespace marivole

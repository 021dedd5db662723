/*
 * Pins down how a chapter's progress is read from, written to and merged with Base64 text holding
 * a packed byte record. The tests share one sample and patch it by offset: index and counts fill
 * bytes 0 to 11, state 12 to 14, and the arrays follow from 15. A change of layout has to move
 * these offsets too.
 */
#include "session/chapter.h"

#include "host/files/base64.h"
#include "support/host_test.h"

namespace marivole {
namespace {

using ChapterTest = HostTest;

/// Chapter 1, with two levels and a bonus level.
const Bytes kRecord = {1,
                       0,
                       0,
                       0,
                       2,
                       0,
                       0,
                       0,
                       1,
                       0,
                       0,
                       0,
                       /*state*/ 2,
                       1,
                       0,
                       /*stars*/ 3,
                       1,
                       /*bonus*/ 1,
                       /*tries*/ 255,
                       5,
                       6,
                       /*retries*/ 7,
                       8,
                       9,
                       /*solutions*/ 0,
                       1};

// The index is fixed at 1 to match the sample, since a record of another index is refused. The
// counts may differ from the stored ones.
Chapter Loaded(int levels, int bonus, const Bytes& record = kRecord) {
    Chapter chapter(1, levels, bonus);
    chapter.LoadProgressInfoFromString(Base64::Encode(record));
    return chapter;
}

TEST_F(ChapterTest, TheStoredLayoutOfARecordStaysAsItIs) {
    Chapter chapter = Loaded(2, 1);
    EXPECT_EQ(chapter.PrefsKey(), "ChapterProgress2");
    EXPECT_EQ(chapter.levelsCompleted, 2);
    EXPECT_TRUE(chapter.unlocked && !chapter.bonusUnlocked && chapter.IsSolutionAvailable(1));
    EXPECT_EQ(chapter.retries, (Bytes{7, 8, 9}));
    EXPECT_EQ(chapter.GetProgressInfoString(), Base64::Encode(kRecord));

    // A try on level 0 raises both arrays: in tries the byte 255 wraps to 0, in retries 7 becomes
    // 8.
    chapter.IncremetNumberOfTries(0);
    EXPECT_EQ(chapter.tries, (Bytes{0, 5, 6}));
    chapter.ResetNumberOfTries(1);
    chapter.ResetNumberOfTries(3);
    EXPECT_EQ(chapter.retries, (Bytes{8, 0, 9}));
    chapter.ResetProgress();
    EXPECT_EQ(chapter.tries, (Bytes{0, 0, 6})) << "bonus levels keep their counts";
}

TEST_F(ChapterTest, ARecordOfAnotherShapeFillsAsFarAsBothReach) {
    EXPECT_EQ(Loaded(4, 0).levelStars, (Bytes{3, 1, 0, 0}));
    // Offsets follow the stored counts, not the chapter's: retries start at 15 + 3 + 3 = 21.
    EXPECT_EQ(Loaded(1, 0).retries, Bytes{7});
    EXPECT_EQ(Loaded(2, 1, Bytes(kRecord.begin(), kRecord.begin() + 16)).levelStars, (Bytes{3, 0}));
}

TEST_F(ChapterTest, StoredStarsCountForThreeAtMost) {
    Bytes record = kRecord;
    record[15] = 200;
    const Chapter chapter = Loaded(2, 1, record);
    EXPECT_EQ(chapter.levelStars, (Bytes{3, 1}));
    EXPECT_EQ(chapter.totalStars(), 4);
}

TEST_F(ChapterTest, AStoredHighestLevelReachesTheChaptersLastLevelAtMost) {
    // Unlocking the last level's successor leaves it at the level count, which stays as it is.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {200, 2}, {255, 2}};
    for (const auto& [stored, expected] : cases) {
        Bytes record = kRecord;
        record[12] = static_cast<std::uint8_t>(stored);
        EXPECT_EQ(Loaded(2, 1, record).levelsCompleted, expected) << stored;
        // The limit is the chapter's own level count, so a stored 200 gives 1 here.
        EXPECT_EQ(Loaded(1, 0, record).levelsCompleted, std::min(expected, 1)) << stored;
    }
}

TEST_F(ChapterTest, ABadRecordIsLoggedAndChangesNothing) {
    const auto withByte = [](std::size_t offset, std::uint8_t value) {
        Bytes record = kRecord;
        record[offset] = value;
        // Clearing the state makes a load that copies it before refusing the record show up as a
        // difference.
        record[12] = 0;
        return Base64::Encode(record);
    };
    // Another chapter's index, then negative counts: they are little-endian, so bytes 7 and 11
    // carry the signs.
    std::vector<std::string> texts = {"not Base64!", withByte(0, 2), withByte(7, 0x80), withByte(11, 0xFF)};
    // Fewer than 15 bytes cut into the counts or the state, which must be whole; only the arrays
    // may be short.
    for (std::size_t size = 0; size < 15; ++size) texts.push_back(Base64::Encode(ByteView(kRecord).first(size)));

    for (const std::string& text : texts) {
        Chapter chapter = Loaded(2, 1);
        chapter.LoadProgressInfoFromString(text);
        EXPECT_EQ(chapter.GetProgressInfoString(), Base64::Encode(kRecord)) << text;
        EXPECT_EQ(TakeErrors().size(), 1u) << text;
    }
}

TEST_F(ChapterTest, MergingTakesTheBestOfBothAndAddsTheTries) {
    Chapter chapter(1, 2, 1);
    chapter.levelStars = {1, 2};
    chapter.tries = {2, 1, 0};
    chapter.MergeFromSavedString(Base64::Encode(kRecord));
    EXPECT_EQ(chapter.levelStars, (Bytes{3, 2}));
    // Tries are added as bytes: 2 + 255 = 257 wraps to 1.
    EXPECT_EQ(chapter.tries, (Bytes{1, 6, 6}));
    EXPECT_TRUE(chapter.unlocked && chapter.AllBonusComplete() && chapter.IsSolutionAvailable(1));
}

}  // namespace
}  // namespace marivole

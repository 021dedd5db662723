/*
 * Checks what the game keeps of a player's progress and how it reads it back. Most tests launch,
 * win levels through the fixture, launch again on the same device and compare the stars as text,
 * so that what is compared has gone through the stored records. Others write preferences or
 * chapter data directly to set up a state that normal play would not leave. The rest check the
 * arithmetic of levels, chapters and stars.
 */
#include "host/device/wall_clock.h"
#include "host/files/preferences.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "session_fixture.h"

namespace marivole {
namespace {

using namespace std::chrono_literals;
using ProgressTest = SessionTest;

TEST_F(ProgressTest, ProgressSolutionsAndSettingsSurviveARelaunch) {
    Launch();
    EXPECT_EQ(Progress(), "000 - -");
    EXPECT_FALSE(GameSession::IsLevelUnlocked(0, 1));
    GameSession::SetSolutionCount(4);
    GameSession::SetSettingForMusic(false);
    WinChapter(0, 2);
    Win(0, 0, 3);
    // A worse result must not lower the stars: this level keeps the 2 of the earlier win, while
    // the level before it rises from 2 to 3. The first chapter therefore reads 322, and with the 1
    // of the next win the total is 3 + 2 + 2 + 1 = 8.
    Win(0, 1, 1);
    Win(1, 0, 1);
    ASSERT_EQ(GameEvents::events.size(), 1u);
    EXPECT_EQ(GameEvents::events[0]->hitCount, 1) << "a chapter is unlocked once";

    Launch();
    EXPECT_EQ(Progress(), "322 100 -");
    EXPECT_EQ(GameSession::StarCount(), 8);
    EXPECT_EQ(GameSession::SolutionCount(), 4);
    EXPECT_TRUE(GameSession::IsLevelUnlocked(1, 1) && !GameSession::IsLevelUnlocked(1, 2));
    EXPECT_TRUE(!GameSession::GetSettingForMusic() && GameSession::GetSettingForSoundEffects());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt(GameSession::kShowFreemiumToPremiumReward, -1), 0);
}

TEST_F(ProgressTest, LoadingUnlocksChaptersUpToTheFirstUnfinishedOne) {
    // In the first case the gap at the second level keeps the next chapter locked, although stars
    // are saved for it. In the second case both chapters are finished, so the third opens as well.
    const std::pair<Bytes, const char*> cases[] = {{{1, 0, 1}, "101 - -"}, {{1, 1, 1}, "111 222 000"}};
    for (const auto& [stars, expected] : cases) {
        Launch();
        GameSession::chapters[0].levelStars = stars;
        GameSession::chapters[1].levelStars = {2, 2, 2};
        GameSession::SaveUserProgress();
        Launch();
        EXPECT_EQ(Progress(), expected);
    }
}

TEST_F(ProgressTest, AResetClearsProgressAndTheFlagsOfEarlierRunsButKeepsTheSolutions) {
    Launch();
    GameSession::SetSolutionCount(2);
    WinChapter(0, 3);
    // The empty name is left out and the repeated one is stored once.
    for (const char* flag : {"Seen", "", "Told", "Seen"}) GameSession::RegisterFlagCondition(flag);
    EXPECT_EQ(Preferences::GetString("FlagConditions"), "Seen;Told");
    for (const char* key : {"Told", "Unregistered"}) Preferences::SetInt(key, 1);

    // The reset runs in a later launch than the registration, so it has to take the flag names
    // from the stored list. "Unregistered" isn't in that list and keeps its 1.
    Launch();
    GameSession::ResetProgress();
    Launch();
    EXPECT_EQ(Progress(), "000 - -");
    EXPECT_EQ(GameSession::SolutionCount(), 2);
    EXPECT_EQ(Preferences::GetInt("Told"), 0);
    EXPECT_EQ(Preferences::GetInt("Unregistered"), 1);
}

TEST_F(ProgressTest, AFreeEditionInstallIsMigratedOnce) {
    Launch();
    Win(0, 0, 3);
    // Without this key, and with bought solutions on record, the next launch takes the install for
    // a free edition: it drops the progress and sets the key to 1. The launch after that finds the
    // key and keeps the new stars.
    Preferences::DeleteKey(GameSession::kShowFreemiumToPremiumReward);
    Preferences::SetInt("BoughtItemSolutions", 5);
    Launch();
    EXPECT_EQ(Progress(), "000 - -");
    EXPECT_EQ(Preferences::GetInt(GameSession::kShowFreemiumToPremiumReward), 1);
    Win(0, 0, 2);
    Launch();
    EXPECT_EQ(Progress(), "200 - -");
    EXPECT_EQ(GameSession::SolutionCount(), 55);
}

TEST_F(ProgressTest, RecordsOfAnotherFormatAreNotLoaded) {
    Launch();
    Win(0, 0, 3);
    Preferences::SetInt(GameSession::kVersionMarker, 1);
    Launch();
    EXPECT_EQ(Progress(), "000 - -");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Implement loading save data from older builds"});
}

TEST_F(ProgressTest, PlayTimeCountsOnlyInsideSessions) {
    Launch();
    WallClock::Advance(90'900ms);
    GameSession::EndSession();
    WallClock::Advance(1h);
    GameSession::StartSession();
    WallClock::Advance(10s);
    // The two sessions last 90.9 and 10 seconds, and the hour between them is left out. The
    // fraction is cut off and not rounded up, which would give 101.
    EXPECT_EQ(GameSession::GetTotalTimePlayed(), 100);
    EXPECT_EQ(GameSession::GetSessionCount(), 2);
}

TEST_F(ProgressTest, StarsFollowTheMoves) {
    for (const auto& [moves, stars] : {std::pair{10, 3}, {11, 2}, {12, 2}, {13, 1}}) {
        EXPECT_EQ(GameSession::GetStarRatingForMoves(10, moves), stars) << moves;
    }
}

TEST_F(ProgressTest, TheNextLevelCrossesChaptersButNeverEntersOrLeavesTheBonusLevels) {
    Launch();
    using Level = std::pair<int, int>;
    const std::pair<Level, Level> steps[] = {
        {{0, 1}, {0, 2}}, {{0, 2}, {1, 0}}, {{0, 3}, {0, 4}}, {{0, 4}, {0, 4}}, {{2, 2}, {0, 0}}};
    for (const auto& [from, to] : steps) {
        // LoadLevel takes the level first and the chapter second, the reverse of the pairs here.
        // Levels 3 and 4 of chapter 0 are its bonus levels: 3 leads to 4, and 4 stays where it is.
        // The last standard level of the last chapter leads back to the first.
        GameSession::LoadLevel(from.second, from.first);
        GameSession::IncrementLevel();
        EXPECT_EQ(Level(GameSession::currentChapter, GameSession::currentPlaying), to);
    }
}

TEST_F(ProgressTest, GlobalIndexesAndTheResumePointCountStandardLevels) {
    Launch();
    // Three chapters of three standard levels give the indexes 0 to 8. The two bonus levels of the
    // first chapter take no index, so 3 is already the first level of chapter 1.
    for (const auto& [index, chapter] : {std::pair{-1, -1}, {2, 0}, {3, 1}, {8, 2}, {9, -1}}) {
        EXPECT_EQ(GameSession::GetChapterForLevel(index), chapter) << index;
    }
    EXPECT_EQ(GameSession::GetStartIndexForChapter(2), 6);
    EXPECT_EQ(GameSession::GetStartIndexForChapter(3), -1);

    WinChapter(0, 1);
    Win(1, 0, 1);
    EXPECT_TRUE(GameSession::IsLevelFinished(3) && !GameSession::IsLevelFinished(4));
    EXPECT_EQ(GameSession::GetMaxUnlockedChapter(), 1);
    EXPECT_EQ(GameSession::GetMaxUnlockedLevel(), 1);
    EXPECT_EQ(GameSession::GetLevelIngredients(0, 0), (std::vector{BlockType::Wall, BlockType::PushButton}));
    // The lower-case "wall" in the second entry of the fixture's chapter data adds no ingredient.
    EXPECT_EQ(GameSession::GetLevelIngredients(0, 1), std::vector{BlockType::Door});
}

TEST_F(ProgressTest, TheNextChapterIsLockedUntilItIsOpenedAndTheBonusLevelsOnlyAfterASuccess) {
    Launch();
    EXPECT_EQ(GameSession::GetContentVersion(), 5);
    const auto nextLocked = [](int chapter) {
        GameSession::currentChapter = chapter;
        return GameSession::IsNextChapterLocked();
    };
    EXPECT_TRUE(nextLocked(0));
    WinChapter(0, 3);
    EXPECT_FALSE(nextLocked(0));
    EXPECT_TRUE(GameSession::ChapterCanBeUnlocked(2));
    EXPECT_FALSE(GameSession::ChapterCanBeUnlocked(3));
    EXPECT_FALSE(nextLocked(2)) << "there is nothing after the last chapter to be locked";

    GameSession::currentChapter = 0;
    GameSession::UnlockBonusLevels(false);
    EXPECT_FALSE(GameSession::FindChapter(0)->bonusUnlocked);
    GameSession::UnlockBonusLevels(true);
    // No save is asked for before this launch, so the flag must have been written by the unlocking
    // itself.
    Launch();
    EXPECT_TRUE(GameSession::FindChapter(0)->bonusUnlocked) << "it is stored at once";
}

TEST_F(ProgressTest, ALevelIsFoundAtTheEvenPlacesOfAListOfPairs) {
    const int pairs[] = {4, 1, 1, 7, 9, 4};
    // The places 0, 2 and 4 hold 4, 1 and 9. The 1 at place 1 is passed over in favour of the one
    // at place 2, and 7 stands at an odd place, so it isn't found.
    for (const auto& [level, index] : {std::pair{4, 0}, {1, 2}, {9, 4}, {7, -1}, {2, -1}}) {
        EXPECT_EQ(GameSession::getIndexForLevel(pairs, level), index) << level;
    }
    EXPECT_EQ(GameSession::getIndexForLevel({}, 4), -1);
}

TEST_F(ProgressTest, LevelsAndChaptersThatDoNotExistAreHarmless) {
    Launch();
    // Level 4 of chapter 0 is a bonus level, beyond the three star entries of its chapter. The
    // other pairs lie outside the chapters or before the first level.
    for (const auto& [chapter, level] : {std::pair{0, 4}, {0, -1}, {3, 0}, {-1, 0}}) Win(chapter, level, 3);
    EXPECT_EQ(Progress(), "000 - -");

    resources.Hide("Levels/chapters");
    Launch();
    Win(0, 0, 3);
    EXPECT_EQ(GameSession::GetMaxUnlockedLevel(), 0);
    EXPECT_FALSE(GameSession::IsGameComplete());
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace marivole

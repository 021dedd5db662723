#include <cctype>
#include <optional>

#include "host/core/strings.h"
#include "host/files/binary_writer.h"
#include "host/files/file_system.h"
#include "host/files/preferences.h"
#include "host/scene/entity.h"
#include "host/services/services.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "session/platform/achievement_manager.h"
#include "session/platform/gpg_manager.h"
#include "session/platform/player_prefs_cloud.h"
#include "session_fixture.h"

namespace marivole {
namespace {

using Request = FolderGameServices::Request;
using AchievementID = AchievementManager::AchievementID;

/// The services folder as a full disk or a read-only folder makes it: the Nth change to it fails and leaves half of a
/// write behind, or every change fails.
class FailingFiles : public FileSystem {
public:
    static FailingFiles FullAt(int change) { return FailingFiles(change, false); }
    static FailingFiles ReadOnly() { return FailingFiles(0, true); }

    std::error_code Write(const Path& path, ByteView content) override {
        if (!Fails()) return FileSystem::Write(path, content);
        if (!_readOnly) FileSystem::Write(path, content.first(content.size() / 2));
        return _error;
    }
    std::error_code Rename(const Path& from, const Path& to) override {
        return Fails() ? _error : FileSystem::Rename(from, to);
    }
    std::error_code Remove(const Path& path) override { return Fails() ? _error : FileSystem::Remove(path); }

private:
    FailingFiles(int failAt, bool readOnly)
        : _left(failAt),
          _readOnly(readOnly),
          _error(std::make_error_code(readOnly ? std::errc::read_only_file_system : std::errc::no_space_on_device)) {}

    bool Fails() { return _readOnly || _left-- == 0; }

    int _left;
    bool _readOnly;
    std::error_code _error;
};

Bytes Blob(int count, const std::vector<std::string>& strings) {
    BinaryWriter writer;
    writer.WriteInt32(count);
    for (const std::string& text : strings) writer.WriteString(text);
    return writer.bytes();
}

class CloudTest : public SessionTest {
protected:
    /// Long enough for any transfer in these tests.
    static void Settle() { RunSeconds(1); }

    void LaunchSignedIn(const std::string& device = "phone") {
        Settle();
        Launch(device);
        PlatformManager::Instance->SignIn();
        Settle();
    }

    /// Has another device replace the saved game.
    void PutInCloud(const Bytes& data) {
        Settle();
        FolderGameServices other(folder.path() / "account");
        other.Activate({.savedGames = true});
        other.Authenticate([](bool) {});
        other.OpenSavedGame(GPGManager::savedGameFilename, [&](RequestStatus, const SavedGame& game) {
            other.CommitSavedGame(game, data, [](RequestStatus, const SavedGame&) {});
        });
        other.DeliverCompletions();
        other.DeliverCompletions();
    }

    /// Has another device commit the saved game as it is, with a longer played time, so that a commit under way is
    /// set aside for it.
    void CommitOverSavedGame(int times) {
        for (int i = 0; i < times; ++i) CommitOverSavedGame();
    }
    void CommitOverSavedGame() {
        FolderGameServices other(folder.path() / "account");
        other.Activate({.savedGames = true});
        other.Authenticate([](bool) {});
        other.OpenSavedGame(GPGManager::savedGameFilename, [&](RequestStatus, const SavedGame& game) {
            other.ReadSavedGame(game, [&, game](RequestStatus, const Bytes& data) {
                SavedGame longer = game;
                longer.playedTime = std::chrono::hours(1000);
                other.CommitSavedGame(longer, data, [](RequestStatus, const SavedGame&) {});
            });
        });
        for (int i = 0; i < 3; ++i) other.DeliverCompletions();
    }

    /// Plays a script on devices that share the account, and whose names begin with `prefix`. "A-" relaunches device
    /// A without the services once what the running one asked for has been saved, "A+" relaunches it and signs in,
    /// "A*" too but goes on before the saved game has been read, "A!" relaunches it and signs in at once, before what
    /// the running one asked for has been saved; "xr" and "xo" sign the running device in with reads or opens that
    /// fail; "w013" wins chapter 0, level 1 with three stars, "c02" all of chapter 0 with two, "r" resets the progress
    /// as the settings do, "." lets what was asked for be done, and
    /// "=300" expects chapter 0's stars once it is.
    /// "k" makes the running device one that an earlier build, which did not count resets, left behind; "o" has its
    /// last reset kept no record of what it saw, as the build before the record did; "#:-5" stores -5 as the count of
    /// resets that the running device has taken in, and "@:-5" has it save -5 as the account's. From "fr" on
    /// the services folder is read-only, from "f2" on its disk is full at the third change; "fs2" has another device
    /// commit twice while the next win is written, so that its commit is set aside; "fo" ends these.
    void Play(std::string_view script, const std::string& prefix) {
        std::optional<FailingFiles> files;
        int setAside = 0;
        for (const std::string& step : Split(script, ' ')) {
            const auto digit = [&](int i) { return step[i] - '0'; };
            const std::string device = prefix + step[0];
            if (step[1] == '!') {
                Launch(device);
                PlatformManager::Instance->SignIn();
            }
            if (step[0] == 'x') {
                Services::DesktopGames().failing = {step[1] == 'o' ? Request::Open : Request::Read};
                PlatformManager::Instance->SignIn();
            }
            if (step[1] == '-' || step[1] == '*') {
                Settle();
                Launch(device);
            }
            if (step[1] == '*') PlatformManager::Instance->SignIn();
            if (step[1] == '+') LaunchSignedIn(device);
            if (step[0] == 'w') Win(digit(1), digit(2), digit(3));
            if (step[0] == 'w' && setAside > 0) {
                RunFrames(2);
                CommitOverSavedGame(std::exchange(setAside, 0));
            }
            if (step[0] == 'c') WinChapter(digit(1), digit(2));
            if (step[0] == 'r') GameSession::ResetProgressOnEveryDevice();
            if (step[0] == '.') Settle();
            if (step[0] == '=') {
                Settle();
                EXPECT_EQ(Split(Progress(), ' ')[0], step.substr(1)) << script << ", at " << step;
            }
            if (step[0] == 'k') {
                Preferences::DeleteKey("ProgressResetCount");
                Preferences::Save();
            }
            if (step[0] == '#') {
                Preferences::SetInt("ProgressResetCount", *ParseInt(step.substr(2)));
                Preferences::Save();
            }
            if (step[0] == '@') {
                Settle();
                PlayerPrefsCloud::SetString("resetCount", step.substr(2));
                PlayerPrefsCloud::Save();
            }
            if (step[0] == 'o') {
                Settle();
                for (const Chapter& chapter : GameSession::chapters) {
                    const std::string key = fmt::format("chapter{}_starsAtReset", chapter.index);
                    Preferences::DeleteKey(key);
                    PlayerPrefsCloud::DeleteKey(key);
                }
                Preferences::Save();
                PlayerPrefsCloud::Save();
            }
            if (step[0] == 'f') {
                Settle();
                files.reset();
                setAside = step[1] == 's' ? digit(2) : 0;
                if (step[1] == 'r') files = FailingFiles::ReadOnly();
                if (std::isdigit(step[1])) files = FailingFiles::FullAt(digit(1));
                Services::DesktopGames().files = files ? &*files : &FileSystem::Disk();
            }
        }
        Settle();
        Services::DesktopGames().files = &FileSystem::Disk();
        TakeErrors();
    }
};

TEST_F(CloudTest, TwoDevicesMergeTheirProgressToTheEndOfTheGame) {
    Launch("tablet");
    Win(0, 0, 3);
    LaunchSignedIn("phone");
    WinChapter(0, 2);
    Win(1, 0, 1);

    LaunchSignedIn("tablet");
    EXPECT_EQ(Progress(), "322 100 -");
    EXPECT_EQ(GameSession::StarCount(), 8);
    EXPECT_TRUE(GameSession::IsLevelUnlocked(1, 1));
    WinChapter(1, 1);
    for (int level = 0; level < 3; ++level) {
        Win(2, level, 1);
        Settle();
    }
    Win(2, 0, 3);

    LaunchSignedIn("phone");
    EXPECT_EQ(Progress(), "322 111 311") << "saving goes on once the last chapter is finished";
}

TEST_F(CloudTest, TwoDevicesEndWithTheSameProgressWhateverTheOrderOfPlay) {
    const std::pair<const char*, const char*> cases[] = {
        {"A- w003 A+", "300 - -"},
        {"A* w003", "300 - -"},
        {"A+ w003 B- w012 B+", "320 - -"},
        {"A- c01 B- c03 w102 A+ B+", "333 200 -"},
        {"A+ c03 B+ A+ r", "000 - -"},
        {"A+ w003 B+ B- w012 A+ r B+", "020 - -"},
        {"A+ c03 A+ r B- w012 B+", "020 - -"},
        {"A+ c03 B+ A* r", "000 - -"},
        {"A+ c03 B+ A+ r w002", "200 - -"},
        {"A+ c03 B+ A+ r A- w012 B- w001 B+ A+", "020 - -"},
        {"A+ c03 B+ A- r w001 A+", "100 - -"},
        {"A+ w003 B+ A+ r B+ r w011 A+", "010 - -"},
        // A reset clears what the resetting device had seen, and keeps what was won where it was not known yet.
        {"A+ w003 w013 B+ B- r A+ w023 B+", "003 - -"},
        {"A+ w003 w013 B+ A+ r B- w023 B+", "003 - -"},
        {"A+ w003 w012 B+ B- r w001 A+ w023 w013 B+", "133 000 -"},
        {"A+ w003 w013 B+ A- r w023 B- r w002 r w001 A+ B+", "103 - -"},
        {"A+ c03 B+ A- r c01 B- r c02 w103 A+ B+", "222 300 -"},
        // Resets that kept no record of what they saw cleared everything that had not heard of them, and still do.
        {"A+ w003 w013 B+ B- r o A+ w023 B+", "000 - -"},
        {"A+ w003 w013 B+ A+ r o B- w023 B+", "000 - -"},
        // An install that an earlier build left without a count obeys a pending reset. Once stars are won again it
        // cannot tell the reset from its own progress, as before resets were counted.
        {"A+ c03 B+ k A+ r B+", "000 - -"},
        {"A+ c03 B+ k A+ r w012 B+", "333 000 -"},
        {"A+ c03 B+ k B+ A+ r B+", "000 - -"},
        // A commit that fails or is set aside leaves what this device knows of the saved game as it was.
        {"A+ w003 A+ fr w013 . r =000", "000 - -"},
        {"A+ w003 A+ f0 w013 . r =000", "000 - -"},
        {"A+ w003 A+ f1 w013 . r =000", "000 - -"},
        {"A+ w003 A+ f2 w013 . r =000", "000 - -"},
        {"A+ w003 A+ f3 w013 . r =000", "000 - -"},
        {"A+ w003 A+ f4 w013 . r =000", "000 - -"},
        {"A+ w003 A+ f5 w013 . r =000", "000 - -"},
        {"A+ w003 A+ fs1 w013 . r =000", "000 - -"},
        {"A+ w003 A+ fs2 w013 . r =000", "000 - -"},
        // A count of resets that was damaged, in the saved game or on the device, tells of none.
        {"A+ c03 B+ A+ @:-3 B+ =333 A+", "333 000 -"},
        {"A+ c03 B+ A+ @:-3 r B+", "000 - -"},
        {"A+ c03 B+ A+ @:2147483647 B+ =333 A+ r B+", "000 - -"},
        {"A+ c03 B+ A+ @:x B+ =333 A+", "333 000 -"},
        {"A+ c03 B+ A+ #:-5 A+ =333 B+", "333 000 -"},
        {"A+ c03 B+ A+ #:-5 r B+", "000 - -"},
        {"A+ c03 B+ #:2147483647 A+ r B+", "000 - -"},
        {"A+ c03 B+ #:2147483647 B+ r A+", "000 - -"},
        // Three devices, and a device that quits between a reset and its commit.
        {"A+ w003 w013 B+ C+ A- r B+ w023 C- r w002 A+ B+ C+", "203 - -"},
        {"A+ w003 w013 B+ C+ A+ fr r C+ w023 B+ A+", "003 - -"},
        {"A+ c03 B+ C+ A+ fr r A+ B+ C+", "000 - -"},
        {"A+ c03 B+ A+ r A! B+", "000 - -"},
        {"A+ c03 B+ A+ r A! w012 B+", "020 - -"},
        {"A+ w003 B+ fr r A+ w012 B+ A+", "020 - -"},
        {"A+ c03 B+ A+ r w012 B- r A+ B+", "020 - -"},
        {"A+ c03 B+ A+ r B- xr r w012 B+ A+", "020 - -"},
        {"A+ c03 B+ A+ r B- xo r w012 B+ A+", "020 - -"},
        {"A+ c03 B+ C- xr A+ r C+ B+", "000 - -"},
        {"A+ w003 B+ A+ r fs1 w012 B+ w001 A+", "120 - -"},
    };
    int run = 0;
    for (const auto& [script, expected] : cases) {
        const std::string prefix = fmt::format("{}.", run++);
        Play(script, prefix);
        // Both sign in twice, and then keep what they have when launched without the services.
        for (const char* device : {"A", "B", "A", "B"}) LaunchSignedIn(prefix + device);
        for (const char* device : {"A", "B"}) {
            LaunchSignedIn(prefix + device);
            EXPECT_EQ(Progress(), expected) << script << ", " << device << " signed in";
            Launch(prefix + device);
            EXPECT_EQ(Progress(), expected) << script << ", " << device << " without the services";
        }
        PutInCloud({});
    }
}

TEST_F(CloudTest, ADeviceThatIsBehindReadsInsteadOfWriting) {
    LaunchSignedIn("phone");
    Win(0, 0, 1);
    Settle();
    // Another device gets further while the phone plays: the phone's next save merges it rather than overwriting it.
    const Bytes further =
        Blob(3, {"chapter0_maxUnlockedLevel", "3", "chapter0_stars", "2,2,2,", "maxUnlockedChapter", "1"});
    PutInCloud(further);
    Win(0, 1, 3);
    Settle();
    EXPECT_EQ(Progress(), "232 000 -");
    // Once more, and then the phone is reset: its save reads first, and the reset stands.
    PutInCloud(further);
    GameSession::ResetProgress();
    PlayerPrefsCloud::Save();
    Settle();
    EXPECT_EQ(Progress(), "000 - -");
    LaunchSignedIn("tablet");
    EXPECT_EQ(Progress(), "000 - -");
}

TEST_F(CloudTest, AResetSavedOverAnotherDevicesWinKeepsOnlyTheWin) {
    LaunchSignedIn("phone");
    Win(0, 0, 3);
    Win(0, 1, 3);
    Settle();
    // Another device wins the third level, and the phone resets before it has read that: its save reads first.
    PutInCloud(Blob(4, {"chapter0_stars", "3,3,3,", "chapter0_maxUnlockedLevel", "3", "maxUnlockedChapter", "1",
                        "resetCount", "0"}));
    GameSession::ResetProgressOnEveryDevice();
    Settle();
    EXPECT_EQ(Progress(), "003 - -");
    LaunchSignedIn("tablet");
    EXPECT_EQ(Progress(), "003 - -");
}

TEST_F(CloudTest, ASaveAtAnyMomentOfTheFirstReadNeverReplacesTheSavedGame) {
    Launch("phone");
    WinChapter(0, 1);
    Win(1, 0, 1);
    LaunchSignedIn("tablet");
    WinChapter(0, 3);
    Settle();
    for (int frames = 1; frames < 10; ++frames) {
        Launch("phone");
        PlatformManager::Instance->SignIn();
        RunFrames(frames);
        PlayerPrefsCloud::Save();
        LaunchSignedIn("new" + std::to_string(frames));
        EXPECT_EQ(Progress(), "333 100 -") << frames;
    }
}

TEST_F(CloudTest, ASaveWritesTheValuesOfTheMomentItStarted) {
    // The saved game is open for writing, and the save takes its copy, in the frame after the request.
    constexpr int kOpening = 1;
    for (int frames = 0; frames < 8; ++frames) {
        LaunchSignedIn("phone");
        WinChapter(0, 3);
        Settle();
        PlayerPrefsCloud::Save();
        RunFrames(frames);
        // Too late for the save under way once it writes, which is made of the values it started with.
        GameSession::ResetProgress();
        Settle();
        LaunchSignedIn("tablet");
        EXPECT_EQ(Progress(), frames < kOpening ? "000 - -" : "333 000 -") << frames;
    }
}

TEST_F(CloudTest, ASaveDuringALaterReadFollowsIt) {
    for (int frames = 0; frames < 8; ++frames) {
        const std::string run = std::to_string(frames);
        LaunchSignedIn("phone" + run);
        // Another device gets further, and this one signs in again.
        PutInCloud(Blob(2, {"chapter0_stars", "3,3,3,", "chapter0_maxUnlockedLevel", "2"}));
        PlatformManager::Instance->ProcessSignIn(true);
        RunFrames(frames);
        PlayerPrefsCloud::SetString("Volume", "loud");
        // The game goes to the background, so the session merges nothing when the read ends.
        PlayerPrefsCloud::Save();
        GameSession::EndSession();
        Settle();
        LaunchSignedIn("tablet" + run);
        EXPECT_EQ(Progress(), "333 - -") << frames;
        EXPECT_EQ(PlayerPrefsCloud::GetString("Volume"), "loud") << frames;
        PutInCloud({});
    }
}

TEST_F(CloudTest, AResetIsNotUndoneByATransferUnderWay) {
    for (int frames = 0; frames < 8; ++frames) {
        LaunchSignedIn();
        WinChapter(0, 3);
        Settle();
        if (frames % 2 == 0) PlatformManager::Instance->ProcessSignIn(true);
        PlayerPrefsCloud::Save();
        RunFrames(frames);
        GameSession::ResetProgress();
        PlayerPrefsCloud::DeleteSave();
        Settle();
        EXPECT_FALSE(screen->loading);
        EXPECT_EQ(Progress(), "000 - -") << frames;
        LaunchSignedIn();
        EXPECT_EQ(Progress(), "000 - -") << frames;
    }
}

TEST_F(CloudTest, APendingResetReachesEveryDeviceUntilStarsAreWonAgain) {
    Launch("tablet");
    WinChapter(0, 3);
    LaunchSignedIn("phone");
    GameSession::ResetProgress();
    PlayerPrefsCloud::Save();

    LaunchSignedIn("tablet");
    EXPECT_EQ(Progress(), "000 - -");
    Win(0, 0, 2);
    LaunchSignedIn("phone");
    EXPECT_EQ(Progress(), "200 - -");
}

TEST_F(CloudTest, EveryFailureEndsWithTheIndicatorHiddenAndAllProgressWhole) {
    LaunchSignedIn("tablet");
    Win(0, 0, 3);
    Settle();
    const std::pair<Request, const char*> failures[] = {
        {Request::SignIn, "[GPGManager] Failed to sign in with Google Play Games."},
        {Request::Open, "[GPGManager] Failed to LOAD saved game data for READ. Reason: "},
        {Request::Read, "[GPGManager] Failed to READ saved game data. Reason: "},
        {Request::Commit, "[GPGManager] Failed to WRITE saved game data. Reason: "},
    };
    for (const auto& [request, line] : failures) {
        Launch("phone");
        Services::DesktopGames().failing = {request};
        PlatformManager::Instance->SignIn();
        RunFrames();
        EXPECT_EQ(screen->loading, request != Request::SignIn);
        Settle();
        WinChapter(0, 1);
        Settle();
        EXPECT_FALSE(screen->loading);
        EXPECT_TRUE(GameSession::IsChapterComplete(0));
        EXPECT_TRUE(Logged(line));
        EXPECT_EQ(TakeErrors().empty(), request == Request::SignIn);

        LaunchSignedIn("tablet");
        EXPECT_EQ(Progress(), "300 - -");
    }
}

TEST_F(CloudTest, AFailedDeleteIsLoggedAndLeavesTheSavedGame) {
    LaunchSignedIn("tablet");
    Win(0, 0, 3);
    Settle();
    const std::pair<Request, const char*> failures[] = {
        {Request::Open, "[GPGManager] Failed to LOAD saved game data for DELETE. Reason: "},
        {Request::Delete, "was not deleted"},
    };
    for (const auto& [request, line] : failures) {
        LaunchSignedIn("phone");
        Services::DesktopGames().failing = {request};
        PlayerPrefsCloud::DeleteSave();
        Settle();
        EXPECT_TRUE(Logged(line));
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_FALSE(screen->loading);
        EXPECT_EQ(Progress(), "300 - -");
        LaunchSignedIn("tablet");
        EXPECT_EQ(Progress(), "300 - -");
    }

    Services::DesktopGames().failing = {};
    PlayerPrefsCloud::DeleteSave();
    Settle();
    EXPECT_TRUE(Logged("[GPGManager] Succeeded to LOAD saved game data for DELETE."));
    LaunchSignedIn("new");
    EXPECT_EQ(Progress(), "000 - -");
}

TEST_F(CloudTest, SilentSignInIsRememberedUntilOneFails) {
    LaunchSignedIn();
    Launch();
    EXPECT_TRUE(PlatformManager::Instance->SilentLogin());
    Services::DesktopGames().failing = {Request::SignIn};
    PlatformManager::Instance->SignIn();
    PlatformManager::Instance->SignIn();
    Settle();
    EXPECT_EQ(screen->messages, std::vector<std::string>{"GS_CANNOT_CONNECT"});
    Launch();
    EXPECT_FALSE(PlatformManager::Instance->SilentLogin());
}

TEST_F(CloudTest, CloudValuesAreKeptByKeyUntilTheSignOut) {
    LaunchSignedIn();
    PlayerPrefsCloud::SetFloat("Volume", 0.25f);
    EXPECT_TRUE(PlayerPrefsCloud::HasKey("Volume"));
    EXPECT_FLOAT_EQ(PlayerPrefsCloud::GetFloat("Volume", 1), 0.25f);
    PlayerPrefsCloud::SetString("Volume", "loud");
    EXPECT_FLOAT_EQ(PlayerPrefsCloud::GetFloat("Volume", 1), 1) << "what is no number reads as the default";
    PlayerPrefsCloud::DeleteKey("Volume");
    EXPECT_FALSE(PlayerPrefsCloud::HasKey("Volume"));

    PlatformManager::Instance->SignOut();
    EXPECT_FALSE(PlatformManager::Instance->LoggedIn());
    EXPECT_FALSE(PlatformManager::Instance->SaveGameToCloud());
    Launch();
    EXPECT_FALSE(PlatformManager::Instance->SilentLogin()) << "a sign-out is remembered";
}

TEST_F(CloudTest, AMalformedSavedGameIsIgnoredAndReplacedByTheNextSave) {
    Launch();
    Win(0, 0, 2);
    for (const Bytes& blob : {Bytes{1}, Blob(-1, {}), Blob(2'000'000'000, {"resetProgress", "1"}),
                              Blob(2, {"chapter0_stars", "3,3,3,", "chapter0_stars", "1,"})}) {
        PutInCloud(blob);
        LaunchSignedIn();
        EXPECT_EQ(Progress(), "200 - -");
        EXPECT_FALSE(screen->loading);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    Win(0, 1, 1);
    LaunchSignedIn("tablet");
    EXPECT_EQ(Progress(), "210 - -");
}

TEST_F(CloudTest, CloudValuesOutOfRangeAreSkipped) {
    Launch();
    Win(0, 0, 2);
    PutInCloud(Blob(6, {"maxUnlockedChapter", "99", "chapter0_maxUnlockedLevel", "256", "chapter0_stars", "256,4,1,3,",
                        "chapter1_maxUnlockedLevel", "-1", "chapter1_stars", "x,2", "chapter2_maxUnlockedLevel", "4"}));
    LaunchSignedIn();
    EXPECT_EQ(Progress(), "201 020 000");
    EXPECT_EQ(GameSession::chapters[0].levelsCompleted, 1);
    EXPECT_EQ(GameSession::chapters[1].levelsCompleted, 0);
    EXPECT_EQ(GameSession::chapters[2].levelsCompleted, 0) << "the chapter has three levels";
    EXPECT_TRUE(Logged("ignoring the value 256"));
}

TEST_F(CloudTest, AStoredHighestLevelBeyondTheChapterReachesNoOtherDevice) {
    Launch("tablet");
    Win(0, 0, 3);
    Win(0, 1, 2);
    Chapter beyond = GameSession::chapters[0];
    beyond.levelsCompleted = 200;
    Preferences::SetString(beyond.PrefsKey(), beyond.GetProgressInfoString());
    LaunchSignedIn("tablet");
    LaunchSignedIn("phone");
    EXPECT_EQ(Progress(), "320 - -");
    EXPECT_EQ(GameSession::chapters[0].levelsCompleted, 3) << "the chapter has three levels";
    EXPECT_TRUE(GameSession::IsLevelUnlocked(0, 2));
    EXPECT_FALSE(Logged("ignoring the value"));
}

TEST_F(CloudTest, AchievementsNeedASignInAndShowOnEveryDevice) {
    std::vector<bool> results;
    const auto unlock = [&](AchievementID id) {
        AchievementManager::Instance->UnlockAchievement(id, [&](bool success) { results.push_back(success); });
        Settle();
    };
    Launch("phone");
    unlock(AchievementID::FinishedChapter1);
    LaunchSignedIn("phone");
    Entity::Create("Duplicate").Add<AchievementManager>();
    RunFrames();
    unlock(AchievementID::FinishedWithThreeStarsChapter2);
    unlock(static_cast<AchievementID>(11));
    Services::DesktopGames().failing = {Request::Report};
    unlock(AchievementID::FinishedGame);
    EXPECT_EQ(results, (std::vector{false, true, false, false}));

    LaunchSignedIn("tablet");
    Locale::GetCurrentLocale();
    PlatformManager::Instance->ShowAchievementsUI();
    ASSERT_EQ(screen->achievements.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(screen->achievements[i].unlocked, i == 6) << i;
    EXPECT_EQ(screen->achievements[6].title, Locale::GetString("ACHIEVEMENT_CHAPTER_STARS", 2));
}

}  // namespace
}  // namespace marivole

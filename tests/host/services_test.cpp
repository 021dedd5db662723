/*
 * Runs the folder-backed game services as one or two devices that share a temporary folder, and
 * checks how saved games and achievements settle. Requests finish when completions are delivered,
 * so the helpers make a request, deliver, and then return. The last test checks which links the
 * device agrees to open.
 */
#include "host/device/device.h"
#include "host/services/folder_game_services.h"
#include "support/host_test.h"
#include "support/temporary_folder.h"

namespace marivole {
namespace {

using namespace std::chrono_literals;

class ServicesTest : public HostTest {
protected:
    FolderGameServices SignedInDevice() const {
        FolderGameServices device(folder.path());
        // Saved games are switched on before signing in, and sign-in counts only once its
        // completion has been delivered.
        device.Activate({.savedGames = true});
        device.Authenticate([](bool) {});
        EXPECT_FALSE(device.IsAuthenticated()) << "completions arrive later";
        device.DeliverCompletions();
        return device;
    }

    static SavedGame Open(FolderGameServices& device) {
        SavedGame opened;
        device.OpenSavedGame("game", [&](RequestStatus, const SavedGame& game) { opened = game; });
        // The callback fills a local variable by reference, so it has to run before this function
        // returns.
        device.DeliverCompletions();
        return opened;
    }

    // The game is taken by value, so the caller's copy keeps its state and can be committed again
    // later.
    static void Commit(FolderGameServices& device, SavedGame game, std::chrono::seconds playedTime) {
        game.playedTime = playedTime;
        device.CommitSavedGame(game, {}, [](RequestStatus, const SavedGame&) {});
        device.DeliverCompletions();
    }

    TemporaryFolder folder;
};

TEST_F(ServicesTest, OfTwoConflictingCommitsTheLongerPlayedIsKept) {
    FolderGameServices phone = SignedInDevice();
    FolderGameServices tablet = SignedInDevice();
    // Opened before the phone commits, so both tablet commits conflict with the phone's: 1h loses
    // to 2h, while 3h wins.
    const SavedGame onTablet = Open(tablet);
    Commit(phone, Open(phone), 2h);
    Commit(tablet, onTablet, 1h);
    EXPECT_EQ(Open(tablet).playedTime, 2h);
    Commit(tablet, onTablet, 3h);
    EXPECT_EQ(Open(phone).playedTime, 3h);
}

TEST_F(ServicesTest, AchievementProgressOnlyRises) {
    FolderGameServices device = SignedInDevice();
    // 250 is capped at 100, and the later 10 does not lower it.
    for (const float percent : {40.0f, 250.0f, 10.0f}) device.ReportProgress("walker", percent, [](bool) {});
    device.DeliverCompletions();
    EXPECT_EQ(device.LoadAchievements(), (FolderGameServices::Achievements{{"walker", 100}}));
}

TEST_F(ServicesTest, OnlyWebAndMailLinksOpen) {
    for (const char* link : {"https://example.org", "file:///etc/passwd", "--help", "", "http://a\nb", "mailto:a@b"}) {
        Device::OpenLink(link);
    }
    EXPECT_EQ(Device::OpenedLinks(), (std::vector<std::string>{"https://example.org", "mailto:a@b"}));
}

}  // namespace
}  // namespace marivole

/*
 * Drives the parts of the session that meet the device: the connection name, the rate prompt, the
 * come-back notification, vibration, quitting, the build label and the chapter backgrounds. A test
 * calls GameSession or a platform class and then reads what Device, DesktopJavaBridge or the
 * recording screen has noted down. Time passes when WallClock is advanced by hand, and a new Boot
 * starts a device over, so the order of boots, clock steps and calls is part of what is tested.
 */
#include "host/device/device.h"

#include "host/device/wall_clock.h"
#include "host/files/preferences.h"
#include "host/scene/templates.h"
#include "host/services/services.h"
#include "session/chapter_themes.h"
#include "session/game_session.h"
#include "session/platform/device_feedback.h"
#include "session/platform/notification_manager.h"
#include "session_fixture.h"

namespace marivole {
namespace {

using namespace std::chrono_literals;
using RateAnswer = GameSession::RateAnswer;

class DeviceTest : public SessionTest {
protected:
    /// Returns whether the prompt came up, and then gives the answer.
    bool Prompted(RateAnswer answer) {
        // The screen stores the close callback during this call. Taking it out with exchange
        // leaves null behind, so a later call that brings no prompt can't find the callback of an
        // earlier one.
        GameSession::TryToShowRateThisApp();
        const auto close = std::exchange(screen->closeRatePrompt, nullptr);
        if (close) close(static_cast<int>(answer));
        return close != nullptr;
    }
};

TEST_F(DeviceTest, TheConnectionIsNamedByItsKind) {
    // The value 7 stands outside the three named kinds and checks the fallback name.
    for (const auto& [reachability, name] : {std::pair{Reachability::NotReachable, "OFF"},
                                             {Reachability::CarrierDataNetwork, "GSM"},
                                             {Reachability::LocalAreaNetwork, "LAN"},
                                             {static_cast<Reachability>(7), "ERR"}}) {
        Device::SetInternetReachability(reachability);
        EXPECT_EQ(GameSession::GetConnectionStatus(), name);
    }
}

TEST_F(DeviceTest, TheRatePromptReturnsWeeklyUntilItIsAnsweredForGood) {
    for (const RateAnswer last : {RateAnswer::Now, RateAnswer::Never}) {
        // Each answer gets a device name of its own, so the moment and the answer stored in the
        // first pass don't hold back the prompt in the second.
        Boot(last == RateAnswer::Now ? "phone" : "tablet");
        EXPECT_TRUE(Prompted(RateAnswer::Later));
        // An hour short of seven days nothing comes up, and the hour after it completes the week
        // exactly, so the limit itself already counts as due. The final 30 days show that Now and
        // Never both end the prompts.
        WallClock::Advance(7 * 24h - 1h);
        EXPECT_FALSE(Prompted(last));
        WallClock::Advance(1h);
        EXPECT_TRUE(Prompted(last));
        WallClock::Advance(30 * 24h);
        EXPECT_FALSE(Prompted(last));
        EXPECT_EQ(Device::OpenedLinks().size(), last == RateAnswer::Now ? 1u : 0u);
    }
}

TEST_F(DeviceTest, AnUnreadableMomentOfTheLastPromptCountsAsNever) {
    WallClock::MakeVirtual({});
    Preferences::SetString(GameSession::kRateThisAppLast, "yesterday");
    EXPECT_TRUE(Prompted(RateAnswer::Later));
    EXPECT_TRUE(Logged("yesterday"));
    // 621355968000000000 ticks lie between the years 1 and 1970, and the top bit is set.
    EXPECT_EQ(Preferences::GetString(GameSession::kRateThisAppLast), "-8602016068854775808");
}

TEST_F(DeviceTest, TheComeBackNotificationIsScheduledInThePlayersLanguage) {
    resources.Add("Configs/config", R"({"LocalNotificationDays": 2})");
    resources.Add("Texts/texts_de_DE", "\nCOME_BACK_TITLE\nTitel\nCOME_BACK_MESSAGE\nText\n");
    Device::SetLocale("de_DE");
    GameSession::ScheduleComeBackNotification();
    const auto notification = DesktopJavaBridge::ScheduledNotification("MVComeBack");
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->title + notification->body, "TitelText");
    EXPECT_EQ(notification->seconds, 2 * 86400);

    // The first notification has to go, or the check below would find it and not the result of the
    // second attempt.
    NotificationManager::CancelLocalNotification("MVComeBack");
    Boot();
    Services::DesktopJava().RemoveClass(std::string(NotificationPluginAndroid::AndroidControllerClassName));
    GameSession::ScheduleComeBackNotification();
    EXPECT_FALSE(DesktopJavaBridge::ScheduledNotification("MVComeBack"));
    EXPECT_TRUE(Logged("failed to initialize Java class com.velmorstudio.velmorlib.LocalNotificationController"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(DeviceTest, FeedbackReachesTheVibratorAndTheView) {
    // This is a reference, so after each vibration it shows the newest call without being fetched
    // again.
    const auto& call = Services::DesktopJava().lastFeedback();
    NativeVibration::Vibrate(30);
    EXPECT_EQ(call.method, "vibrate");
    EXPECT_EQ(call.arguments.at(0).As<std::int64_t>(), 30);
    EXPECT_TRUE(HapticFeedback::Execute());

    NativeVibration::Vibrate({0, 100, 50}, 1);
    EXPECT_EQ(call.method, "vibrate");
    ASSERT_EQ(call.arguments.size(), 2u);
    EXPECT_EQ(call.arguments[0].As<std::vector<std::int64_t>>(), (std::vector<std::int64_t>{0, 100, 50}));
    EXPECT_EQ(call.arguments[1].As<std::int32_t>(), 1);
    using Act = void (*)();
    // Vibrate has several overloads, and the Act type picks the one without arguments.
    for (const auto& [act, method] :
         {std::pair<Act, const char*>{&NativeVibration::Cancel, "cancel"}, {&NativeVibration::Vibrate, "vibrate"}}) {
        act();
        EXPECT_EQ(call.method, method);
        EXPECT_TRUE(call.arguments.empty()) << method;
    }
}

TEST_F(DeviceTest, QuittingWaitsForTheConfirmation) {
    GameSession::AskQuitApplication();
    EXPECT_FALSE(Device::QuitRequested());
    screen->confirmQuit();
    EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(DeviceTest, TheBuildLabelNamesTheRevisionWhenThereIsOne) {
    resources.Hide("svnrev");
    EXPECT_EQ(GameSession::GetBuildInfo(), "manual build, kill it with fire");
    // The line break after the number must not reach the label or spoil the number.
    resources.Add("svnrev", "412\n");
    EXPECT_EQ(GameSession::GetBuildInfo(), "ver " + GameSession::GetAppVersion() + " build 412");
    EXPECT_EQ(GameSession::GetBuildNumber(), 412);
}

TEST_F(DeviceTest, BackgroundsRepeatBeyondTheThemesAndFallBackToThePlainOne) {
    for (const char* path : {"Meadow", "Blocks/GameBackground"}) Templates::Register(path, [](Entity&) {});
    Templates::Register("ChapterThemes", [](Entity& root) {
        auto& themes = root.Add<ChapterThemes>().themes;
        themes.resize(2);
        themes[1].ingameBackground = Templates::Find("Meadow");
    });
    GameSession::currentChapter = 3;
    // With two themes, chapter 3 wraps to index 3 % 2 = 1, the meadow. Chapter 2 wraps to index 0,
    // whose theme names no background, so the plain one is used. GetThemeForChapter doesn't wrap
    // and finds nothing for 2.
    EXPECT_EQ(GameSession::GetPreferredBackgroundForChapter(-1), Templates::Find("Meadow"));
    EXPECT_EQ(GameSession::GetPreferredBackgroundForChapter(2), Templates::Find("Blocks/GameBackground"));
    EXPECT_FALSE(ChapterThemes::GetThemeForChapter(2) || ChapterThemes::GetThemeForChapter(-1));
}

}  // namespace
}  // namespace marivole

/*
 * Connects the session to the device: the come-back notification, the rate prompt, quitting, build
 * details and chapter backgrounds. The rate prompt keeps its state in the preferences: one key
 * ends it for good, another holds the moment of the last attempt and spaces the next. Its answer
 * comes back later through a callback, not as a return value.
 */
#include <limits>

#include "host/core/log.h"
#include "host/core/strings.h"
#include "host/device/device.h"
#include "host/files/preferences.h"
#include "host/files/resources.h"
#include "host/input/input.h"
#include "host/scene/templates.h"
#include "session/chapter_themes.h"
#include "session/game_config.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "session/platform/notification_manager.h"
#include "session/session_screen.h"
#include "session/ticks.h"

namespace marivole {
namespace {

constexpr int kDefaultComeBackDays = 3;

// A stored moment keeps its ticks in the low 62 bits; the top bit says that it was taken from the local clock.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
// This is the sign bit, so a stored moment reads as a negative number until the mask takes the bit
// off.
constexpr std::int64_t kLocalClockBit = std::numeric_limits<std::int64_t>::min();

// Without a stored moment, or with text that is no number, the result is tick 0, so long ago that
// the interval has passed.
Ticks LastRatePrompt() {
    const std::string text = Preferences::GetString(GameSession::kRateThisAppLast, "0");
    const auto moment = ParseInt64(text);
    if (!moment) Log::Warning("[GameSession] {} is no number: {}", GameSession::kRateThisAppLast, text);
    return Ticks(moment.value_or(0) & kTicksMask);
}

std::optional<std::string> BuildRevision() {
    const auto text = Resources::LoadText("svnrev");
    if (!text) return std::nullopt;
    return text->substr(0, text->find_first_of("\r\n"));
}

}  // namespace

void GameSession::ScheduleComeBackNotification() {
    Locale::GetCurrentLocale();
    const std::chrono::days delay(GameConfig::GetIntValue("LocalNotificationDays", kDefaultComeBackDays));
    const std::string key(kComeBackNotification);
    NotificationManager::CancelLocalNotification(key);
    // The old notification is cancelled first under the same key, so each call starts the delay
    // anew. The delay is passed in seconds: 3 days become 259200.
    NotificationManager::ScheduleLocalNotification(key, Locale::GetString("COME_BACK_TITLE"),
                                                   Locale::GetString("COME_BACK_MESSAGE"),
                                                   std::chrono::seconds(delay).count());
}

bool GameSession::TryToShowRateThisApp(const std::function<void()>& afterwards) {
    if (Preferences::GetInt(kRateThisAppDone) == 1) return false;
    const Ticks now = TicksNow();
    if (now - LastRatePrompt() < std::chrono::days(kRateThisAppIntervalDays)) return false;
    // Moment and count are stored before the prompt is requested, so the interval runs from the
    // attempt, whatever the answer.
    Preferences::SetString(kRateThisAppLast, std::to_string(now.count() | kLocalClockBit));
    Preferences::Increment(kRateThisAppCount);
    // The callback holds its own copy of `afterwards`, since the caller's function may be gone
    // when the prompt closes.
    return SessionScreen::Current().ShowRatePrompt([afterwards](int answer) {
        OnRateThisAppClosed(answer);
        if (afterwards) afterwards();
    });
}

void GameSession::OnRateThisAppClosed(int retValue) {
    const auto answer = static_cast<RateAnswer>(retValue);
    // Later stores nothing here, so the prompt can return once the interval has passed.
    if (answer == RateAnswer::Now || answer == RateAnswer::Never) Preferences::SetInt(kRateThisAppDone, 1);
    if (answer == RateAnswer::Now) Device::OpenLink(GameConfig::GetStringValue(kRateThisAppUrl));
}

bool GameSession::BackKeyPressed() {
    return Input::KeyWentDown(Key::Escape);
}

void GameSession::AskQuitApplication(bool /*exclusive*/) {
    SessionScreen::Current().ShowQuitConfirmation(Locale::GetString("QUIT_CONFIRM"), QuitApplication);
}

void GameSession::QuitApplication() {
    Device::RequestQuit();
}

std::string GameSession::GetBuildInfo() {
    const auto revision = BuildRevision();
    return revision ? fmt::format("ver {} build {}", GetAppVersion(), *revision) : "manual build, kill it with fire";
}

int GameSession::GetBuildNumber() {
    // 0 means not looked up yet. A missing or unreadable revision becomes -1, which is kept as
    // well, so the resource is not read again.
    if (buildNumber == 0) buildNumber = ParseInt(BuildRevision().value_or("")).value_or(-1);
    return buildNumber;
}

std::string GameSession::GetAppVersion() {
    return std::string(Device::ApplicationVersion());
}

std::string GameSession::GetConnectionStatus() {
    switch (Device::InternetReachability()) {
        case Reachability::NotReachable: return "OFF";
        case Reachability::CarrierDataNetwork: return "GSM";
        case Reachability::LocalAreaNetwork: return "LAN";
    }
    return "ERR";
}

Entity* GameSession::GetPreferredBackgroundForChapter(int which) {
    if (which < 0) which = currentChapter;
    // Chapters beyond the themes start over: with 4 themes, chapter 5 takes theme 1. The check on
    // the count avoids a division by zero.
    if (const int count = ChapterThemes::ThemeCount(); count > 0) which %= count;
    Entity* background = ChapterThemes::GetChapterInGameBackground(which);
    return background ? background : Templates::Find("Blocks/GameBackground");
}

}  // namespace marivole

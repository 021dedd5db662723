#include "session/game_session.h"

#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/files/preferences.h"
#include "session/platform/player_prefs_cloud.h"
#include "session/session_screen.h"
#include "session/ticks.h"

namespace marivole {
namespace {

constexpr std::string_view kSessionCount = "SessionCount";
constexpr std::string_view kSessionIndex = "SessionIndex";
constexpr std::string_view kTotalPlayTime = "TotalPlayTime";
/// A gift of solutions to those who played the earlier free edition.
constexpr int kFreeEditionReward = 50;

const RunState::Resetter kReset([] {
    GameSession::chapters.clear();
    GameSession::chaptersVersion = -1;
    GameSession::playScreenInitiator.clear();
    GameSession::LoadLevel(0, 0);
    GameSession::unlockAll = false;
    GameSession::buildNumber = 0;
    GameSession::lastPlayedLevel = "Menu";
    GameSession::levelPlayId = 0;
    GameSession::sessionCount = 0;
    GameSession::sessionStartTime = TicksNow().count();
    GameSession::totalPlayTime = 0;
    GameSession::gameState = GameSession::GameState::Default;
    GameSession::registeredFlagConditions.clear();
    GameSession::SetStarCount(0);
    GameSession::SetSolutionCount(0);
});

/// The free edition counted sessions but knew no reward flag. Sets the flag, so the answer is yes only once.
bool DetectFreeEdition() {
    const bool playedBefore = Preferences::HasKey(kSessionCount);
    if (playedBefore && Preferences::HasKey(GameSession::kShowFreemiumToPremiumReward)) return false;
    Preferences::SetInt(GameSession::kShowFreemiumToPremiumReward, playedBefore ? 1 : 0);
    return playedBefore;
}

void ListenToCloud(bool listen) {
    CloudListener* listener = PlayerPrefsCloud::listener;
    if (!listener) return;
    // The session is no object, so the listener stands in for it as the subscriber.
    listener->OnDataChanged.Unsubscribe(listener);
    if (listen) listener->OnDataChanged.Subscribe(listener, GameSession::OnCloudDataChanged);
}

}  // namespace

std::int64_t GameSession::sessionStartTime = TicksNow().count();

void GameSession::StartSession() {
    const bool migrationDue = DetectFreeEdition();
    NoteUncountedResets();
    sessionCount = Preferences::Increment(kSessionCount);
    lastPlayedLevel = "Menu";
    totalPlayTime = Preferences::GetInt(kTotalPlayTime);
    sessionStartTime = TicksNow().count();
    PlayerPrefsCloud::Init();
    ListenToCloud(true);

    // The stock comes first: loading may meet a pending reset, which stores it.
    _solutionCount = migrationDue ? Preferences::GetInt("BoughtItemSolutions") + kFreeEditionReward
                                  : Preferences::GetInt(kSolutionCount);
    LoadChapters(false);
    if (migrationDue) ResetProgress();
}

void GameSession::EndSession() {
    Preferences::SetInt(kTotalPlayTime, GetTotalTimePlayed());
    ListenToCloud(false);
}

int GameSession::GetTotalTimePlayed() {
    const Ticks now = TicksNow();
    const auto thisSession = std::chrono::duration_cast<std::chrono::seconds>(now - Ticks(sessionStartTime));
    const auto total = static_cast<int>(totalPlayTime + thisSession.count());
    if (total < 0) Log::Error("wtf bad play time {}, now: {}, sessionstart: {}", total, now.count(), sessionStartTime);
    return total;
}

void GameSession::IgnoreNextInterrupt() {
    SessionScreen::Current().IgnoreNextInterrupt();
}

void GameSession::OnCloudDataChanged() {
    Log::Info("GameSession cloud changed");
    TakeInCloudProgress();
    ComputeTotalStars();
    // What was won here signed out, or while the cloud was being read, goes to the other devices, and what came from
    // them stays here for a launch without the services.
    WriteProgressToCloud();
    SaveUserProgress();
    PlayerPrefsCloud::Save();
}

int GameSession::GetSessionIndex() {
    return Preferences::GetInt(kSessionIndex);
}

void GameSession::IncrementSessionIndex() {
    Preferences::Increment(kSessionIndex);
}

void GameSession::SendLevelStartEvent(std::string_view /*from*/) {
    levelPlayId = Preferences::Increment("LevelPlayId");
}

bool GameSession::GetSetting(std::string_view key) {
    return Preferences::GetInt(key, 1) == 1;
}

void GameSession::SetSetting(std::string_view key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
    Preferences::Save();
}

}  // namespace marivole

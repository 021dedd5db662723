#include "session/platform/gpg_manager.h"

#include "host/core/log.h"
#include "host/device/wall_clock.h"
#include "host/files/binary_reader.h"
#include "host/files/binary_writer.h"
#include "host/files/preferences.h"
#include "host/scene/entity.h"
#include "host/services/services.h"
#include "session/game_session.h"
#include "session/platform/player_prefs_cloud.h"
#include "session/session_screen.h"

namespace marivole {
namespace {

/// The services settle conflicts by played time, so progress is passed off as time: an hour a chapter and a minute a
/// level.
std::chrono::seconds ProgressAsPlayedTime() {
    const int chapter = GameSession::GetMaxUnlockedChapter();
    const int level = GameSession::IsChapterComplete(chapter) ? GameSession::chapters[chapter].levelCount
                                                              : GameSession::GetMaxUnlockedLevel();
    return std::chrono::hours(chapter) + std::chrono::minutes(level);
}

/// What is logged of one kind of request: on success, and before the reason of a failure.
struct RequestLog {
    const char* succeeded;
    const char* failed;
};

constexpr RequestLog kOpenForRead{"[GPGManager] Succeeded to LOAD saved game data for READ.",
                                  "[GPGManager] Failed to LOAD saved game data for READ. Reason: "};
constexpr RequestLog kOpenForWrite{"[GPGManager] Succeeded to LOAD saved game data for WRITE.",
                                   "[GPGManager] Failed to LOAD saved game data for WRITE. Reason: "};
constexpr RequestLog kOpenForDelete{"[GPGManager] Succeeded to LOAD saved game data for DELETE.",
                                    "[GPGManager] Failed to LOAD saved game data for DELETE. Reason: "};
constexpr RequestLog kRead{"[GPGManager] Succeeded to READ saved game data.",
                           "[GPGManager] Failed to READ saved game data. Reason: "};
constexpr RequestLog kWrite{"[GPGManager] Succeeded to WRITE saved game data.",
                            "[GPGManager] Failed to WRITE saved game data. Reason: "};

/// Logs how a request went. A failure ends whatever the player was waiting for.
bool Succeeded(RequestStatus status, const RequestLog& log) {
    if (status == RequestStatus::Success) {
        Log::Info("{}", log.succeeded);
        return true;
    }
    Log::Error("{}{}", log.failed, NameOf(status));
    SessionScreen::Current().HideLoadingIndicator();
    return false;
}

}  // namespace

void GPGManager::OnCreate() {
    if (Instance) {
        entity().Destroy();
        return;
    }
    Instance = this;
    Services::Games().Activate({.savedGames = true, .debugLog = false});
    _silentLogin = Preferences::GetInt(SilentAuthenticationPrefKey()) != 0;
}

void GPGManager::SignIn() {
    if (LoggedIn() || _loggingIn) {
        Log::Warning("[GPGManager] Ignoring repeated call to SignIn().");
        return;
    }
    _loggingIn = true;
    if (_silentLogin) {
        Services::Games().AuthenticateSilently(WhileAlive(&GPGManager::ProcessSignIn));
    } else {
        Log::Info("[GPGManager] SignIn");
        Services::Social().Authenticate(WhileAlive(&GPGManager::ProcessSignIn));
    }
}

void GPGManager::ProcessSignIn(bool success) {
    Log::Info("[GPGManager] ProcessSignIn {}", ToText(success));
    SetSilentLogin(success);
    if (success) {
        SessionScreen::Current().ShowLoadingIndicator();
        OpenForRead();
    } else {
        SessionScreen::Current().ShowLocalizedMessageBox("GS_CANNOT_CONNECT");
        Log::Warning("[GPGManager] Failed to sign in with Google Play Games.");
    }
    _loggingIn = false;
}

void GPGManager::SignOut() {
    Services::Games().SignOut();
    SetSilentLogin(false);
}

bool GPGManager::SaveGameToCloud() {
    if (!LoggedIn()) return false;
    Services::Games().OpenSavedGame(savedGameFilename, WhileAlive(&GPGManager::OnOpenedForWrite));
    return true;
}

void GPGManager::DeleteSaveGameFromCloud() {
    if (!LoggedIn()) return;
    // A transfer that went on would bring the deleted progress back.
    StopTransfer();
    Services::Games().OpenSavedGame(savedGameFilename, WhileAlive(&GPGManager::OnOpenedForDelete));
}

void GPGManager::SavedGameSetString(std::string_view key, std::string_view value) {
    if (ready()) (*savedDataDictionary)[std::string(key)] = value;
}

std::optional<std::string> GPGManager::SavedGameGetString(std::string_view key) const {
    if (!ready()) return std::nullopt;
    const auto found = savedDataDictionary->find(key);
    return found != savedDataDictionary->end() ? std::optional(found->second) : std::nullopt;
}

void GPGManager::SavedGameDeleteKey(std::string_view key) {
    if (ready()) savedDataDictionary->erase(std::string(key));
}

void GPGManager::OpenForRead() {
    _reading = true;
    Services::Games().OpenSavedGame(savedGameFilename, WhileAlive(&GPGManager::OnOpenedForRead));
}

void GPGManager::OnOpenedForRead(RequestStatus status, const SavedGame& game) {
    // A delete has called the read off.
    if (!_reading) return;
    if (!Succeeded(status, kOpenForRead)) {
        _reading = false;
        return;
    }
    Services::Games().ReadSavedGame(game, WhileAlive(&GPGManager::OnDataRead));
}

void GPGManager::OnOpenedForWrite(RequestStatus status, const SavedGame& game) {
    if (!Succeeded(status, kOpenForWrite)) return;
    // Written now, the saved game would lose what the read is about to bring.
    if (_reading) return;
    const std::chrono::seconds playedTime = ProgressAsPlayedTime();
    // What has not been read, or has got further on another device, is merged rather than overwritten.
    if (!savedDataDictionary || playedTime < game.playedTime) {
        _reading = true;
        OnOpenedForRead(status, game);
        return;
    }
    SavedGame update = game;
    update.playedTime = playedTime;
    update.description = "Saved game at " + WallClock::NowAsText();
    StopTransfer();
    _transfer = Run(_WritePairs(*savedDataDictionary, std::move(update)));
}

void GPGManager::OnOpenedForDelete(RequestStatus status, const SavedGame& game) {
    if (!Succeeded(status, kOpenForDelete)) return;
    StopTransfer();
    Services::Games().DeleteSavedGame(game);
    savedDataDictionary.emplace();
}

void GPGManager::OnDataRead(RequestStatus status, const Bytes& data) {
    if (!_reading) return;
    if (!Succeeded(status, kRead)) {
        _reading = false;
        return;
    }
    Stop(_transfer);
    if (data.empty()) {
        FinishReading({});
    } else {
        _transfer = Run(_ReadPairs(data));
    }
}

void GPGManager::OnCommitted(RequestStatus status, const SavedGame& /*game*/) {
    if (Succeeded(status, kWrite)) SessionScreen::Current().HideLoadingIndicator();
}

Routine GPGManager::_ReadPairs(Bytes data) {
    co_await NextFrame();
    BinaryReader reader(data);
    Dictionary dictionary;
    const int count = reader.ReadInt32();
    if (count < 0) reader.Fail();
    for (int i = 0; i < count && !reader.failed(); ++i) {
        std::string key = reader.ReadString();
        if (!dictionary.emplace(std::move(key), reader.ReadString()).second) reader.Fail();
        co_await NextFrame();
    }
    if (reader.failed()) {
        // Not even its first pairs are trusted, since one of them could ask for a reset.
        Log::Error("[GPGManager] Ignoring malformed saved game data.");
        dictionary = savedDataDictionary.value_or(Dictionary());
    }
    FinishReading(std::move(dictionary));
}

void GPGManager::FinishReading(Dictionary dictionary) {
    savedDataDictionary = std::move(dictionary);
    _reading = false;
    if (PlayerPrefsCloud::listener) PlayerPrefsCloud::listener->OnDataChangedExternally("Saved game data changed.");
    SessionScreen::Current().HideLoadingIndicator();
}

Routine GPGManager::_WritePairs(Dictionary dictionary, SavedGame update) {
    BinaryWriter writer;
    writer.WriteInt32(static_cast<std::int32_t>(dictionary.size()));
    for (const auto& [key, value] : dictionary) {
        writer.WriteString(key);
        writer.WriteString(value);
        co_await NextFrame();
    }
    Services::Games().CommitSavedGame(update, writer.bytes(), WhileAlive(&GPGManager::OnCommitted));
}

void GPGManager::StopTransfer() {
    Stop(_transfer);
    if (std::exchange(_reading, false)) SessionScreen::Current().HideLoadingIndicator();
}

}  // namespace marivole

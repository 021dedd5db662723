#include "session/platform/gpg_manager.h"

#include <algorithm>
#include <vector>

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

/// Logs how a request went, and returns whether it succeeded.
bool LogOutcome(RequestStatus status, const RequestLog& log) {
    if (status == RequestStatus::Success) {
        Log::Info("{}", log.succeeded);
        return true;
    }
    Log::Error("{}{}", log.failed, NameOf(status));
    return false;
}

std::optional<std::string> ValueIn(const auto& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? std::optional(found->second) : std::nullopt;
}

/// Lays what this device changed since it last saw the saved game over the saved game as it is now. Where the saved
/// game changed the same key otherwise, its value stands: progress is merged by the session, which writes it back. A
/// new count of resets stands only with the changes it was made with: over stars from before the reset, it would tell
/// that they came after it. So with one, nothing of this device's stands when any key clashes.
template <class Dictionary>
Dictionary KeepOwnChanges(Dictionary saved, const Dictionary& known, const Dictionary& mine) {
    using Change = std::pair<std::string, std::optional<std::string>>;
    std::vector<Change> changes;
    for (const auto& [key, value] : mine) {
        if (ValueIn(known, key) != value) changes.emplace_back(key, value);
    }
    for (const auto& pair : known) {
        if (!mine.contains(pair.first)) changes.emplace_back(pair.first, std::nullopt);
    }
    const auto clashes = [&](const Change& change) {
        const auto now = ValueIn(saved, change.first);
        return now != ValueIn(known, change.first) && now != change.second;
    };
    const auto counts = [](const Change& change) { return change.first == GameSession::kCloudResetCount; };
    if (std::ranges::any_of(changes, counts) && std::ranges::any_of(changes, clashes)) return saved;
    for (const Change& change : changes) {
        if (clashes(change)) continue;
        if (change.second) {
            saved[change.first] = *change.second;
        } else {
            saved.erase(change.first);
        }
    }
    return saved;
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
    // The read under way may bring what another device saved, so the save follows it.
    _saveAfterRead = _reading;
    if (!_reading) Services::Games().OpenSavedGame(savedGameFilename, WhileAlive(&GPGManager::OnOpenedForWrite));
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
    if (!LogOutcome(status, kOpenForRead)) {
        EndRead();
        return;
    }
    _readRevision = game.revision;
    Services::Games().ReadSavedGame(game, WhileAlive(&GPGManager::OnDataRead));
}

void GPGManager::OnOpenedForWrite(RequestStatus status, const SavedGame& game) {
    if (!LogOutcome(status, kOpenForWrite)) {
        SessionScreen::Current().HideLoadingIndicator();
        return;
    }
    // Written now, the saved game would lose what the read is about to bring.
    if (_reading) {
        _saveAfterRead = true;
        return;
    }
    // What another device saved since this one last saw the saved game is merged first, and then written.
    if (!savedDataDictionary || game.revision != _knownRevision) {
        _reading = _saveAfterRead = true;
        OnOpenedForRead(status, game);
        return;
    }
    SavedGame update = game;
    update.playedTime = ProgressAsPlayedTime();
    update.description = "Saved game at " + WallClock::NowAsText();
    StopTransfer();
    _transfer = Run(_WritePairs(*savedDataDictionary, std::move(update)));
}

void GPGManager::OnOpenedForDelete(RequestStatus status, const SavedGame& game) {
    if (!LogOutcome(status, kOpenForDelete)) return;
    StopTransfer();
    Services::Games().DeleteSavedGame(game);
    savedDataDictionary.emplace();
    _known.clear();
    _knownRevision.reset();
    _committingGame.reset();
}

void GPGManager::OnDataRead(RequestStatus status, const Bytes& data) {
    if (!_reading) return;
    if (!LogOutcome(status, kRead)) {
        EndRead();
        return;
    }
    Stop(_transfer);
    if (data.empty()) {
        FinishReading({});
    } else {
        _transfer = Run(_ReadPairs(data));
    }
}

void GPGManager::OnCommitted(RequestStatus status, const SavedGame& game) {
    // One set aside for another device's completes with that device's saved game, whose revision may be the same.
    const bool landed = LogOutcome(status, kWrite) && _committingGame && game.revision == _committingGame->revision &&
                        game.playedTime == _committingGame->playedTime &&
                        game.description == _committingGame->description;
    if (landed) {
        _known = std::move(_committing);
        _knownRevision = game.revision;
    } else {
        // The saved game holds what it held, or another device's: it is read before the next write.
        _knownRevision.reset();
    }
    _committing.clear();
    _committingGame.reset();
    SessionScreen::Current().HideLoadingIndicator();
}

void GPGManager::EndRead() {
    _reading = _saveAfterRead = false;
    SessionScreen::Current().HideLoadingIndicator();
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
    savedDataDictionary = savedDataDictionary ? KeepOwnChanges(dictionary, _known, *savedDataDictionary) : dictionary;
    _known = std::move(dictionary);
    _knownRevision = _readRevision;
    _reading = false;
    if (PlayerPrefsCloud::listener) PlayerPrefsCloud::listener->OnDataChangedExternally("Saved game data changed.");
    SessionScreen::Current().HideLoadingIndicator();
    if (_saveAfterRead) SaveGameToCloud();
}

Routine GPGManager::_WritePairs(Dictionary dictionary, SavedGame update) {
    BinaryWriter writer;
    writer.WriteInt32(static_cast<std::int32_t>(dictionary.size()));
    for (const auto& [key, value] : dictionary) {
        writer.WriteString(key);
        writer.WriteString(value);
        co_await NextFrame();
    }
    _committing = std::move(dictionary);
    _committingGame = update;
    ++_committingGame->revision;
    Services::Games().CommitSavedGame(update, writer.bytes(), WhileAlive(&GPGManager::OnCommitted));
}

void GPGManager::StopTransfer() {
    Stop(_transfer);
    if (_reading) EndRead();
}

}  // namespace marivole

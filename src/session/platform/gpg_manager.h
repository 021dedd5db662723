#pragma once

#include <map>

#include "host/services/game_services.h"
#include "session/platform/platform_manager.h"

namespace marivole {

/// The platform manager over the store's game services. It keeps the cloud's keys and values in one saved game, which
/// it reads after every sign-in and writes on request, one pair a frame. It writes only over the saved game as it last
/// read or wrote it: one that another device has changed since is read first, and the session merges it.
class GPGManager : public PlatformManager {
public:
    static constexpr const char* savedGameFilename = "MarivoleGameData.sav";

    void OnCreate() override;

    void SignIn() override;
    void ProcessSignIn(bool success) override;
    void SignOut() override;

    bool SaveGameToCloud() override;
    void DeleteSaveGameFromCloud() override;
    bool SavedGameHasKey(std::string_view key) const override { return SavedGameGetString(key).has_value(); }
    void SavedGameSetString(std::string_view key, std::string_view value) override;
    std::optional<std::string> SavedGameGetString(std::string_view key) const override;
    void SavedGameDeleteKey(std::string_view key) override;

private:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    bool ready() const { return savedDataDictionary && LoggedIn(); }

    void OpenForRead();
    void OnOpenedForRead(RequestStatus status, const SavedGame& game);
    void OnOpenedForWrite(RequestStatus status, const SavedGame& game);
    void OnOpenedForDelete(RequestStatus status, const SavedGame& game);
    void OnDataRead(RequestStatus status, const Bytes& data);
    void OnCommitted(RequestStatus status, const SavedGame& game);
    void EndRead();

    // A SavedGameBlob is the number of pairs, then the key and the value of each.
    Routine _ReadPairs(Bytes data);
    void FinishReading(Dictionary dictionary);
    Routine _WritePairs(Dictionary dictionary, SavedGame update);
    void StopTransfer();

    /// Nothing until a read has finished, and never half of one.
    std::optional<Dictionary> savedDataDictionary;
    /// The saved game as this device last read it or saw its write land, and its revision then. What the dictionary
    /// holds beyond it are this device's own changes, which outlive a read of what another device saved.
    Dictionary _known;
    std::optional<int> _knownRevision;
    /// The pairs of the commit under way, and the saved game they make if it lands. They become known only then: a
    /// commit that fails or is set aside leaves the saved game as it was.
    Dictionary _committing;
    std::optional<SavedGame> _committingGame;
    /// The revision of the saved game that the read under way opened.
    int _readRevision = 0;
    /// The one read or write under way.
    RoutineId _transfer{};
    /// From the request to open the saved game for a read until the read is merged.
    bool _reading = false;
    /// A save was asked for during the read, and follows it.
    bool _saveAfterRead = false;
};

}  // namespace marivole

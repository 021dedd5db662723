#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/files/file_system.h"
#include "host/services/game_services.h"

namespace marivole {

class StoredFile;

/// The desktop's stand-in for the store's game services: one account, whose saved games and achievements are files
/// in a folder. Installations that share the folder behave like devices that share an account.
class FolderGameServices final : public GameServicesClient, public SocialPlatform {
public:
    enum class Request { SignIn, Open, Read, Commit, Delete, Report };
    /// Progress in percent by achievement id. An achievement that was never reported is absent.
    using Achievements = std::map<std::string, float>;

    /// `$MARIVOLE_SERVICES_DIR`, or else a folder inside the data folder.
    static std::filesystem::path DefaultFolder();

    explicit FolderGameServices(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The host has no windows of its own, so the game supplies the achievements screen.
    std::function<void(const Achievements&)> achievementsScreen;
    /// Requests of these kinds fail, as they might on a bad network.
    std::set<Request> failing;
    /// Where the folder's files are changed, so that a test can fill the disk or make the folder read-only.
    FileSystem* files = &FileSystem::Disk();

    /// Carries out the requests made before this call, in order. Called once a frame.
    void DeliverCompletions();
    Achievements LoadAchievements() const;

    void Activate(Configuration configuration) override;
    void AuthenticateSilently(Completion done) override { Authenticate(std::move(done)); }
    void SignOut() override { _signedIn = false; }
    void OpenSavedGame(const std::string& name, SavedGameCompletion done) override;
    void ReadSavedGame(const SavedGame& game, DataCompletion done) override;
    void CommitSavedGame(const SavedGame& update, Bytes data, SavedGameCompletion done) override;
    void DeleteSavedGame(const SavedGame& game) override;

    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(Completion done) override;
    void ShowAchievements() override;
    void ReportProgress(const std::string& achievementId, float percent, Completion done) override;

private:
    struct Record {
        SavedGame metadata;
        Bytes data;
    };

    RequestStatus Admit(Request request, const std::string& savedGameName) const;
    StoredFile SavedGameFile(const std::string& name) const;
    Record LoadRecord(const std::string& name) const;
    RequestStatus Commit(Record& record) const;
    bool RaiseAchievement(const std::string& achievementId, float percent) const;

    std::filesystem::path _folder;
    Configuration _configuration;
    bool _active = false;
    bool _signedIn = false;
    std::vector<std::function<void()>> _pending;
};

}  // namespace marivole

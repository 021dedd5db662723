/*
 * Serves sign-in, saved games and achievements from files in one folder. Requests with a
 * completion wait in a queue until DeliverCompletions runs them, and their checks are made then,
 * so a sign-in queued earlier in the same frame already counts. Deleting, signing out and showing
 * achievements act at once. Saved-game requests first pass Admit, which needs Activate with saved
 * games enabled and a successful sign-in after it.
 */
#include "host/services/folder_game_services.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "host/core/log.h"
#include "host/files/binary_reader.h"
#include "host/files/binary_writer.h"
#include "host/files/data_folder.h"
#include "host/files/json.h"
#include "host/files/resources.h"
#include "host/files/stored_file.h"

namespace marivole {
namespace {

constexpr std::string_view kAchievementsFile = "achievements";
constexpr float kFullProgress = 100;

}  // namespace

std::filesystem::path FolderGameServices::DefaultFolder() {
    // Without a data folder the result is empty even when the environment variable is set.
    if (DataFolder::Path().empty()) return {};
    const char* shared = std::getenv("MARIVOLE_SERVICES_DIR");
    // A variable that is set but empty counts as unset.
    return shared && *shared ? shared : DataFolder::Path() / "services";
}

void FolderGameServices::DeliverCompletions() {
    // The queue is emptied before the loop, so a request made inside a completion goes into the
    // new queue and waits for the next call, and the list being walked never changes.
    for (const auto& request : std::exchange(_pending, {})) request();
}

void FolderGameServices::Activate(Configuration configuration) {
    _configuration = configuration;
    _active = true;
    if (configuration.debugLog) Log::Info("[FolderGameServices] serving from {}", _folder.string());
}

void FolderGameServices::Authenticate(Completion done) {
    _pending.emplace_back([this, done = std::move(done)] {
        // An empty folder path counts as reachable without touching the disk.
        const bool reachable = _folder.empty() || !files->CreateFolder(_folder);
        // The result replaces the old state, so a failed attempt also ends an earlier sign-in.
        _signedIn = _active && reachable && !failing.contains(Request::SignIn);
        done(_signedIn);
    });
}

void FolderGameServices::OpenSavedGame(const std::string& name, SavedGameCompletion done) {
    _pending.emplace_back([this, name, done = std::move(done)] {
        const RequestStatus status = Admit(Request::Open, name);
        done(status, status == RequestStatus::Success ? LoadRecord(name).metadata : SavedGame());
    });
}

void FolderGameServices::ReadSavedGame(const SavedGame& game, DataCompletion done) {
    _pending.emplace_back([this, name = game.name, done = std::move(done)] {
        const RequestStatus status = Admit(Request::Read, name);
        done(status, status == RequestStatus::Success ? LoadRecord(name).data : Bytes());
    });
}

void FolderGameServices::CommitSavedGame(const SavedGame& update, Bytes data, SavedGameCompletion done) {
    // The lambda is mutable because Commit rewrites the record's metadata, and the completion then
    // receives the new revision or, after a conflict, the version that was kept.
    _pending.emplace_back([this, record = Record{update, std::move(data)}, done = std::move(done)]() mutable {
        RequestStatus status = Admit(Request::Commit, record.metadata.name);
        if (status == RequestStatus::Success) status = Commit(record);
        done(status, record.metadata);
    });
}

// Runs immediately and has no completion, so a refusal or a failed deletion shows up only in the
// log.
void FolderGameServices::DeleteSavedGame(const SavedGame& game) {
    if (Admit(Request::Delete, game.name) != RequestStatus::Success || !SavedGameFile(game.name).Delete()) {
        Log::Error("[FolderGameServices] the saved game {} was not deleted", game.name);
    }
}

void FolderGameServices::ShowAchievements() {
    if (achievementsScreen) achievementsScreen(LoadAchievements());
}

void FolderGameServices::ReportProgress(const std::string& achievementId, float percent, Completion done) {
    _pending.emplace_back([this, achievementId, percent, done = std::move(done)] {
        done(_signedIn && !failing.contains(Request::Report) && RaiseAchievement(achievementId, percent));
    });
}

FolderGameServices::Achievements FolderGameServices::LoadAchievements() const {
    Achievements achievements;
    const Json stored = StoredFile(_folder, kAchievementsFile, *files).LoadJson();
    for (const auto& [id, percent] : stored.items()) {
        // Entries that are not numbers are skipped, and so count as never reported.
        if (percent.is_number()) achievements[id] = percent.get<float>();
    }
    return achievements;
}

// The first check that fails decides the status: sign-in, then configuration and name, then the
// kinds set to fail. The name is checked because it becomes a file name in the folder.
RequestStatus FolderGameServices::Admit(Request request, const std::string& savedGameName) const {
    if (!_signedIn) return RequestStatus::NotSignedIn;
    if (!_configuration.savedGames || !Resources::IsSafeName(savedGameName)) return RequestStatus::BadInput;
    return failing.contains(request) ? RequestStatus::InternalError : RequestStatus::Success;
}

StoredFile FolderGameServices::SavedGameFile(const std::string& name) const {
    return {_folder, name, *files};
}

// The reads must follow the order of the writes in Commit: revision, seconds played, description,
// then the data, which takes all the remaining bytes. A game without a file is read from empty
// bytes.
FolderGameServices::Record FolderGameServices::LoadRecord(const std::string& name) const {
    const Bytes stored = SavedGameFile(name).Load().value_or(Bytes());
    BinaryReader reader(stored);
    Record record;
    record.metadata.name = name;
    record.metadata.revision = reader.ReadInt32();
    record.metadata.playedTime = std::chrono::seconds(reader.ReadInt64());
    record.metadata.description = reader.ReadString();
    record.data = reader.ReadBytes(reader.remaining());
    return record;
}

RequestStatus FolderGameServices::Commit(Record& record) const {
    SavedGame& update = record.metadata;
    const SavedGame stored = LoadRecord(update.name).metadata;
    // Suppose two devices open revision 3 and one commits 500 seconds as revision 4. The other's
    // commit, still at 3, is dropped with 400 seconds played but written as revision 5 with 600.
    // On equal times the new commit wins. A dropped commit still reports Success, with the stored
    // metadata.
    if (stored.revision != update.revision && stored.playedTime > update.playedTime) {
        update = stored;
        return RequestStatus::Success;
    }
    update.revision = stored.revision + 1;

    BinaryWriter writer;
    writer.WriteInt32(update.revision);
    writer.WriteInt64(update.playedTime.count());
    writer.WriteString(update.description);
    writer.WriteBytes(record.data);
    return SavedGameFile(update.name).Save(writer.bytes()) ? RequestStatus::Success : RequestStatus::InternalError;
}

bool FolderGameServices::RaiseAchievement(const std::string& achievementId, float percent) const {
    Achievements achievements = LoadAchievements();
    percent = std::min(percent, kFullProgress);
    // Progress only rises: with 40 stored, a report of 30 succeeds without writing, and 250 is
    // stored as 100. Looking up an unknown id gives 0, so a first report of 0 is not stored
    // either.
    if (percent <= achievements[achievementId]) return true;
    achievements[achievementId] = percent;
    return StoredFile(_folder, kAchievementsFile, *files).SaveJson(achievements);
}

}  // namespace marivole

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "host/files/bytes.h"

namespace marivole {

enum class RequestStatus { Success, NotSignedIn, BadInput, InternalError };

std::string_view NameOf(RequestStatus status);

/// The metadata of an opened saved game. One that has never been committed has no played time and no bytes.
struct SavedGame {
    std::string name;
    std::chrono::seconds playedTime{0};
    std::string description;
    /// Counts the commits, so that one made by another device since this opening can be noticed.
    int revision = 0;
};

/// The client of the store's game services. Every completion is called exactly once, on the main loop, in a later
/// frame than its request.
class GameServicesClient {
public:
    struct Configuration {
        bool savedGames = false;
        bool debugLog = false;
    };
    using Completion = std::function<void(bool success)>;
    using SavedGameCompletion = std::function<void(RequestStatus, const SavedGame&)>;
    using DataCompletion = std::function<void(RequestStatus, const Bytes&)>;

    virtual ~GameServicesClient() = default;

    /// Configures the client and makes it the one that answers for the social platform.
    virtual void Activate(Configuration configuration) = 0;
    virtual void AuthenticateSilently(Completion done) = 0;
    virtual void SignOut() = 0;

    /// Opens from the cache or else the network. Of two conflicting versions, the one played for longer is kept.
    virtual void OpenSavedGame(const std::string& name, SavedGameCompletion done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, DataCompletion done) = 0;
    /// Stores the data along with the played time and the description of `update`.
    virtual void CommitSavedGame(const SavedGame& update, Bytes data, SavedGameCompletion done) = 0;
    virtual void DeleteSavedGame(const SavedGame& game) = 0;
};

/// The local user's account and achievements. Completions arrive as those of `GameServicesClient` do.
class SocialPlatform {
public:
    virtual ~SocialPlatform() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(GameServicesClient::Completion done) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportProgress(const std::string& achievementId, float percent,
                                GameServicesClient::Completion done) = 0;
};

}  // namespace marivole

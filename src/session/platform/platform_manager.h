#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/scene/component.h"

namespace marivole {

/// The scene's one object for sign-in, the cloud's keys and values, and achievements. This base knows only the social
/// platform; a store's own manager adds the rest.
class PlatformManager : public Component {
public:
    using Completion = std::function<void(bool success)>;

    static inline Ref<PlatformManager> Instance;

    bool IsSaving = false;

    /// Asks the social platform, which alone knows when a sign-in has lapsed.
    bool LoggedIn() const;
    /// A sign-in is in progress.
    bool IsLogginIn() const { return _loggingIn; }
    /// Whether to sign in without asking. It is stored, and so holds for later launches.
    bool SilentLogin() const { return _silentLogin; }
    void SetSilentLogin(bool silent);
    bool CanRetrySilentLogin() const;

    virtual std::string_view SilentAuthenticationPrefKey() const { return "TrySilentAuthentication"; }
    virtual void SignIn() {}
    virtual void ProcessSignIn(bool /*success*/) {}
    virtual void SignOut() {}

    /// Returns whether a save was asked for; it completes later.
    virtual bool SaveGameToCloud() { return false; }
    virtual bool SavedGameHasKey(std::string_view /*key*/) const { return false; }
    virtual void SavedGameSetString(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual std::optional<std::string> SavedGameGetString(std::string_view /*key*/) const { return ""; }
    virtual void DeleteSaveGameFromCloud() {}
    virtual void SavedGameDeleteKey(std::string_view /*key*/) {}

    virtual void ShowAchievementsUI();
    /// Without a callback the result goes to `AchievementProgressCallback`.
    virtual void TrackAchievementProgress(const std::string& achievementId, float progress, Completion callback);
    virtual void AchievementProgressCallback(bool success);

protected:
    /// A completion that calls a method of this manager, unless the manager is gone by then.
    template <class Manager, class... Args>
    auto WhileAlive(void (Manager::*method)(Args...)) {
        return [self = Ref<Manager>(static_cast<Manager*>(this)), method](Args... args) {
            if (self) (self.get()->*method)(args...);
        };
    }

    bool _silentLogin = false;
    bool _loggingIn = false;
};

/// The manager for a store that offers nothing beyond the social platform.
class GameCenterManager : public PlatformManager {};

}  // namespace marivole

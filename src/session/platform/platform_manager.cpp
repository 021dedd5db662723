/*
 * Takes the sign-in state from the social service afresh at each call, and passes achievements on
 * only while the user is signed in. The choice of silent sign-in is kept in a member and copied to
 * the preferences whenever it is set.
 */
#include "session/platform/platform_manager.h"

#include "host/core/log.h"
#include "host/device/device.h"
#include "host/files/preferences.h"
#include "host/services/services.h"

namespace marivole {

bool PlatformManager::LoggedIn() const {
    return Services::Social().IsAuthenticated();
}

void PlatformManager::SetSilentLogin(bool silent) {
    _silentLogin = silent;
    // The key comes from a virtual method, so a derived manager can store its choice under another
    // name.
    Preferences::SetInt(SilentAuthenticationPrefKey(), silent ? 1 : 0);
    Preferences::Save();
}

bool PlatformManager::CanRetrySilentLogin() const {
    return _silentLogin && Device::IsOnline();
}

void PlatformManager::ShowAchievementsUI() {
    if (LoggedIn()) {
        Services::Social().ShowAchievements();
    } else {
        Log::Info("[PlatformManager] Trying to display achievements UI, but the user is not logged in.");
    }
}

void PlatformManager::TrackAchievementProgress(const std::string& achievementId, float progress, Completion callback) {
    // Filled in before the sign-in check, because both branches use it. Without a sign-in the
    // callback gets false before this method returns.
    if (!callback) callback = WhileAlive(&PlatformManager::AchievementProgressCallback);
    if (LoggedIn()) {
        Services::Social().ReportProgress(achievementId, progress, std::move(callback));
    } else {
        Log::Info("[PlatformManager] Trying to unlock achievement, but the user is not logged in.");
        callback(false);
    }
}

void PlatformManager::AchievementProgressCallback(bool success) {
    Log::Info("[PlatformManager] Achievement unlock ended with {}", success ? "success" : "failure");
}

}  // namespace marivole

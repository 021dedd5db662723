#pragma once

#include "ui/windows/game_screen.h"

namespace marivole {

class SettingsOnOff;

/// Music and sound, the store's sign-in and achievements, and the reset of all progress. A template leaves out the
/// buttons of the services that it does not offer.
class SettingsScreen : public GameScreen {
public:
    Ref<Widget> buttonGoogleLogin;
    Ref<Widget> buttonGoogleAchievements;
    Ref<Widget> buttonGameCenterLogin;
    Ref<Widget> buttonGameCenterAchievements;
    /// It leads nowhere.
    Ref<Widget> facebookLikeButton;
    Ref<Widget> resetProgressButton;
    Ref<SettingsOnOff> musicButton;
    /// Always hidden.
    Ref<Entity> debugMenuContainer;

    void EnableGooglePlayButtons(bool enabled) const;
    void EnableGameCenterButtons(bool enabled) const;
    /// On this device and in the cloud.
    static void ResetProgress();

    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowSignInState() const;
    void OnResetPressed();

    bool socialAuthenticated = false;
};

}  // namespace marivole

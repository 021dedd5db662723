/*
 * Wires the settings buttons to the session and the platform service, and keeps the Google buttons
 * in step with the sign-in state. OnStart makes both of them usable and then leaves one showing.
 * From there OnUpdate compares the platform's state with the remembered one and switches the pair
 * when they differ. The reset button asks for confirmation before it touches the progress.
 */
#include "screens/menus/settings_screen.h"

#include "host/core/log.h"
#include "host/device/device.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "session/platform/platform_manager.h"
#include "ui/boxes/confirmation_box.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/sound/sound_scheme_playback.h"
#include "ui/widgets/on_off_button.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

// A null button, one that the template leaves out, is skipped; otherwise the entity and the widget
// are switched together.
void EnableButton(Widget* button, bool enabled) {
    if (!button) return;
    button->entity().setActive(enabled);
    button->setEnabled(enabled);
}

// Runs on a change of the setting in either direction, so it checks that music is now on before
// resuming it.
void ResumeMusicIfOn() {
    if (GameSession::GetSettingForMusic()) Desktop::main()->sounds->ResumeMusic();
}

void SignIn() {
    // Being offline is told to the player, while a null platform manager makes the press do
    // nothing.
    if (!Device::IsOnline()) return DesktopUtils::ShowLocalizedMessageBox("GS_CANNOT_CONNECT");
    if (PlatformManager::Instance) PlatformManager::Instance->SignIn();
}

void ShowAchievements() {
    if (PlatformManager::Instance) PlatformManager::Instance->ShowAchievementsUI();
}

}  // namespace

void SettingsScreen::OnStart() {
    GameScreen::OnStart();
    musicButton->OnSettingChanged.Subscribe(this, ResumeMusicIfOn);
    resetProgressButton->OnClick.Subscribe(this, &SettingsScreen::OnResetPressed);
    if (debugMenuContainer) debugMenuContainer->setActive(false);
    EnableGooglePlayButtons(true);
    EnableGameCenterButtons(false);
    if (buttonGoogleLogin) buttonGoogleLogin->OnClick.Subscribe(this, SignIn);
    if (buttonGoogleAchievements) buttonGoogleAchievements->OnClick.Subscribe(this, ShowAchievements);
    // This must follow EnableGooglePlayButtons, which has just made both entities active.
    ShowSignInState();
}

void SettingsScreen::OnUpdate() {
    GameScreen::OnUpdate();
    const PlatformManager* platform = PlatformManager::Instance;
    // The flag starts false, so a player who is already signed in is picked up by the first update
    // that finds a platform.
    if (!platform || platform->LoggedIn() == socialAuthenticated) return;
    Log::Info("MainMenuScreen Update authenticated");
    socialAuthenticated = platform->LoggedIn();
    ShowSignInState();
}

void SettingsScreen::EnableGooglePlayButtons(bool enabled) const {
    EnableButton(buttonGoogleLogin, enabled);
    EnableButton(buttonGoogleAchievements, enabled);
}

void SettingsScreen::EnableGameCenterButtons(bool enabled) const {
    EnableButton(buttonGameCenterLogin, enabled);
    EnableButton(buttonGameCenterAchievements, enabled);
}

void SettingsScreen::ShowSignInState() const {
    if (buttonGoogleLogin) buttonGoogleLogin->entity().setActive(!socialAuthenticated);
    if (buttonGoogleAchievements) buttonGoogleAchievements->entity().setActive(socialAuthenticated);
}

void SettingsScreen::OnResetPressed() {
    // A press is ignored while another window lies on top, such as a confirmation box that is
    // already open.
    if (!Desktop::main()->IsWindowOnTop(this)) return;
    ConfirmationBox::Show(Locale::GetString("RESET_PROGRESS_QUESTION"), ResetProgress, {}, "ok,cancel");
}

void SettingsScreen::ResetProgress() {
    // Deleting the saved game would take the reset's mark with it, and the other devices would bring the old
    // progress back.
    GameSession::ResetProgressOnEveryDevice();
}

}  // namespace marivole

/*
 * Turns each request of the session into a window, mostly by passing it on to ConfirmationBox,
 * DesktopUtils or AchievementsBox. It keeps no state of its own; what has to last is held by the
 * theme, the desktop or the box.
 */
#include "ui/boxes/desktop_session_screen.h"

#include "ui/boxes/achievements_box.h"
#include "ui/boxes/confirmation_box.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/theme/theme.h"
#include "ui/windows/desktop.h"

namespace marivole {

std::optional<SessionScreen::TextColors> DesktopSessionScreen::GetTextColors() {
    const Theme* theme = Theme::current();
    // With no theme there are no colours to give, and the caller has to cope with an empty result.
    if (!theme) return std::nullopt;
    const Theme::OtherAppearanceSettings& other = theme->otherAppearanceSettings;
    return TextColors{theme->generalAppearance.background, other.specialColor4, other.specialColor5};
}

void DesktopSessionScreen::ShowQuitConfirmation(const std::string& text, const std::function<void()>& onOk) {
    if (ConfirmationBox* box = ConfirmationBox::Show(text, onOk, {}, "ok,cancel", true)) box->hideOverlays = true;
}

bool DesktopSessionScreen::ShowRatePrompt(const std::function<void(int)>& onClosed) {
    WindowA* box = WindowA::Create("UI/RateThisApp");
    if (!box) return false;
    // The lambda copies `onClosed`, because the box closes long after this method has returned and
    // the caller's reference may be gone.
    box->OnWindowClosed.Subscribe(nullptr, [onClosed](WindowA&, int answer) { onClosed(answer); });
    box->ShowModal();
    return true;
}

void DesktopSessionScreen::ShowLocalizedMessageBox(const std::string& key) {
    DesktopUtils::ShowLocalizedMessageBox(key);
}

void DesktopSessionScreen::ShowLoadingIndicator() {
    DesktopUtils::ShowLoadingIndicator();
}

void DesktopSessionScreen::HideLoadingIndicator() {
    DesktopUtils::HideLoadingIndicator();
}

void DesktopSessionScreen::ShowAchievements(const std::vector<AchievementLine>& lines) {
    AchievementsBox::Show(lines);
}

void DesktopSessionScreen::IgnoreNextInterrupt() {
    Desktop& desktop = *Desktop::main();
    // Both flags are set, as an interruption brings a pause and then a start.
    desktop.ignoreNextStart = desktop.ignoreNextPause = true;
}

}  // namespace marivole

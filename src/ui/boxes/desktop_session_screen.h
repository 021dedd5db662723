/*
 * Lets the session open windows through the SessionScreen interface alone, as this header names no
 * window type.
 */
#pragma once

#include "session/session_screen.h"

namespace marivole {

/// Answers the session's requests with the desktop's windows.
class DesktopSessionScreen final : public SessionScreen {
public:
    std::optional<TextColors> GetTextColors() override;
    void ShowQuitConfirmation(const std::string& text, const std::function<void()>& onOk) override;
    // False when the box could not be created; `onClosed` is then never called.
    bool ShowRatePrompt(const std::function<void(int)>& onClosed) override;
    void ShowLocalizedMessageBox(const std::string& key) override;
    void ShowLoadingIndicator() override;
    void HideLoadingIndicator() override;
    void ShowAchievements(const std::vector<AchievementLine>& lines) override;
    void IgnoreNextInterrupt() override;
};

}  // namespace marivole

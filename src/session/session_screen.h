#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/color.h"

namespace marivole {

/// All that the session asks of the screen. The desktop installs an implementation before it loads the texts; until
/// then nothing is shown.
class SessionScreen {
public:
    /// The theme's colours behind the tags <color1>, <color4> and <color5>.
    struct TextColors {
        Color background;
        Color specialColor4;
        Color specialColor5;
    };
    struct AchievementLine {
        std::string title;
        bool unlocked = false;
    };

    static SessionScreen& Current();
    static void Install(std::unique_ptr<SessionScreen> screen);

    virtual ~SessionScreen() = default;

    virtual std::optional<TextColors> GetTextColors() { return std::nullopt; }

    /// An exclusive "ok,cancel" box that hides the overlays.
    virtual void ShowQuitConfirmation(const std::string& /*text*/, const std::function<void()>& /*onOk*/) {}
    /// The window "UI/RateThisApp", modal. Returns whether it came up; the callback then gets the value that it closes
    /// with.
    virtual bool ShowRatePrompt(const std::function<void(int)>& /*onClosed*/) { return false; }
    virtual void ShowLocalizedMessageBox(const std::string& /*key*/) {}
    virtual void ShowLoadingIndicator() {}
    virtual void HideLoadingIndicator() {}
    /// A plain list, for devices that have no achievements screen of their own.
    virtual void ShowAchievements(const std::vector<AchievementLine>& /*lines*/) {}

    /// Lets the next pause and the next resume pass without ending or starting a session.
    virtual void IgnoreNextInterrupt() {}
};

}  // namespace marivole

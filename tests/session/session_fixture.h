#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/files/resources.h"
#include "session/session_screen.h"
#include "support/host_test.h"
#include "support/temporary_folder.h"

namespace marivole {

/// Remembers what the session asked to be shown.
class RecordingScreen : public SessionScreen {
public:
    bool loading = false;
    std::vector<std::string> messages;
    std::function<void()> confirmQuit;
    std::function<void(int)> closeRatePrompt;
    std::vector<AchievementLine> achievements;

    std::optional<TextColors> GetTextColors() override { return TextColors{kWhite, kBlack, Color::Hex(0x12ABEF, 0)}; }
    void ShowQuitConfirmation(const std::string&, const std::function<void()>& onOk) override { confirmQuit = onOk; }
    bool ShowRatePrompt(const std::function<void(int)>& onClosed) override {
        closeRatePrompt = onClosed;
        return true;
    }
    void ShowLocalizedMessageBox(const std::string& key) override { messages.push_back(key); }
    void ShowLoadingIndicator() override { loading = true; }
    void HideLoadingIndicator() override { loading = false; }
    void ShowAchievements(const std::vector<AchievementLine>& lines) override { achievements = lines; }
};

/// A game of three chapters of three levels, the first with two bonus levels, on devices that share one account.
class SessionTest : public HostTest {
protected:
    SessionTest();
    ~SessionTest() override;

    /// Kills the running game after this frame, and prepares a device for a new run.
    void Boot(const std::string& device = "phone");
    /// Boots, and starts the managers and the session as the scene does.
    void Launch(const std::string& device = "phone");

    /// Does what the play screen does when a level is won.
    static void Win(int chapter, int level, int stars);
    static void WinChapter(int chapter, int stars);
    /// Each level's stars as a digit, and a locked chapter as "-": "321 100 -".
    static std::string Progress();

    TemporaryFolder folder;
    ResourceOverlay resources;
    RecordingScreen* screen = nullptr;
};

}  // namespace marivole

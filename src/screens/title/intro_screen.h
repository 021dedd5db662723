#pragma once

#include "screens/title/cinematic_screen.h"

namespace marivole {

/// The story's intro, played before the very first level when that is chosen on the level screen.
class IntroScreen : public CinematicScreen {
public:
    static IntroScreen* Show(bool dummy = false);

    /// After a moment, on to the first level.
    void ExitScreen();

    void OnStart() override;

protected:
    void OnTapped() override;
    void OnBackKey() override { ExitScreen(); }
    void OnSceneEnded() override { ExitScreen(); }

private:
    bool isExitScreen = false;
};

}  // namespace marivole

#pragma once

#include "screens/title/cinematic_screen.h"

namespace marivole {

class ScrollView;

/// The ending: a last scene, the end card, the credits, and then the main menu.
class OutroScreen : public CinematicScreen {
public:
    Ref<UiGroup> blackness;
    /// The end card.
    Ref<UiGroup> finObject;
    Ref<UiGroup> credits;
    Ref<Widget> creditsWidget;
    Ref<ScrollView> creditsScroll;

    static OutroScreen* Show(bool dummy = false);

    void ExitScreen();
    void DoBlackness();
    /// Changes the end card for the credits, which appear after `delay`, though not before the card has faded.
    Routine CreditsRoll(float delay);

    void OnStart() override;
    void OnUpdate() override;

protected:
    void OnTapped() override;
    void OnBackKey() override { ExitScreen(); }
    void OnSceneEnded() override;

private:
    enum class Phase { Scene, EndCard, BeforeCredits, Credits };

    Phase _phase = Phase::Scene;
    float finFadeTimer = -1;
    bool isExitScreen = false;
};

}  // namespace marivole

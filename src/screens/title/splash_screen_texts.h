#pragma once

#include <array>

#include "ui/widgets/widget.h"

namespace marivole {

class Animator;
class Graphic;

/// The cues of a splash screen's animation: four lines of text, then the logo and the play button.
class SplashScreenTexts : public Component {
public:
    Ref<Widget> text1;
    Ref<Widget> text2;
    Ref<Widget> text3;
    Ref<Widget> text4;
    Ref<Widget> playButton;
    Ref<Widget> tapToSkip;
    Ref<Animator> logoAnimator;
    Ref<Graphic> logoGlow;

    void ShowText1() { text1->setActive(true); }
    void ShowText2() { text2->setActive(true); }
    void ShowText3() { text3->setActive(true); }
    void ShowText4() { text4->setActive(true); }
    void HideText1() { text1->setActive(false); }
    void HideText2() { text2->setActive(false); }
    void HideText3() { text3->setActive(false); }
    void HideText4() { text4->setActive(false); }
    void HideAllTexts();
    void ShowPlayButton();
    void ShowTapToSkip() { tapToSkip->setActive(true); }
    void ShowLogo();
    /// The game has no social button.
    void ShowFbButton() {}

    void OnCreate() override;

private:
    std::array<Widget*, 4> texts() const { return {text1, text2, text3, text4}; }
};

}  // namespace marivole

/*
 * Shows and hides the parts of a splash screen when its cues are called. OnCreate hides everything
 * and holds the logo's animation at speed 0 until ShowLogo sets it going.
 */
#include "screens/title/splash_screen_texts.h"

#include "host/animation/animator.h"
#include "host/animation/tween.h"
#include "host/canvas/graphic.h"

namespace marivole {
namespace {

constexpr float kLogoSpeed = 1.2f;
constexpr float kGlowDelay = 1.2f;
constexpr float kGlowFade = 0.4f;

}  // namespace

void SplashScreenTexts::OnCreate() {
    HideAllTexts();
    playButton->setActive(false);
    tapToSkip->setActive(false);
    logoAnimator->speed = 0;
    logoGlow->entity().setActive(false);
}

void SplashScreenTexts::HideAllTexts() {
    for (Widget* text : texts()) text->setActive(false);
}

void SplashScreenTexts::ShowPlayButton() {
    playButton->setActive(true);
    for (const Widget* text : texts()) text->entity().setActive(false);
}

void SplashScreenTexts::ShowLogo() {
    HideAllTexts();
    tapToSkip->setActive(false);
    logoAnimator->speed = kLogoSpeed;
    logoGlow->entity().setActive(true);
    // The glow is active at once but starts to fade in after 1.2 seconds, reaching full alpha at
    // 1.6.
    Tween::Alpha(logoGlow->entity(), 1, kGlowFade).With(Ease::OutBack).After(kGlowDelay);
}

}  // namespace marivole

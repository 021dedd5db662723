/*
 * Collects the dissolving pictures below a logo screen, so that a derived screen can hide them and
 * bring them in at its own time.
 */
#include "screens/title/logo_screens.h"

#include "scenery/faders/shader_faders.h"
#include "ui/effects/my_tween.h"

namespace marivole {
namespace {

constexpr float kImagesDelay = 1;
constexpr float kBlacknessDelay = 0.5f;
constexpr float kBlacknessFade = 1.5f;

}  // namespace

void LogoScreen::OnStart() {
    GameScreen::OnStart();
    for (DissolveImage* image : entity().FindAllBelow<DissolveImage>()) {
        image->SetFrom(0, 1);
        dissolveImages.emplace_back(image);
    }
}

void LogoScreen::ShowImages(bool show) const {
    for (const DissolveImage* image : dissolveImages) image->entity().setActive(show);
}

void VelmorLogoScreen::OnStart() {
    // Must come first: it fills the list that `ShowImages` goes through.
    LogoScreen::OnStart();
    ShowImages(false);
    RunAfter(kImagesDelay, [this] { ShowImages(true); });
    // The blackness starts to lift after 0.5 seconds and is gone after 2; the pictures are
    // switched on in between, after 1.
    myTween::Instance()->SpriteAlphaFade(entity().Find("Blackness"), 0, kBlacknessFade, kBlacknessDelay);
}

}  // namespace marivole

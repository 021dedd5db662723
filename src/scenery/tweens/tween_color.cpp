/*
 * Runs a delayed fade as a routine that tints whichever of image and text exist, then raises
 * OnCompleted; a new start stops the fade in progress.
 */
#include "scenery/tweens/tween_color.h"

#include "host/core/time.h"

namespace marivole {
namespace {

constexpr int kSteps = 30;

}  // namespace

void TweenColor::OnStart() {
    myImage = entity().Get<Image>();
    myText = entity().Get<Text>();
    if (setColorAtStart) SetColor(startColor);
    Stop(_fade);
    _fade = Run(Fade());
}

void TweenColor::SetColor(Color color) {
    if (myImage) myImage->setTint(color);
    if (myText) myText->setTint(color);
}

Routine TweenColor::Fade() {
    co_await Seconds(delay);
    for (int step = 0; step < kSteps; ++step) {
        // Dividing by 29 instead of 30 lets the last step, 29 / 29 = 1, reach endColor.
        SetColor(Lerp(startColor, endColor, static_cast<float>(step) / (kSteps - 1)));
        co_await Seconds(duration / kSteps);
    }
    OnCompleted();
}

}  // namespace marivole

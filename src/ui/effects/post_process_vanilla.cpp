/*
 * Holds one brightness from 0 to 1 and shows it as the opacity of a black layer. The static calls
 * go through the main desktop and do nothing when it has no such component.
 */
#include "ui/effects/post_process_vanilla.h"

#include "ui/windows/desktop.h"

namespace marivole {

void PostProcessVanilla::SetScreenBrightness(float brightness) {
    if (PostProcessVanilla* postProcess = Desktop::main()->postProcess) postProcess->setBrightness(brightness);
}

void PostProcessVanilla::DimScreenTo(float brightness) {
    const PostProcessVanilla* postProcess = Desktop::main()->postProcess;
    if (postProcess && brightness < postProcess->brightness()) SetScreenBrightness(brightness);
}

void PostProcessVanilla::setBrightness(float brightness) {
    constexpr float kAsGoodAsBright = 0.99f;
    // A brightness of 0.995 becomes exactly 1, which switches the layer off below.
    _brightness = brightness >= kAsGoodAsBright ? 1 : Clamp01(brightness);
    if (!blackImageLayer) return;
    blackImageLayer->entity().setActive(_brightness < 1);
    blackImageLayer->setAlpha(1 - _brightness);
}

}  // namespace marivole

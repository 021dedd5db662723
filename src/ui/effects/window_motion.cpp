/*
 * Stops a window's own fitting for the length of a tween, and measures slides.
 */
#include "ui/effects/window_motion.h"

#include <utility>

#include "ui/windows/desktop.h"

namespace marivole {

void FitSuspension::Begin(WindowA& window) {
    _window = &window;
    prevFitToParent = std::exchange(window.fitToParent, false);
}

void FitSuspension::EndAfter(Tween& tween) const {
    // Captures copies, so this object may be gone before the tween completes.
    tween.Then(_window, [window = _window, fit = prevFitToParent] { window->fitToParent = fit; });
}

Vec3 SlideOffset(const WindowA& window, Vec2 direction, float share) {
    const Desktop& desktop = *Desktop::main();
    // Desktop 1000 wide, window 400, share 0.51: 714, where 700 just clears a centred window.
    return {desktop.DesktopToScreenRelative(direction * (desktop.size() + window.size()) * share), 0};
}

}  // namespace marivole

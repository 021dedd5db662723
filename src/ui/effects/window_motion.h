#pragma once

#include "host/animation/tween.h"
#include "ui/windows/window.h"

namespace marivole {

/// The scale that a window grows from and shrinks to.
inline constexpr float kVanishedScale = 0.001f;

/// Keeps a window from fitting itself to its parent while a tween moves or scales it.
class FitSuspension {
public:
    void Begin(WindowA& window);
    /// Gives the window its setting back when the tween completes.
    void EndAfter(Tween& tween) const;

private:
    Ref<WindowA> _window;
    bool prevFitToParent = false;
};

/// In screen pixels along `direction`: `share` of the desktop's and the window's size together. Anything above a half
/// takes a centred window out of sight.
Vec3 SlideOffset(const WindowA& window, Vec2 direction, float share);

}  // namespace marivole

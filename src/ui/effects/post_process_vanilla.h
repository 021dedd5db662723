#pragma once

#include "host/canvas/canvas_element.h"

namespace marivole {

/// Darkens the whole screen by fading a black layer in over it.
class PostProcessVanilla : public Component {
public:
    Ref<UiGroup> blackImageLayer;

    /// Through the desktop's own one.
    static void SetScreenBrightness(float brightness);
    /// The same, unless the screen is darker already.
    static void DimScreenTo(float brightness);

    float brightness() const { return _brightness; }
    void setBrightness(float brightness);

    void OnStart() override { setBrightness(1); }

private:
    float _brightness = 1;
};

}  // namespace marivole

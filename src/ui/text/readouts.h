#pragma once

#include "host/canvas/text.h"

namespace marivole {

/// Shows the application's version in the first text on or below its entity.
class VersionWidget : public Component {
public:
    void OnStart() override;
};

/// Shows the frame rate in the text of its entity.
class FPSDisplay : public Component {
public:
    float updateInterval = 0.5f;

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Text> fpsText;
    float accum = 0;
    float frames = 0;
    float timeleft = 0;
};

}  // namespace marivole

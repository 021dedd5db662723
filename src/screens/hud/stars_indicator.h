#pragma once

#include "host/canvas/text.h"

namespace marivole {

/// Shows the stars of all levels together. It counts its way to a new total, with a pop at every star.
class StarsIndicator : public Component {
public:
    Ref<Text> text;
    bool animated = true;
    bool poppingAnimation = true;
    /// Stars a second.
    float fillSpeed = 0.8f;
    /// Seconds before it begins to follow the total.
    float delay = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Pop();

    int prevStarsCount = 0;
    float starsCount = 0;
    float delayTimer = 0;
    bool poppingAnimCompleted = true;
};

}  // namespace marivole

#pragma once

#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "host/core/event.h"

namespace marivole {

/// Fades the image and the text of its entity from one colour to another in thirty steps.
class TweenColor : public Component {
public:
    Color startColor;
    Color endColor;
    float duration = 1;
    float delay = 0.5f;
    bool setColorAtStart = true;
    Event<> OnCompleted;

    void SetColor(Color color);

    /// Its owner may call it again to start the fade anew.
    void OnStart() override;

private:
    Routine Fade();

    Ref<Image> myImage;
    Ref<Text> myText;
    RoutineId _fade{};
};

}  // namespace marivole

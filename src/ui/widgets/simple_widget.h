#pragma once

#include "host/canvas/canvas_element.h"
#include "host/canvas/pointer.h"
#include "host/core/event.h"

namespace marivole {

/// A lighter element than `Widget`: it only reports presses and releases, and pales while it is not `active`.
class SimpleWidget : public CanvasElement, public PointerListener {
public:
    bool active = true;
    float onPressScale = 1;
    Event<SimpleWidget&> OnTouchDown;
    Event<SimpleWidget&> OnTouchUp;

    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowActivity();

    Ref<UiGroup> canvasGroup;
    bool prevActive = true;
};

}  // namespace marivole

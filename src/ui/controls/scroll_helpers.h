#pragma once

#include "host/canvas/scroll_view.h"

namespace marivole {

/// Shows the vertical bar of its entity's scroll view only while the content moves.
class AutoHideScrollbar : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    enum class Fading { No, In, Out };

    void Fade(Fading direction);

    Ref<ScrollView> scrollRect;
    Ref<UiGroup> verticalScrollbarCanvasGroup;
    float verticalScrollInitialPos = 0;
    float fadeOutTimer = 0;
    Fading fading = Fading::No;
};

/// Moves its entity's rectangle at a constant speed, in canvas units a second.
class AutomaticScroll : public CanvasElement {
public:
    float horizontalSpeed = 0;
    float verticalSpeed = 0;

    void OnUpdate() override;
};

}  // namespace marivole

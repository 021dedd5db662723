#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/scene/entity.h"

namespace marivole {

class GenericTooltip;
struct TutorialDirectives;

/// Explains the element of the interface that it stands on, with a tooltip and perhaps the dimmer, until it has done
/// so `hitCount` times. Tutorials can be chained: closing one arms the next.
class ShowUITutorial : public Component {
public:
    /// Such as "tooltip; highlight; closebutton; text:UNDO_TIP"; see `TutorialDirectives`.
    std::string textToShow;
    /// The stored count of its showings. Without one it shows whenever it is armed.
    std::string flagCondition;
    int hitCount = 1;
    /// The room between the element and the edge of the dimmer's hole.
    float borders = 4;
    bool activateOnStart = true;
    Ref<ShowUITutorial> nextTutorialToShow;
    bool clickToClose = false;
    /// Called by `Close`.
    std::function<void()> OnClose;

    /// Arms it, and says whether it will show. If so, `OnComplete` is called when the last tooltip of the chain
    /// closes, unless this tutorial is being destroyed.
    bool Activate(std::function<void()> OnComplete);
    void Close();
    /// Counts one showing.
    void MarkAsRead();
    void SetFlagCondition() { MarkAsRead(); }
    bool isActive() const { return activated; }

    void OnCreate() override;
    void OnStart() override { mustActivateOnStart = activateOnStart; }
    void OnUpdate() override;
    void OnRunningChanged(bool running) override;
    void OnDestroy() override { Withdraw(); }

private:
    /// Arms it, unless it has been shown often enough.
    bool CheckFlagCondition();
    void ParseText();
    void OpenTooltip(const TutorialDirectives& directives, Rect around);
    void DimAround(Rect around, const std::vector<std::string>& alsoVisible);
    void CloseTooltip();
    /// Closes the tooltip, or a dimmer shown without one, as the player asked.
    void Dismiss();
    void OnTooltipClicked() { Close(); }
    void OnTooltipClosed();
    GenericTooltip* ForgetTooltip();
    /// Takes back its tooltip and the dimmer, and tells nobody.
    void Withdraw();

    bool mustShowTutorial = false;
    bool mustActivateOnStart = false;
    bool touchDown = false;
    Ref<GenericTooltip> tooltipShown;
    bool highlightsShown = false;
    bool closeOnBackgroundClick = false;
    std::function<void()> OnCompleteCallback;
    bool activated = false;
};

}  // namespace marivole

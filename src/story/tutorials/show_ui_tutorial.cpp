/*
 * Shows a tooltip, a dimmer or both around its own element, in two steps. Arming, by Activate or
 * on the first update, checks the stored count and sets a flag; OnUpdate then takes the flag,
 * shows and counts. Dismissing leads to OnTooltipClosed, through the tooltip's close event or
 * directly, which cleans up and then either arms the next tutorial with the same callback or calls
 * it. Withdraw only cleans up, and on its own serves a repeated showing and destruction.
 */
#include "story/tutorials/show_ui_tutorial.h"

#include <utility>

#include "host/files/preferences.h"
#include "host/input/input.h"
#include "session/game_session.h"
#include "story/overlays/ui_highlights2.h"
#include "story/tutorials/tutorial_text.h"
#include "ui/controls/generic_tooltip.h"
#include "ui/windows/desktop.h"

namespace marivole {

void ShowUITutorial::OnCreate() {
    if (!flagCondition.empty()) GameSession::RegisterFlagCondition(flagCondition);
}

bool ShowUITutorial::Activate(std::function<void()> OnComplete) {
    OnCompleteCallback = std::move(OnComplete);
    return CheckFlagCondition();
}

bool ShowUITutorial::CheckFlagCondition() {
    // With hitCount 1, a stored 0 lets it show and is counted up to 1; the next check finds 1 >= 1
    // and refuses.
    if (!flagCondition.empty() && Preferences::GetInt(flagCondition) >= hitCount) return false;
    activated = mustShowTutorial = true;
    return true;
}

void ShowUITutorial::MarkAsRead() {
    if (!flagCondition.empty()) Preferences::Increment(flagCondition);
}

void ShowUITutorial::OnUpdate() {
    // Armed even when used up, so that the screen does not arm it again.
    if (std::exchange(mustActivateOnStart, false)) {
        activated = true;
        CheckFlagCondition();
    }
    if (std::exchange(mustShowTutorial, false)) {
        ParseText();
        MarkAsRead();
    }
    // Stores the present state and tests the former one, so it is true just on the update in which
    // a held pointer is let go.
    const bool released = std::exchange(touchDown, Input::pointerHeld()) && !Input::pointerHeld();
    if (closeOnBackgroundClick && (released || GameSession::BackKeyPressed())) Dismiss();
}

void ShowUITutorial::Dismiss() {
    tooltipShown ? CloseTooltip() : OnTooltipClosed();
}

void ShowUITutorial::ParseText() {
    // Clears an earlier showing first, unsubscribed, so that replacing it does not count as
    // closing and advance the chain.
    Withdraw();
    const TutorialDirectives directives = ParseTutorialDirectives(textToShow);
    const Rect around = Desktop::main()->GetAbsoluteRect(UiRect::Of(entity())).Grown(borders);
    if (directives.tooltip) OpenTooltip(directives, around);
    if (directives.highlight) DimAround(around, directives.alsoHighlighted);
    // A dimmer blocks all input; alone, it would have nothing for the player to close.
    if (directives.highlight && !directives.tooltip) closeOnBackgroundClick = true;
}

void ShowUITutorial::OpenTooltip(const TutorialDirectives& directives, Rect around) {
    GenericTooltip& tooltip = ShowTooltip(directives.caption, around);
    UiRect& panel = UiRect::Of(tooltip.entity());
    panel.setSize(panel.size() * directives.scale);
    if (Entity* arrow = tooltip.arrow()) arrow->setActive(directives.arrow);
    tooltip.OnClose.Subscribe(this, &ShowUITutorial::OnTooltipClosed);
    Widget* widget = tooltip.entity().Get<Widget>();
    if (clickToClose && widget) widget->OnClick.Subscribe(this, &ShowUITutorial::OnTooltipClicked);
    tooltipShown = &tooltip;
    closeOnBackgroundClick = directives.closeButton;
}

void ShowUITutorial::DimAround(Rect around, const std::vector<std::string>& alsoVisible) {
    UIHighlights2& dimmer = *UIHighlights2::Show(around, true, 0);
    // Show has just let input through, so this has to follow it.
    dimmer.setBlocksInput(true);
    highlightsShown = true;
    for (const std::string& path : alsoVisible) {
        const Entity* other = entity().parent() ? entity().parent()->Find(path) : nullptr;
        const UiRect* rect = other ? other->Get<UiRect>() : nullptr;
        if (rect) dimmer.AddHighlight(Desktop::main()->GetAbsoluteRect(*rect));
    }
}

void ShowUITutorial::Close() {
    activated = mustShowTutorial = false;
    // Still subscribed here, unlike in Withdraw, so its closing can carry the chain on.
    CloseTooltip();
    Withdraw();
    if (OnClose) OnClose();
}

void ShowUITutorial::CloseTooltip() {
    if (tooltipShown) tooltipShown->Close();
}

void ShowUITutorial::OnTooltipClosed() {
    activated = false;
    // Forgotten first, so that Withdraw finds no tooltip and does not close it a second time.
    ForgetTooltip();
    Withdraw();
    // A chain ends early at a tutorial that has been seen often enough.
    if (nextTutorialToShow && nextTutorialToShow->Activate(OnCompleteCallback)) return;
    // Calls a copy, since the callback may arm this tutorial again and replace the stored one.
    if (const std::function<void()> complete = OnCompleteCallback) complete();
}

// Without updates it would not see the tap that lifts the dimmer, so whatever it shows ends as if dismissed.
void ShowUITutorial::OnRunningChanged(bool running) {
    if (!running && (tooltipShown || highlightsShown)) Dismiss();
}

GenericTooltip* ShowUITutorial::ForgetTooltip() {
    closeOnBackgroundClick = false;
    if (tooltipShown) tooltipShown->OnClose.Unsubscribe(this);
    return std::exchange(tooltipShown, nullptr);
}

void ShowUITutorial::Withdraw() {
    if (GenericTooltip* tooltip = ForgetTooltip()) tooltip->Close();
    // The dimmer is shared and may be serving another tutorial, so it is hidden only if this one
    // put it up.
    if (std::exchange(highlightsShown, false)) UIHighlights2::Hide(0);
}

}  // namespace marivole

/*
 * Turns a released button or the back key into the number that a box closes with. The options box
 * differs: it tries to step back through the modal flow first, and closes itself only if that has
 * not begun to.
 */
#include "screens/earlier/level_boxes.h"

#include "ui/theme/theme.h"
#include "ui/windows/desktop.h"

namespace marivole {

void ResultBox::OnUpdate() {
    MessageBox::OnUpdate();
    if (BackKeyDismisses()) Close(0);
}

void ResultBox::NumberButtons(int first, std::initializer_list<Widget*> buttons) {
    // The capture takes its number as each handler is made, so five buttons from 1 keep 1 to 5.
    for (Widget* button : buttons) button->OnTouchUp.Subscribe(this, [this, result = first++] { Close(result); });
}

void GameLostBox::OnStart() {
    ResultBox::OnStart();
    NumberButtons(0, {backButton, retryButton});
}

void GameWonBox::OnStart() {
    ResultBox::OnStart();
    NumberButtons(0, {backButton, nextButton, starButton});
}

void GameWonBoxDiffRating::OnStart() {
    ResultBox::OnStart();
    NumberButtons(1, {buttonDiff1, buttonDiff2, buttonDiff3, buttonDiff4, buttonDiff5});
}

void GamePausedOptionsBox::OnUpdate() {
    MessageBox::OnUpdate();
    if (BackKeyDismisses()) OnDefaultButtonPressed();
}

void GamePausedOptionsBox::OnDefaultButtonPressed() {
    WindowsFlow& flow = Desktop::main()->modalWindowsFlow;
    // FollowsAnotherBox takes the last window off the flow and puts this one back, so it may run
    // only while this box is on top.
    if (flow.IsWindowOnTop(this)) flow.Backward(0, FollowsAnotherBox());
    if (!IsClosing()) Close(0);
}

// The dimmer is on the back stack too, and going back to it would leave the screen dimmed.
bool GamePausedOptionsBox::FollowsAnotherBox() {
    Desktop& desktop = *Desktop::main();
    desktop.modalWindowsFlow.RemoveLast();
    const WindowA* previous = desktop.modalWindowsFlow.Last();
    desktop.modalWindowsFlow.Push(*this);
    return previous != desktop.theme->modalsTransparentBlack.get();
}

}  // namespace marivole

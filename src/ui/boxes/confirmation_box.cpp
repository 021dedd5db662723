/*
 * Shows a modal question whose buttons are picked by name, and runs one of two actions when it is
 * answered. Show sets up the buttons, text and actions before the box is shown; OnStart then
 * connects the clicks. The cancel button, the continue button and the back key all end in
 * OnCancelPressed, which runs the cancel action and closes the box with 0.
 */
#include "ui/boxes/confirmation_box.h"

#include <utility>

#include "host/core/strings.h"
#include "ui/windows/desktop.h"

namespace marivole {

ConfirmationBox* ConfirmationBox::Show(std::string msg, Action onOk, Action onCancel, std::string_view buttons,
                                       bool exclusive) {
    ConfirmationBox* box = CreateBox<ConfirmationBox>("UI/ConfirmationBox");
    if (!box) return nullptr;
    const std::vector<std::string> names = Split(buttons, ',');
    const auto listed = [&names](std::string_view name) { return std::ranges::find(names, name) != names.end(); };

    box->exclusive = exclusive;
    box->ShowButton(box->okButton, "ok button", listed("ok"));
    box->ShowButton(box->cancelButton, "cancel button", listed("cancel"));
    box->ShowButton(box->continueButton, "continue button", listed("continue"));
    if (Expect(box->message.get(), box->entity(), "message")) box->message->text = std::move(msg);
    // Has to come before `onOk` is moved from. It replaces any `onCancel` of the caller, since the
    // continue button takes the cancel path.
    if (listed("continue")) onCancel = onOk;
    if (onOk) box->OnDefaultButtonPressedAction.Subscribe(nullptr, std::move(onOk));
    if (onCancel) box->OnCancelButtonPressedAction.Subscribe(nullptr, std::move(onCancel));
    box->ShowModal();
    return box;
}

// A button that is not asked for may be missing.
void ConfirmationBox::ShowButton(Widget* button, std::string_view name, bool shown) const {
    if (button) {
        button->entity().setActive(shown);
    } else if (shown) {
        LogMissingPart(entity(), name);
    }
}

void ConfirmationBox::OnStart() {
    MessageBox::OnStart();
    if (cancelButton) cancelButton->OnClick.Subscribe(this, &ConfirmationBox::OnCancelPressed);
    if (continueButton) continueButton->OnClick.Subscribe(this, &ConfirmationBox::OnContinuePressed);
    PlaceBackdrop();
    // Read just here, so setting `hideOverlays` on a box that has already started does nothing.
    if (hideOverlays) {
        Desktop::main()->ShowOverlays(false);
        OnWindowStartClosing.Subscribe(this, [] { Desktop::main()->ShowOverlaysOnceNoBoxIsUp(); });
    }
}

void ConfirmationBox::OnUpdate() {
    MessageBox::OnUpdate();
    if (BackKeyDismisses()) OnCancelPressed();
    // Repeated every frame, so the backdrop follows a change in the size of the desktop.
    if (exclusive) PlaceBackdrop();
}

void ConfirmationBox::OnCancelPressed() {
    OnCancelButtonPressedAction();
    Close(0);
}

void ConfirmationBox::PlaceBackdrop() {
    if (!blackBackground) {
        // Without a picture there is nothing to place, and clearing the flag keeps OnUpdate from
        // trying again.
        exclusive = false;
        return;
    }
    blackBackground->entity().setActive(exclusive);
    // As the first sibling it lies behind the other parts of the box.
    blackBackground->entity().MakeFirstSibling();
    blackBackground->rect().setSizeDelta(Desktop::main()->size());
}

}  // namespace marivole

#include "ui/boxes/confirmation_box.h"

#include <utility>

#include "host/core/strings.h"
#include "ui/windows/desktop.h"

namespace marivole {

ConfirmationBox& ConfirmationBox::Show(std::string msg, Action onOk, Action onCancel, std::string_view buttons,
                                       bool exclusive) {
    const std::vector<std::string> names = Split(buttons, ',');
    const auto listed = [&names](std::string_view name) { return std::ranges::find(names, name) != names.end(); };

    ConfirmationBox& box = *Create<ConfirmationBox>("UI/ConfirmationBox");
    box.exclusive = exclusive;
    box.okButton->entity().setActive(listed("ok"));
    box.cancelButton->entity().setActive(listed("cancel"));
    box.continueButton->entity().setActive(listed("continue"));
    box.message->text = std::move(msg);
    if (listed("continue")) onCancel = onOk;
    if (onOk) box.OnDefaultButtonPressedAction.Subscribe(nullptr, std::move(onOk));
    if (onCancel) box.OnCancelButtonPressedAction.Subscribe(nullptr, std::move(onCancel));
    box.ShowModal();
    return box;
}

void ConfirmationBox::OnStart() {
    MessageBox::OnStart();
    cancelButton->OnClick.Subscribe(this, &ConfirmationBox::OnCancelPressed);
    continueButton->OnClick.Subscribe(this, &ConfirmationBox::OnContinuePressed);
    PlaceBackdrop();
    if (hideOverlays) {
        Desktop::main()->ShowOverlays(false);
        OnWindowStartClosing.Subscribe(this, [] { Desktop::main()->ShowOverlaysOnceNoBoxIsUp(); });
    }
}

void ConfirmationBox::OnUpdate() {
    MessageBox::OnUpdate();
    if (BackKeyDismisses()) OnCancelPressed();
    if (exclusive) PlaceBackdrop();
}

void ConfirmationBox::OnCancelPressed() {
    OnCancelButtonPressedAction();
    Close(0);
}

void ConfirmationBox::PlaceBackdrop() {
    if (!blackBackground) {
        exclusive = false;
        return;
    }
    blackBackground->entity().setActive(exclusive);
    blackBackground->entity().MakeFirstSibling();
    blackBackground->rect().setSizeDelta(Desktop::main()->size());
}

}  // namespace marivole

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/canvas/image.h"
#include "ui/boxes/message_box.h"

namespace marivole {

/// A modal box with a text and any of the buttons "ok", "cancel" and "continue".
class ConfirmationBox : public MessageBox {
public:
    using Action = std::function<void()>;

    Ref<Widget> cancelButton;
    Ref<Widget> continueButton;
    /// Covers the whole desktop while the box is `exclusive`.
    Ref<Image> blackBackground;
    bool exclusive = false;
    bool hideOverlays = false;
    /// Run by the cancel and continue buttons and by the back key.
    Event<> OnCancelButtonPressedAction;

    /// `buttons` lists their names between commas. With "continue" among them, every way out runs `onOk`. Null
    /// when there is no template.
    static ConfirmationBox* Show(std::string msg, Action onOk, Action onCancel, std::string_view buttons,
                                 bool exclusive = false);

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnCancelPressed();
    void OnContinuePressed() { OnCancelPressed(); }
    void ShowButton(Widget* button, std::string_view name, bool shown) const;
    void PlaceBackdrop();
};

}  // namespace marivole

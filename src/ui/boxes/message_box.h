#pragma once

#include "host/canvas/text.h"
#include "ui/windows/window.h"

namespace marivole {

/// The base of every box: a centred window whose default button runs an action and closes it with 0.
class MessageBox : public WindowA {
public:
    /// Optional. With one, Return, Space and the right arrow press it.
    Ref<Widget> okButton;
    Ref<Text> message;
    Event<> OnDefaultButtonPressedAction;

    virtual void OnDefaultButtonPressed();

    void OnStart() override;
    void OnUpdate() override;

protected:
    /// The back key went down in this frame, and the box has appeared and is not closing.
    bool BackKeyDismisses() const;
};

}  // namespace marivole

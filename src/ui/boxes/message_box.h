#pragma once

#include "host/canvas/text.h"
#include "ui/windows/window.h"

namespace marivole {

/// The base of every box: a centred window whose default button runs an action and closes it with 0.
class MessageBox : public WindowA {
public:
    /// Optional. With one, Return, Space and the right arrow press it, while no other box stands above.
    Ref<Widget> okButton;
    Ref<Text> message;
    Event<> OnDefaultButtonPressedAction;

    virtual void OnDefaultButtonPressed();

    void OnStart() override;
    void OnUpdate() override;

protected:
    /// The box is the one that the keys are for, and not closing.
    bool TakesKeys() const;
    /// The back key went down in this frame, and the box has appeared and takes the keys.
    bool BackKeyDismisses() const;
};

}  // namespace marivole

#pragma once

#include <string_view>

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
    /// A box of a template that its own code names. A missing one is logged.
    template <class T>
    static T* CreateBox(std::string_view resourcePath) {
        T* box = Create<T>(resourcePath);
        if (!box) LogMissingTemplate(resourcePath);
        return box;
    }

    /// The box is the one that the keys are for, and not closing.
    bool TakesKeys() const;
    /// The back key went down in this frame, and the box has appeared and takes the keys.
    bool BackKeyDismisses() const;
};

}  // namespace marivole

#include "ui/boxes/message_box.h"

#include "host/input/input.h"
#include "session/game_session.h"

namespace marivole {
namespace {

bool DefaultKeyWentDown() {
    return Input::KeyWentDown(Key::Return) || Input::KeyWentDown(Key::Space) || Input::KeyWentDown(Key::Right);
}

}  // namespace

void MessageBox::OnStart() {
    WindowA::OnStart();
    centered = true;
    if (okButton) okButton->OnClick.Subscribe(this, &MessageBox::OnDefaultButtonPressed);
    UpdateWindowParameters();
}

void MessageBox::OnUpdate() {
    WindowA::OnUpdate();
    // A closing box has had its answer: a key must not confirm what has just been cancelled.
    if (okButton && running() && !IsClosing() && DefaultKeyWentDown()) OnDefaultButtonPressed();
}

void MessageBox::OnDefaultButtonPressed() {
    OnDefaultButtonPressedAction();
    Close(0);
}

bool MessageBox::BackKeyDismisses() const {
    return GameSession::BackKeyPressed() && finishedShowing && running() && !IsClosing();
}

}  // namespace marivole

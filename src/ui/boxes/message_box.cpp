#include "ui/boxes/message_box.h"

#include "host/input/input.h"
#include "session/game_session.h"
#include "ui/windows/desktop.h"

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
    if (okButton && TakesKeys() && DefaultKeyWentDown()) OnDefaultButtonPressed();
}

void MessageBox::OnDefaultButtonPressed() {
    OnDefaultButtonPressedAction();
    Close(0);
}

// A closing box has had its answer: a key must not confirm what has just been cancelled. A box beneath another
// leaves the keys to it, or one press would answer both.
bool MessageBox::TakesKeys() const {
    return running() && !IsClosing() && Desktop::main()->TakesKeys(*this);
}

bool MessageBox::BackKeyDismisses() const {
    return GameSession::BackKeyPressed() && finishedShowing && TakesKeys();
}

}  // namespace marivole

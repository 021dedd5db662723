#pragma once

#include "session/game_session.h"
#include "ui/boxes/message_box.h"

namespace marivole {

/// Asks the player to rate the game, and closes with the answer.
class RateThisApp : public MessageBox {
public:
    using ReturnValues = GameSession::RateAnswer;

    Ref<Widget> rateNowButton;
    Ref<Widget> rateLaterButton;
    Ref<Widget> rateNeverButton;

    void OnStart() override;

private:
    void CloseOnClick(Widget& button, ReturnValues answer);
};

}  // namespace marivole

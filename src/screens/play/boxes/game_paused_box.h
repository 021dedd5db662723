#pragma once

#include "ui/boxes/message_box.h"

namespace marivole {

/// Asks whether to go on with the level or to leave it.
class GamePausedBox : public MessageBox {
public:
    enum ReturnValues { PressedResume, PressedExit };

    Ref<Widget> resumeButton;
    Ref<Widget> exitButton;
    Ref<Text> levelNumberText;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace marivole

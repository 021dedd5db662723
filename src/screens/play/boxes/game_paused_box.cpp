/*
 * Closes the pause box with the pressed button's value, and shows the current level's number.
 */
#include "screens/play/boxes/game_paused_box.h"

#include "session/game_session.h"
#include "session/locale.h"

namespace marivole {

void GamePausedBox::OnStart() {
    MessageBox::OnStart();
    resumeButton->OnClick.Subscribe(this, [this] { Close(PressedResume); });
    exitButton->OnClick.Subscribe(this, [this] { Close(PressedExit); });
    levelNumberText->text = Locale::GetString("LEVEL_N", GameSession::GetCurrentLevelNumber());
}

void GamePausedBox::OnUpdate() {
    MessageBox::OnUpdate();
    // The back key counts as resume, so dismissing the box goes on with the level.
    if (BackKeyDismisses()) Close(PressedResume);
}

}  // namespace marivole

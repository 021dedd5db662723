/*
 * Shows and closes the notice for a locked chapter, and sets up the small box that follows a bonus
 * level or a chapter.
 */
#include "screens/earlier/list/chapter_boxes.h"

#include "session/game_session.h"
#include "session/locale.h"
#include "ui/windows/window.h"

namespace marivole {

void ChapterLockedBox::Show() {
    // If the window cannot be created, nothing is shown.
    if (WindowA* window = WindowA::Create("UI/ChapterLockedBox")) window->ShowModal();
}

void ChapterLockedBox::OnStart() {
    messageText->text = Locale::GetString("CHAPTER_LOCKED_MESSAGE");
}

void ChapterLockedBox::OnUpdate() {
    WindowA& window = *entity().Get<WindowA>();
    // As every other box, it takes the back key only once it has appeared.
    if (GameSession::BackKeyPressed() && window.finishedShowing && !window.IsClosing()) window.Close(0);
}

// A bonus level shows the reward and never the button, so alreadyUnlocked matters only for a
// chapter.
void CongratulationsSmallBox::Initialize(bool isBonus, bool alreadyUnlocked) const {
    rewardRoot->setActive(isBonus);
    buttonRoot->setActive(!isBonus && !alreadyUnlocked);
    message->text = isBonus ? "BONUS_LEVEL_REWARD_DETAILS" : "UNLOCK_CHAPTER_DETAILS";
}

}  // namespace marivole

#pragma once

#include "host/canvas/text.h"
#include "ui/windows/game_screen.h"

namespace marivole {

/// The controls of a developer's screen. None of them is connected to anything.
class DebugScreen : public GameScreen {
public:
    Ref<InputField> chapterToUnlock;
    Ref<Text> chapterWarningText;
    Ref<Widget> unlockChapterButton;
    Ref<Widget> unlockAllChaptersButton;
    Ref<Widget> freeSolutionsButton;
    Ref<Text> achievementWarningText;
    Ref<InputField> achievementToUnlock;
    Ref<Widget> unlockAchievementButton;
};

}  // namespace marivole

#pragma once

#include <memory>

#include "host/canvas/text.h"
#include "ui/pools/object_pool.h"
#include "ui/windows/window.h"

namespace marivole {

class ChapterButton;

/// A page with the level buttons of one chapter. Choosing one closes the screen around it, and then starts the level.
class ChapterView : public Widget {
public:
    int chapterIndex = 0;
    /// Optional.
    Ref<Text> titleText;
    /// Its layout arranges the buttons.
    Ref<Entity> buttonsContainer;
    /// Has a `ChapterButton` for each bonus level.
    Ref<Entity> bonusLevelsContainer;
    /// The template of a `ChapterButton`.
    Ref<const Entity> buttonToUse;
    Ref<Entity> lockedMsg;
    /// Optional. Shown while the chapter is locked.
    Ref<Widget> unlockThisChapterButton;
    /// Optional. Has a child for each chapter.
    Ref<Entity> pictures;

    void Fill();
    void ShowBonusLevels(bool animated);
    /// Then leaves for the session's current level.
    void UnlockBonusLevels(bool success);

    void OnCreate() override;
    void OnStart() override;

private:
    void Listen(ChapterButton& button);
    void ReturnButtons();
    void OnLevelButtonPressed(Widget& sender, Vec2 position);
    void CloseAndLaunch();
    void OnScreenClosed();

    std::shared_ptr<ObjectPoolContext> poolContext;
    bool launchGameOnChapterScreenClose = false;
    bool launchingGameplay = false;
};

}  // namespace marivole

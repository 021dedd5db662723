#pragma once

#include "ui/windows/game_screen.h"

namespace marivole {

/// The card before a chapter: a scene that comes to life, then a title, then a message.
class ChapterIntroScreen : public GameScreen {
public:
    Ref<Entity> titleBox;
    Ref<Entity> messageBox;
    Ref<Entity> scene;
    float delay = 0.8f;
    /// How much later than the title the message comes.
    float messageDelayOffset = 1.5f;

    /// False when the chapter has no such card.
    static bool ShowIntroForChapter(int index);

    void OnStart() override;
};

/// Brings in the three lines of the card after a chapter, one by one.
class ChapterOutro : public Component {
public:
    float initialTextsDelay = 1;
    float textsPause = 2;
    /// Each needs a group, and an inactive effect that fades it in.
    Ref<Widget> text1;
    Ref<Widget> text2;
    Ref<Widget> text3;

    void OnStart() override;
};

}  // namespace marivole

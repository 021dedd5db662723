#pragma once

#include "ui/windows/game_screen.h"

namespace marivole {

class ChapterView;

/// A page of levels for each chapter, side by side on a strip that arrows and swipes move.
class ChapterSelectScreen : public GameScreen {
public:
    Ref<Widget> settingsButton;
    /// Unlocks one more level with each press.
    Ref<Widget> unlockAllButton;
    Ref<Widget> prevChapterButton;
    Ref<Widget> nextChapterButton;
    Ref<const ChapterView> chapterViewPrefab;
    Ref<Widget> unlockChapterButton;
    /// The chapter to open at; -1 for the one that the player has reached.
    int forceChapterFocus = -1;

    static void Show();

    int currentChapter() const { return _currentChapter; }
    void setCurrentChapter(int chapter);

    void OnStart() override;
    void OnUpdate() override;

private:
    void FillPages();
    void BindButtons();
    /// Null when there is no such chapter.
    ChapterView* Page(int chapter) const;
    void FocusChapter();
    void AimAtCurrentChapter();
    /// Moves the strip that share of the way to its target.
    void Scroll(float share);

    void OnChaptersSwipe(Widget& sender, Vec2 delta, float seconds);
    void OnUnlockAll();
    void OnUnlockChapter();
    void OnUnlockThisChapter();

    /// The strip, its child "Content/Chapters".
    Ref<UiRect> content;
    float contentInitialX = 0;
    float contentTargetOffsetX = 0;
    float chapterWidth = 0;
    bool firstChapterSet = false;
    int _currentChapter = -1;
    bool unlocksNextChapter = true;
};

}  // namespace marivole

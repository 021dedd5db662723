#pragma once

#include "host/canvas/text.h"
#include "ui/windows/game_screen.h"

namespace marivole {

class ChapterViewFinal;

/// The level screen: one chapter at a time, as a grid of level buttons over its landscape. The arrows and vertical
/// swipes lead round all the chapters, locked ones too.
class LevelSelectScreenFinal : public GameScreen {
public:
    /// The distance between two chapters on `chapterNumberList`.
    static constexpr float kChapterPitch = 53;

    /// The newest chapter at the last opening, and the chapter seen last. They decide where the screen opens.
    static inline int prevLastUnlockedChapter = -1;
    static inline int lastChapterShown = -1;

    /// The chapter whose grid is built next.
    int chapterIndex = 0;
    Ref<Text> caption;
    Ref<Text> starsCaption;
    /// Hidden for a locked chapter.
    Ref<UiGroup> starsCaptionContainer;
    /// The parent of the grids.
    Ref<UiRect> contents;
    Ref<const ChapterViewFinal> chapterViewPrefab;
    Ref<RawImage> backgroundImage;
    /// A strip that slides up to bring the chapter's number into view.
    Ref<UiRect> chapterNumberList;
    Ref<Widget> topArrow;
    Ref<Widget> bottomArrow;

    static void Show();
    static void Show(int index);
    /// The last chapter before the first locked one.
    static int GetLastUnlockedChapter();
    /// Reports all that the progress has earned, in case it was made while signed out.
    static void CheckForAchievements(WindowA& sender);

    int currentChapter() const { return _currentChapter; }
    void setCurrentChapter(int chapter);
    void PreviousChapter();
    void NextChapter();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowOpeningChapter();
    Routine _GlideToNewestChapter();
    /// `travel` is the way that the picture moves.
    void ChangeBackground(Vec3 travel);
    void StartLandscapeTransition(const Entity& landscape, Color color, Vec3 travel);
    void ShowStars();
    void ShowGrid(Vec3 travel);
    void MoveChapterNumbers();
    void ReturnButtons() const;

    bool isChangingChapter() const { return previousBackground != nullptr; }
    void OnTopArrowClick();
    void OnBottomArrowClick();
    void OnBackgroundSwipe(Widget& sender, Vec2 delta, float seconds);

    Ref<Entity> currentBackground;
    /// The landscape that is being left. It ceases to exist when the transition ends.
    Ref<Entity> previousBackground;
    TexturePtr renderTexture;
    bool setBackgroundColor = true;
    Ref<ChapterViewFinal> currentChapterView;
    int _currentChapter = -1;
    bool firstShow = true;
};

}  // namespace marivole

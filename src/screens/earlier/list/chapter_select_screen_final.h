#pragma once

#include <string>
#include <vector>

#include "ui/windows/game_screen.h"

namespace marivole {

class ChapterListItem2;

/// All chapters in a scrolling list. It points out the one to play next, and celebrates one that has just opened.
class ChapterSelectScreenFinal : public GameScreen {
public:
    Ref<const ChapterListItem2> chapterListItemToUse;
    /// The content of a scroll view.
    Ref<UiRect> chapterListContainer;
    /// Shows the chapter message even though no chapter has opened.
    bool forceChapterUnlockMessage = false;
    float itemSpacing = 5;

    static void Show(bool showUnlockMessage, int finishedChapterNumber);
    /// Of the chapters up to the first locked one, the first with the fewest finished levels and then the fewest stars.
    static int GetChapterToPlay();

    /// A negative index stands for the current chapter, with nothing new to announce.
    void ShowChapterUnlockMessage(int finishedChapter);
    void RefreshList() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    void FillList();
    ChapterListItem2& AddItem(int chapter, float top);
    void Listen(ChapterListItem2& item);
    ChapterListItem2& Item(int chapter) const;
    UiRect& viewport() const { return UiRect::Of(*chapterListContainer->entity().parent()); }
    void ScrollToChapterToPlay() const;
    void HideItemsOutOfView() const;
    void OnChapterClicked(int chapter);

    bool readyToShowUnlockAnim = true;
    float itemHeight = 0;
    std::vector<Ref<UiRect>> itemsRectTransforms;
    /// From the tunables. No chapter is for sale, so they are not shown.
    std::vector<std::string> chapterPrices;
    int chapterToUnlock = -1;
    bool chapterItemTouchDown = false;
    Ref<ChapterListItem2> itemPressed;
    bool chapterClicked = false;
};

}  // namespace marivole

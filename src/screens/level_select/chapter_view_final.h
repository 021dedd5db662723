#pragma once

#include <functional>
#include <vector>

#include "ui/widgets/widget.h"

namespace marivole {

class ChapterButton;

/// The level buttons of one chapter, in columns that slide in and out one by one.
class ChapterViewFinal : public Widget {
public:
    int chapterIndex = 0;
    Ref<Entity> buttonsContainer;
    /// The template of a `ChapterButton`.
    Ref<const Entity> buttonToUse;
    int numColumns = 4;
    /// The width of a button.
    float cellSize = 100;
    /// Between columns and between rows. A negative one spreads the columns over the whole width.
    float spacing = 20;

    void Fill();
    void CreateColumns();
    /// Hands the buttons back to their pool, which would otherwise grow with every grid.
    void ReturnButtons();
    /// With a `target` of 1 the columns come in from the side that `direction` points to; otherwise they leave for it.
    void FadeColumns(Vec3 direction, float duration, float target, float delay, std::function<void()> onFinished = {});

    void OnLevelButtonPressed(Widget& sender, Vec2 position);
    /// Leaves the screen for the session's current level.
    void PlayLevel() const;

private:
    void Place(ChapterButton& button, int fullRows) const;

    float _spacing = 20;
    std::vector<Ref<ChapterButton>> buttons;
    std::vector<Ref<UiRect>> columns;
    bool launchingGameplay = false;
};

}  // namespace marivole

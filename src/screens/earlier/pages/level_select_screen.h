#pragma once

#include "host/canvas/text.h"
#include "ui/windows/game_screen.h"

namespace marivole {

class ChapterView;

/// The levels of a single chapter, with its stars, the pieces that it holds and a hint.
class LevelSelectScreen : public GameScreen {
public:
    static constexpr int kHintCount = 4;

    int chapterIndex = 0;
    Ref<Text> caption;
    Ref<Text> starsCaption;
    /// The parent of the grid.
    Ref<UiRect> contents;
    Ref<const Entity> levelButtonPrefab;
    Ref<const ChapterView> chapterViewPrefab;
    /// Its first child is a slot with an image and a text, which is copied as often as needed.
    Ref<UiRect> chapterIngredientsContainer;
    Ref<Text> infoText;

    static void Show(int index);

    void OnStart() override;

private:
    void ShowGrid() const;
    void ShowIngredients();

    int ingredientsIndex = 0;
};

}  // namespace marivole

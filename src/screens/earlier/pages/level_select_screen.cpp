/*
 * Shows one chapter's name, stars, hint, level grid and ingredients, all filled once at the start.
 * The grid is a `ChapterView` created here, which handles the presses and closes this screen when
 * a level is chosen.
 */
#include "screens/earlier/pages/level_select_screen.h"

#include <fmt/format.h>

#include "host/canvas/image.h"
#include "host/core/random.h"
#include "host/scene/templates.h"
#include "screens/earlier/chapter_summary.h"
#include "screens/earlier/pages/chapter_view.h"
#include "session/locale.h"

namespace marivole {

void LevelSelectScreen::Show(int index) {
    // The index has to be in place before `OnStart`, which builds everything from it.
    if (auto* screen = Open<LevelSelectScreen>("UI/LevelSelectScreen")) screen->chapterIndex = index;
}

void LevelSelectScreen::OnStart() {
    GameScreen::OnStart();
    ChapterSummary::ShowBackdrop();
    caption->text = ChapterSummary::Name(chapterIndex);
    starsCaption->text = ChapterSummary::Stars(chapterIndex);
    infoText->text = Locale::GetString(fmt::format("GAMEPLAY_HINT_{}", Random::Int(0, kHintCount)));
    ShowGrid();
    ShowIngredients();
}

void LevelSelectScreen::ShowGrid() const {
    contents->entity().DestroyChildren();
    ChapterView& grid = Instantiate(*chapterViewPrefab, &contents->entity());
    grid.rect().Place(Placement::Stretch());
    grid.chapterIndex = chapterIndex;
    // Both this and the index are set before `Fill`, which spawns the buttons from them.
    grid.buttonToUse = levelButtonPrefab;
    grid.Fill();
}

void LevelSelectScreen::ShowIngredients() {
    Entity& row = chapterIngredientsContainer->entity();
    Entity& firstSlot = *row.children().front();
    for (const IconRepresentation* icon : ChapterSummary::Ingredients(chapterIndex)) {
        // The first icon uses the slot that is already there and the later ones use copies, so
        // three icons need two copies. A copy brings along the first icon's picture and text, and
        // both are replaced below.
        const Entity& slot = ingredientsIndex++ == 0 ? firstSlot : Entity::Instantiate(firstSlot, &row);
        slot.FindBelow<Image>()->sprite = icon->icon;
        slot.FindBelow<Text>()->text = Locale::GetString(icon->desc);
    }
    // With no icons the slot would show its template content.
    firstSlot.setActive(ingredientsIndex > 0);
}

}  // namespace marivole

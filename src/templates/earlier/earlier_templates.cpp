/*
 * Registers the templates of the earlier screens and boxes, and gives their recipes two shared
 * helpers, AddBackdrop being AddStretched applied to one fixed chapter background.
 */
#include "templates/earlier/earlier_templates.h"

#include "host/canvas/ui_rect.h"
#include "screens/earlier/chapter_summary.h"
#include "session/chapter_themes.h"
#include "templates/earlier/earlier_recipes.h"

namespace marivole {

Entity& AddStretched(Entity& parent, const Entity& original) {
    Entity& copy = Entity::Instantiate(original, &parent);
    UiRect::Of(copy).Place(Placement::Stretch());
    return copy;
}

void AddBackdrop(Entity& screen) {
    // The background has to exist by the time a screen is built, as the pointer is dereferenced at
    // once.
    AddStretched(screen, *ChapterThemes::GetChapterBackground(ChapterSummary::kBackdropTheme));
}

void RegisterEarlierTemplates() {
    RegisterChapterPageTemplates();
    RegisterChapterListTemplates();
    RegisterChapterCardTemplates();
    RegisterEarlierBoxTemplates();
}

}  // namespace marivole

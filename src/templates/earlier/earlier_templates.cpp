#include "templates/earlier/earlier_templates.h"

#include "host/canvas/ui_rect.h"
#include "templates/earlier/earlier_recipes.h"

namespace marivole {

Entity& AddStretched(Entity& parent, const Entity& original) {
    Entity& copy = Entity::Instantiate(original, &parent);
    UiRect::Of(copy).Place(Placement::Stretch());
    return copy;
}

void RegisterEarlierTemplates() {
    RegisterChapterPageTemplates();
    RegisterChapterListTemplates();
    RegisterChapterCardTemplates();
    RegisterEarlierBoxTemplates();
}

}  // namespace marivole

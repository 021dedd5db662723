/*
 * Fills the host's template registry by calling one registration function for each group of
 * recipes. A new group needs both its header and its call here before its templates can be found
 * by path.
 */
#include "templates/all_templates.h"

#include "templates/blocks/block_templates.h"
#include "templates/characters/character_templates.h"
#include "templates/earlier/earlier_templates.h"
#include "templates/landscapes/landscape_templates.h"
#include "templates/menus/menu_templates.h"
#include "templates/play/play_templates.h"
#include "templates/story/story_templates.h"
#include "templates/ui/ui_templates.h"

namespace marivole {

void RegisterAllTemplates() {
    RegisterUiTemplates();
    RegisterBlockTemplates();
    RegisterCharacterTemplates();
    RegisterLandscapeTemplates();
    RegisterMenuTemplates();
    RegisterPlayTemplates();
    RegisterStoryTemplates();
    RegisterEarlierTemplates();
}

}  // namespace marivole

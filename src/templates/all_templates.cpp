#include "templates/all_templates.h"

#include "templates/characters/character_templates.h"
#include "templates/landscapes/landscape_templates.h"

namespace marivole {

void RegisterAllTemplates() {
    RegisterCharacterTemplates();
    RegisterLandscapeTemplates();
}

}  // namespace marivole

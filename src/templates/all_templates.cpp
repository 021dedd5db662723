#include "templates/all_templates.h"

#include "templates/characters/character_templates.h"

namespace marivole {

void RegisterAllTemplates() {
    RegisterCharacterTemplates();
}

}  // namespace marivole

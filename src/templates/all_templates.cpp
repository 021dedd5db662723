#include "templates/all_templates.h"

namespace marivole {

void RegisterAllTemplates() {
}

}  // namespace marivole

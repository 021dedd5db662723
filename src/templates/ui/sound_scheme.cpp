#include "ui/sound/sound_scheme.h"

#include "templates/ui/ui_templates.h"

namespace marivole {

void FillSoundScheme(SoundScheme& scheme) {
    scheme.tracks = {};
}

}  // namespace marivole

#pragma once

#include "host/scene/entity.h"

namespace marivole {

class SoundScheme;
class Theme;

/// "Scene", and the toolkit's own windows and tooltips under "UI/".
void RegisterUiTemplates();

// The parts of the above.
void RegisterBoxTemplates();
void RegisterTooltipTemplates();
Theme& AddTheme(Entity& parent);
/// Says what is heard for each game event.
void FillSoundScheme(SoundScheme& scheme);

}  // namespace marivole

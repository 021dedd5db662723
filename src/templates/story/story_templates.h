#pragma once

#include "host/scene/entity.h"

namespace marivole {

/// The blocks that tell the story and teach, and everything that they show.
void RegisterStoryTemplates();

// The parts of the above.
void RegisterHandTemplates();
void MakeTextBubble(Entity& root);
void MakeTutorialMessage(Entity& root);
void MakeDimmer(Entity& root);
void MakeTableMask(Entity& root);

}  // namespace marivole

#pragma once

#include <string_view>

#include "host/scene/entity.h"

namespace marivole {

/// A copy of the template of that name in "TutorialObjects/", at the top of the scene; null when there is none.
Entity* FadeInTutorialObject(std::string_view name);
/// Destroys it once it has faded.
void FadeOutTutorialObject(Entity& object);

}  // namespace marivole

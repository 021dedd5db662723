#pragma once

namespace marivole {

/// Makes the scene and every object template of the game known to the host, under their resource paths.
void RegisterAllTemplates();

}  // namespace marivole

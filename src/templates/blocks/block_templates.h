#pragma once

namespace marivole {

class Entity;
class GroundShadow;

/// Everything under "Blocks/" that a board is built from, except the story's areas.
void RegisterBlockTemplates();

/// The board's long shadow, for the play screen. `holder` must stand at the world's origin, on the game's layer.
GroundShadow& AddGroundShadow(Entity& holder);

}  // namespace marivole

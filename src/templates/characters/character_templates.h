#pragma once

namespace marivole {

/// "Player", "PlayerGirl", "PlayerCat" and "PlayerPatrol", the solution's ghosts and the waypoint marker.
void RegisterCharacterTemplates();

}  // namespace marivole

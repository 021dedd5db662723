#pragma once

#include "session/game_session.h"

namespace marivole {

/// Ambient life runs only while a level is played; on the level screen a landscape stands still.
inline bool AmbientLifeRuns() {
    return GameSession::gameState == GameSession::GameState::Playing;
}

}  // namespace marivole

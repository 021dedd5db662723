#pragma once

#include "host/scene/entity.h"
#include "scenery/landscape/landscape_composer.h"
#include "session/game_session.h"

namespace marivole {

/// Ambient life runs only while a level is played; on the level screen a landscape stands still, and so does a
/// landscape whose play has ended, though another level may have begun meanwhile.
inline bool AmbientLifeRuns(const Entity& life) {
    const auto* landscape = life.FindAbove<LandscapeComposer>();
    return GameSession::gameState == GameSession::GameState::Playing && !(landscape && landscape->standsStill());
}

}  // namespace marivole

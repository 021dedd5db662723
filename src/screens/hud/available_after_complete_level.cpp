/*
 * Checks on each frame whether a given level has been finished, and switches the entity or its
 * widget to match.
 */
#include "screens/hud/available_after_complete_level.h"

#include "session/game_config.h"
#include "session/game_session.h"

namespace marivole {

void AvailableAfterCompleteLevel::OnStart() {
    widget = entity().Get<Widget>();
    if (!configKey.empty()) levelToComplete = GameConfig::GetIntValue(configKey, -1);
    Refresh();
}

void AvailableAfterCompleteLevel::Refresh() const {
    // Levels count from 1 here but from 0 in the session, so level 5 asks about index 4.
    const bool available = levelToComplete < 0 || GameSession::IsLevelFinished(levelToComplete - 1) ||
                           (alsoInCurrentPlayingLevel && GameSession::GetCurrentLevelNumber() == levelToComplete);
    if (useActiveInstead && widget) {
        widget->setActive(available);
    } else {
        entity().setActive(available);
    }
}

}  // namespace marivole

/*
 * Keeps the one installed screen, or lends a blank one whose calls do nothing. Install destroys
 * the previous screen, and references to it with it.
 */
#include "session/session_screen.h"

#include "host/core/run_state.h"

namespace marivole {
namespace {

std::unique_ptr<SessionScreen> installed;
const RunState::Resetter kReset([] { installed.reset(); });

}  // namespace

SessionScreen& SessionScreen::Current() {
    static SessionScreen blank;
    return installed ? *installed : blank;
}

void SessionScreen::Install(std::unique_ptr<SessionScreen> screen) {
    installed = std::move(screen);
}

}  // namespace marivole

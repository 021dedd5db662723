/*
 * Creates each desktop service when it is first asked for and keeps it until the run state's
 * resetter drops both.
 */
#include "host/services/services.h"

#include <optional>

#include "host/core/run_state.h"

namespace marivole {
namespace {

std::optional<FolderGameServices> games;
std::optional<DesktopJavaBridge> java;
const RunState::Resetter kReset([] {
    games.reset();
    java.reset();
});

}  // namespace

FolderGameServices& Services::DesktopGames() {
    return games ? *games : games.emplace(FolderGameServices::DefaultFolder());
}

DesktopJavaBridge& Services::DesktopJava() {
    return java ? *java : java.emplace();
}

void Services::DeliverCompletions() {
    // Nothing can be pending before the games service exists, so this does not create it.
    if (games) games->DeliverCompletions();
}

}  // namespace marivole

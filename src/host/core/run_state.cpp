/*
 * Collects reset functions while statics are constructed and runs them on demand.
 */
#include "host/core/run_state.h"

#include <vector>

namespace marivole {
namespace {

std::vector<void (*)()>& Resetters() {
    // Local to the function, so that it exists as soon as the first static in another file
    // registers.
    static std::vector<void (*)()> resetters;
    return resetters;
}

}  // namespace

RunState::Resetter::Resetter(void (*reset)()) {
    Resetters().push_back(reset);
}

void RunState::Reset() {
    for (const auto reset : Resetters()) reset();
}

}  // namespace marivole

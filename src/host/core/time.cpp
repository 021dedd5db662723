/*
 * Moves the clocks by one fixed step per call and puts them back for a new run.
 */
#include "host/core/time.h"

#include "host/core/run_state.h"

namespace marivole {
namespace {

const RunState::Resetter kReset(Time::Reset);

}  // namespace

void Time::Advance() {
    ++_frame;
    // Only this clock follows the scale: at 0.5, sixty calls add half a second but 60 frames.
    _elapsed += static_cast<double>(scale) / kFramesPerSecond;
}

void Time::Reset() {
    scale = 1;
    _frame = 0;
    _elapsed = 0;
}

}  // namespace marivole

/*
 * Counts errors and passes each line to the redirected sink or else to standard error; counting
 * comes first, so redirected errors count too.
 */
#include "host/core/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "host/core/run_state.h"

namespace marivole {
namespace {

Log::Sink redirection;
int errors = 0;

const RunState::Resetter kReset([] { errors = 0; });

void WriteToStandardError(Log::Level level, std::string_view line) {
    // Read once, when the first line gets here; later changes to the environment have no effect.
    static const bool verbose = std::getenv("MARIVOLE_VERBOSE") != nullptr;
    // Indexed by the level's value, so the order must match Log::Level.
    constexpr std::array kLabels{"info", "warning", "error"};
    if (level == Log::Level::Info && !verbose) return;
    const std::string text = fmt::format("{}: {}\n", kLabels[static_cast<size_t>(level)], line);
    std::fputs(text.c_str(), stderr);
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    if (level == Level::Error) ++errors;
    if (redirection) {
        redirection(level, line);
    } else {
        WriteToStandardError(level, line);
    }
}

void Log::Redirect(Sink sink) {
    redirection = std::move(sink);
}

int Log::errorCount() {
    return errors;
}

}  // namespace marivole

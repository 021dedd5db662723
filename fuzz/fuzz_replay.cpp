// A replay file, played on a shipped level as the play screen's replay mode plays it.

#include "harness.h"

using namespace marivole;

namespace {

/// Long enough for a short replay; a later move may wait for a moment that never comes.
constexpr int kFramesOfReplay = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzRun run;
    static const Bytes level = FuzzHost::ShippedLevel("Levels/c02l07");
    FuzzBoard board(level);
    TheGame& game = board.game();
    if (!game.inputRecorder.LoadFromMemory(FuzzHost::BytesOf(data, size))) return 0;
    game.isReplaying = true;
    FuzzHost::RunUntil([&game] { return game.ended() || (game.inputRecorder.replayQueue.empty() && game.isAtRest()); },
                       kFramesOfReplay);
    return 0;
}

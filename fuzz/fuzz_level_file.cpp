// A level file as the game reads it: the board is built, a few moves are played, and it is written back. A level that
// the game builds can be played: it comes to take a move, and nobody has won it before one, though its bots walk.

#include <cstdio>
#include <cstdlib>

#include "board/level_file/table_load_save.h"
#include "harness.h"

using namespace marivole;

namespace {

/// A script may hold the first move back for a while.
constexpr int kFramesToTheFirstMove = 60 * 30;
constexpr int kFramesOfBotsWalking = 60 * 4;

void Expect(bool holds, const char* fault) {
    if (holds) return;
    std::fprintf(stderr, "A level that was built %s\n", fault);
    std::abort();
}

void ExpectPlayable(const TheGame& game) {
    FuzzHost::RunUntil([&game] { return game.ended() || game.awaitsMove(); }, kFramesToTheFirstMove);
    Expect(!game.won(), "was won before a move");
    Expect(game.awaitsMove(), "takes no move");
    FuzzHost::RunFrames(kFramesOfBotsWalking);
    Expect(!game.won(), "was won before a move, while its bots walked");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzRun run;
    FuzzBoard board(FuzzHost::BytesOf(data, size));
    if (board.built()) ExpectPlayable(board.game());
    board.Play("ULDRRU");
    (void)TableLoadSave::SaveToMemory(TableLoadSave::ConvertSceneToMapDescription(board.root().entity()));
    return 0;
}

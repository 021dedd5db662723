// A level file as the game reads it: the board is built, a few moves are played, and it is written back.

#include "board/level_file/table_load_save.h"
#include "harness.h"

using namespace marivole;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzRun run;
    FuzzBoard board(FuzzHost::BytesOf(data, size));
    board.Play("ULDRRU");
    (void)TableLoadSave::SaveToMemory(TableLoadSave::ConvertSceneToMapDescription(board.root().entity()));
    return 0;
}

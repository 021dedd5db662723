/*
 * Times an engine running one generated board of the largest size: once by retrying the level over
 * and over, once by stepping single frames without a picture. Building the level text and
 * compiling it happen before either timed loop.
 */
#include <benchmark/benchmark.h>

#include "host/engine.h"
#include "levels/level_compiler.h"
#include "support/played_level.h"

namespace marivole {
namespace {

constexpr int kSide = 25;

/// The largest board: 25 by 25 cells, with 250 items in every other row. Half of them are walls and boxes.
Bytes LargestLevel() {
    constexpr std::string_view kRow = "# # # # # # X X X X O * ^ % ! D{0} T{0} H{0} @{0} @{0} R . M . .";
    constexpr int kRowsOfItems = 11;
    std::string picture = "board:\n";
    std::string settings = "R, M: facing=up range=1\n";
    // `count` is the number of cells already in `cells`, and dots fill the rest: "B" with 1 gets
    // 24 dots.
    const auto addRow = [&picture](std::string cells, int count) {
        for (; count < kSide; ++count) cells += " .";
        picture += "  " + cells + '\n';
    };
    // Each pass adds an empty row and one of 22 items, so 11 passes give 22 rows and 242 items;
    // the three rows below bring 25 and 250.
    for (int row = 0; row < kRowsOfItems; ++row) {
        addRow("", 0);
        addRow(fmt::format(kRow, row), kSide);
        settings += fmt::format("T{0}, H{0}: targets=D{0}\n", row);
    }
    addRow("# # # # # #", 6);
    addRow("B", 1);
    addRow("G", 1);
    return levels::CompileLevel(levels::ParseLevelSource(picture + settings));
}

void LoadingAndStartingTheLargestBoard(benchmark::State& state) {
    Engine::Reset();
    PlayedLevel level(LargestLevel());
    for ([[maybe_unused]] auto iteration : state) level.Retry();
    state.counters["items"] = static_cast<double>(level.game().blocks.items.size());
    Engine::Reset();
}
BENCHMARK(LoadingAndStartingTheLargestBoard)->Unit(benchmark::kMillisecond);

void FrameOfTheLargestBoard(benchmark::State& state) {
    Engine::Reset();
    const PlayedLevel level(LargestLevel());
    for ([[maybe_unused]] auto iteration : state) {
        // Queued only at rest, so moves don't pile up over the iterations.
        if (level.game().isAtRest()) level.Queue("RL");
        Engine::Step(Engine::Picture::Skip);
    }
    Engine::Reset();
}
BENCHMARK(FrameOfTheLargestBoard)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace marivole

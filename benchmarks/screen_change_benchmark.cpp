#include <array>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "frame_watch.h"

namespace marivole {
namespace {

/// After the first launch, through every kind of screen, and into each chapter, whose music starts with its first
/// level.
constexpr std::array kAfterTheMenu = {
    "tap QuotesButton",
    "until QuotesScreen",
    "tap NextButton",
    "wait 1",
    "tap BackButton",
    "until MainMenuScreen",
    "wait 4",
    "tap PlayButton",
    "until ChapterTitles",
    "wait 8",
    "key back",
    "until GamePausedBox",
    "tap ExitButton",
    "until LevelSelectScreenFinal",
    "wait 1",
    "tap SettingsButton",
    "until SettingsScreen",
    "wait 1",
    "key back",
    "wait 2",
    "level 2 1",
    "wait 3",
    "level 3 1",
    "wait 3",
    "level 4 1",
    "wait 3",
    "level 5 1",
    "wait 3",
    "level 1 25",
    "wait 3",
    "key back",
    "until GamePausedBox",
    "tap ExitButton",
    "until LevelSelectScreenFinal",
    "wait 2",
};

/// The worst frame of the tour, with every frame drawn or none; "line" is the tour's line in which it fell. The
/// frames of the first line, which still load the game's first screens, are reported apart as "launch ms".
void WorstFrameOfScreenChanges(benchmark::State& state) {
    const auto drawing = state.range() != 0 ? Driver::Drawing::EveryFrame : Driver::Drawing::Never;
    std::vector<std::string_view> tour(Driver::kToTheMenu.begin(), Driver::kToTheMenu.end());
    tour.insert(tour.end(), kAfterTheMenu.begin(), kAfterTheMenu.end());
    for ([[maybe_unused]] auto iteration : state) {
        Driver driver({}, drawing);
        FrameWatch& watch = FrameWatch::Start();
        double worst = 0;
        int worstLine = 0;
        for (int line = 0; line < static_cast<int>(tour.size()); ++line) {
            watch.Clear();
            driver.Obey(tour[line]);
            if (line == 0) {
                state.counters["launch ms"] = watch.Worst() * 1e3;
            } else if (watch.Worst() > worst) {
                worst = watch.Worst();
                worstLine = line + 1;
            }
        }
        state.SetIterationTime(worst);
        state.counters["line"] = worstLine;
    }
}
BENCHMARK(WorstFrameOfScreenChanges)
    ->ArgName("drawn")
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marivole

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "drive/driver.h"
#include "host/graphics/render_backend.h"

namespace marivole {
namespace {

void Report(benchmark::State& state, const char* name, std::vector<float> shares) {
    std::ranges::sort(shares);
    state.counters[fmt::format("{} median", name)] = shares.empty() ? 0 : shares[shares.size() / 2];
    state.counters[fmt::format("{} worst", name)] = shares.empty() ? 0 : shares.back();
}

/// The share of the screen that a frame repaints at 540x960, every frame drawn: on the title (chapter 0) and in a
/// chapter's busiest level, standing for three seconds and then while a few moves are played.
void ShareOfTheScreenRepainted(benchmark::State& state) {
    const auto chapter = state.range();
    for ([[maybe_unused]] auto iteration : state) {
        Driver driver({}, Driver::Drawing::EveryFrame);
        if (chapter == 0) {
            for (const std::string_view line : Driver::kToTheMenu) driver.Obey(line);
        } else {
            driver.Obey(fmt::format("level {} 25", chapter));
        }
        std::vector<float> shares;
        driver.afterEachFrame = [&] { shares.push_back(RenderBackend::current().repaintedShare()); };
        driver.Obey("wait 3");
        Report(state, "standing", std::exchange(shares, {}));
        driver.Obey(chapter == 0 ? "tap PlayButton" : "moves URDLUR");
        driver.Obey("wait 1");
        Report(state, "played", std::move(shares));
    }
}
BENCHMARK(ShareOfTheScreenRepainted)->ArgName("chapter")->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace marivole

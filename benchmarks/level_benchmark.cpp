#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "drive/driver.h"
#include "drive/playing.h"
#include "frame_watch.h"
#include "host/engine.h"
#include "rules/the_game.h"
#include "session/game_session.h"

namespace marivole {
namespace {

constexpr int kChapters = 5;
constexpr int kLevelsPerChapter = 25;
constexpr float kIdleSecondsMeasured = 2;
/// The last of each chapter's levels before the rate prompt that is played at no particular pace.
constexpr int kWonLevel = 22;
constexpr int kLevelLoads = 500;
constexpr int kLoadsInARound = kChapters * kLevelsPerChapter;
constexpr double kMebibyte = 1024.0 * 1024.0;
constexpr std::string_view kMoveLetters = "-UDLR";

struct LevelId {
    int chapter = 1;
    int level = 1;
};

LevelId NthLevel(int index) {
    return {1 + index / kLevelsPerChapter % kChapters, 1 + index % kLevelsPerChapter};
}

void Open(const Driver& driver, LevelId id) {
    OpenLevel(driver, id.chapter, id.level);
    if (!TheGame::Instance) throw DriveError(fmt::format("level {} {} did not load", id.chapter, id.level));
}

std::string Solution() {
    std::string moves;
    for (const auto step : TheGame::Instance->solution) moves += kMoveLetters.at(step);
    return moves;
}

/// The moves of the level's solution but its last, which would end it.
std::string AllButTheLastMove() {
    std::string moves = Solution();
    if (!moves.empty()) moves.pop_back();
    return moves;
}

/// What the frames of a level cost, with the landscape and the play screen around it, standing and being played.
struct LevelCost {
    LevelId id;
    double mean = 0;
    double worst = 0;
};

LevelCost MeasureLevel(Driver& driver, FrameWatch& watch, LevelId id) {
    Open(driver, id);
    watch.Clear();
    driver.RunSeconds(kIdleSecondsMeasured);
    MakeMoves(driver, AllButTheLastMove());
    return {.id = id, .mean = watch.Mean(), .worst = watch.Worst()};
}

/// Each shipped level, standing and played but for its last move; the busiest is the one whose frames cost most.
LevelCost BusiestLevel(Driver& driver) {
    FrameWatch& watch = FrameWatch::Start();
    // The first level played also pays for what the game loads once.
    MeasureLevel(driver, watch, NthLevel(0));
    LevelCost busiest;
    for (int index = 0; index < kChapters * kLevelsPerChapter; ++index) {
        const LevelCost cost = MeasureLevel(driver, watch, NthLevel(index));
        if (cost.mean > busiest.mean) busiest = cost;
    }
    return busiest;
}

/// The busiest shipped level standing, frame by frame, and the worst frame of its playing as "worst ms". Nothing is
/// drawn: what is measured is the game's own work.
void FrameOfTheBusiestLevel(benchmark::State& state) {
    Driver driver({});
    static const LevelCost busiest = BusiestLevel(driver);
    Open(driver, busiest.id);
    for ([[maybe_unused]] auto iteration : state) Engine::Step(Engine::Picture::Skip);
    state.counters["chapter"] = busiest.id.chapter;
    state.counters["level"] = busiest.id.level;
    state.counters["worst ms"] = busiest.worst * 1e3;
}
BENCHMARK(FrameOfTheBusiestLevel)->Unit(benchmark::kMillisecond);

/// From the box of a won level to the next board: the frames in which it is built, as the player's tap on the next
/// button starts it. The time reported is the worst of those frames; "all ms" adds up what they cost above a standing
/// frame.
void LoadingTheNextLevel(benchmark::State& state) {
    Driver driver({});
    FrameWatch& watch = FrameWatch::Start();
    const LevelId won{static_cast<int>(state.range()), kWonLevel};
    for ([[maybe_unused]] auto iteration : state) {
        Open(driver, won);
        MakeMoves(driver, Solution());
        driver.Obey("until GameWonBoxEx");
        driver.Obey("wait 3");
        watch.Clear();
        driver.RunSeconds(1);
        const double standing = watch.Mean();
        watch.Clear();
        driver.Obey("tap NextButton");
        AwaitLevel(driver);
        if (GameSession::currentPlaying != won.level) return state.SkipWithError("the next level did not open");
        double above = 0;
        for (const double seconds : watch.seconds()) above += std::max(seconds - standing, 0.0);
        state.SetIterationTime(watch.Worst());
        state.counters["all ms"] = above * 1e3;
        state.counters["frames"] = static_cast<double>(watch.seconds().size());
    }
}
BENCHMARK(LoadingTheNextLevel)
    ->ArgName("chapter")
    ->DenseRange(1, kChapters)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// What the game holds of the heap, small blocks and mapped ones.
double HeapInUse() {
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
}

/// Resident memory as the system counts it, which freed memory does not always leave at once.
double ResidentMemory() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMebibyte;
}

/// Readings of one measure of memory, one after each round of all the levels.
struct Readings {
    std::vector<double> values;

    /// From the first reading to the last; what a leak would show.
    double Growth() const { return values.back() - values.front(); }
    /// What the readings vary by, which sets the scale of the growth.
    double Spread() const { return std::ranges::max(values) - std::ranges::min(values); }
};

/// Opens the shipped levels one after the other, 500 times in all, each drawn once through the real OpenGL driver,
/// and reads the memory after each round. The first round loads what is loaded once.
void FiveHundredLevelLoads(benchmark::State& state) {
    Driver driver({}, Driver::Drawing::OnlyShots);
    for ([[maybe_unused]] auto iteration : state) {
        Readings heap;
        Readings resident;
        for (int load = 1; load <= kLevelLoads; ++load) {
            Open(driver, NthLevel(load - 1));
            Engine::Step(Engine::Picture::Draw);
            if (load % kLoadsInARound != 0) continue;
            heap.values.push_back(HeapInUse());
            resident.values.push_back(ResidentMemory());
        }
        state.counters["heap MiB"] = heap.values.back();
        state.counters["heap growth MiB"] = heap.Growth();
        state.counters["heap spread MiB"] = heap.Spread();
        state.counters["resident MiB"] = resident.values.back();
        state.counters["resident growth MiB"] = resident.Growth();
        state.counters["resident spread MiB"] = resident.Spread();
    }
}
BENCHMARK(FiveHundredLevelLoads)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace marivole

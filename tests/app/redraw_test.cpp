#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "host/graphics/render_backend.h"
#include "support/scoped_variable.h"

namespace marivole {
namespace {

/// Every screen and every piece that moves: the first launch and the title, the menu, the first level with its story
/// (a speech bubble and the spotlight) and its won box, the pause box over its blur, the level screen turning to the
/// next chapter, a level of each chapter with boxes, portals, timed and stepped thorns, the cat, a raft and a pusher,
/// the closing scene and the credits.
constexpr std::array kTour = {
    "tap PlayButton",
    "until ChapterTitles",
    "wait 10",
    "moves UU",
    "wait 3",
    "level 1 2",
    "key back",
    "until GamePausedBox",
    "wait 1",
    "tap ExitButton",
    "until LevelSelectScreenFinal",
    "wait 1",
    "tap BottomArrow",
    "wait 2",
    "level 2 2",
    "moves UUURUD",
    "wait 2",
    "level 3 9",
    "moves RUDLL",
    "level 4 4",
    "moves LULLLDLU",
    "level 4 5",
    "wait 3",
    "level 4 6",
    "moves ULRRU",
    "level 5 1",
    "moves LURDUU",
    "level 5 2",
    "wait 3",
    "level 5 5",
    "wait 3",
    // The closing scene, its end card, and the credits rolling in.
    "window UI/OutroScreen",
    "wait 36",
};

constexpr int kEveryNthFrame = 5;

LaunchOptions Small() {
    LaunchOptions options;
    options.screenSize = {360, 640};
    return options;
}

// The whole redraw leaves nothing out, so that it also holds the passes that repainting left out as hidden.
TEST(Redraw, RepaintingOnlyWhatChangedGivesTheSamePixelsAsDrawingWhole) {
    const ScopedVariable partly("MARIVOLE_FULL_REDRAW", nullptr);
    Driver driver(Small(), Driver::Drawing::EveryFrame);
    std::string_view line = "the launch";
    int frames = 0;
    int compared = 0;
    int repaintedInPart = 0;
    int leftOut = 0;
    std::vector<std::string> differing;
    driver.afterEachFrame = [&] {
        RenderBackend& backend = RenderBackend::current();
        repaintedInPart += backend.repaintedShare() < 1;
        if (++frames % kEveryNthFrame != 0) return;
        leftOut += backend.hiddenPasses() > 0;
        const Pixels repainted = backend.ReadPixels(nullptr);
        RenderBackend::leavesOutHidden = false;
        const bool redrawn = backend.RedrawLastFrameWhole();
        RenderBackend::leavesOutHidden = true;
        if (!redrawn) return;
        ++compared;
        if (backend.ReadPixels(nullptr).bytes != repainted.bytes)
            differing.push_back(fmt::format("{} ({})", line, frames));
    };
    for (const std::string_view command : Driver::kToTheMenu) driver.Obey(command);
    for (const char* command : kTour) {
        line = command;
        driver.Obey(command);
    }
    EXPECT_EQ(differing, std::vector<std::string>{});
    EXPECT_GT(compared, frames / kEveryNthFrame * 9 / 10);
    EXPECT_GT(repaintedInPart, 0) << "or the comparison tells nothing";
    EXPECT_GT(leftOut, 0) << "nor of what is left out";
}

// Its grass, leaves and idle characters change a little all over the picture, which tiles hold closely.
TEST(Redraw, AStandingLevelRepaintsUnderHalfTheScreen) {
    const ScopedVariable partly("MARIVOLE_FULL_REDRAW", nullptr);
    Driver driver(Small(), Driver::Drawing::EveryFrame);
    driver.Obey("level 1 25");
    driver.Obey("wait 0.5");
    std::vector<float> shares;
    driver.afterEachFrame = [&] { shares.push_back(RenderBackend::current().repaintedShare()); };
    driver.Obey("wait 2");
    ASSERT_FALSE(shares.empty());
    std::ranges::sort(shares);
    EXPECT_LT(shares[shares.size() / 2], 0.5f);
    EXPECT_LT(shares.back(), 0.5f);
}

TEST(Redraw, TheEnvironmentCanAskForEveryFrameWhole) {
    const ScopedVariable whole("MARIVOLE_FULL_REDRAW", "1");
    Driver driver(Small(), Driver::Drawing::EveryFrame);
    driver.Obey("level 1 3");
    driver.afterEachFrame = [&] { EXPECT_EQ(RenderBackend::current().repaintedShare(), 1); };
    driver.Obey("wait 0.5");
}

}  // namespace
}  // namespace marivole

#include "app/launch.h"

#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "platform/letterbox.h"

namespace marivole {
namespace {

TEST(ScreenSize, IsPortraitAndOfSensibleSides) {
    EXPECT_EQ(ParseScreenSize("1536x2048"), glm::ivec2(1536, 2048));
    for (const char* text : {"", "540", "540x", "x960", "540x960x1", "-540x960", "0x0", "960x540", "540x99999999999"}) {
        EXPECT_THROW(ParseScreenSize(text), std::invalid_argument) << text;
    }
}

TEST(FrameClock, CatchesUpALatePictureButNotAStall) {
    FrameClock::Clock::time_point now;
    FrameClock clock(now);
    EXPECT_EQ(clock.TakeSteps(now), 1);
    EXPECT_EQ(clock.TakeSteps(now += FrameClock::kStep * 3 / 2), 1);
    EXPECT_EQ(clock.TakeSteps(now += FrameClock::kStep * 3), 3);
    EXPECT_EQ(clock.TakeSteps(now += std::chrono::seconds(10)), FrameClock::kMostStepsPerPicture);
    EXPECT_EQ(clock.nextStep(), now + FrameClock::kStep);
}

TEST(Letterbox, MapsTheWindowOntoTheScreenBetweenItsBars) {
    const Letterbox wide{{540, 960}, {1000, 480}};
    EXPECT_EQ(wide.area(), (PixelRect{365, 0, 270, 480}));
    EXPECT_EQ(wide.ToScreen({0.5f, 0.25f}), Vec2(270, 720));
    EXPECT_LT(wide.ToScreen({0.25f, 0.5f}).x, 0);
}

}  // namespace
}  // namespace marivole

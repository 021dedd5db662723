/*
 * Checks what ties the desktop game to its surroundings: parsing a screen size, turning elapsed
 * time into game steps, fitting the screen between bars, and choosing a language from the
 * environment. Each test stands alone and none launches the game.
 */
#include "app/launch.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "host/device/device.h"
#include "platform/desktop_device.h"
#include "platform/letterbox.h"
#include "support/scoped_variable.h"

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
    // Half a step was left over from the call before, so 3.5 are due: three are taken and a half
    // stays.
    EXPECT_EQ(clock.TakeSteps(now += FrameClock::kStep * 3), 3);
    EXPECT_EQ(clock.TakeSteps(now += std::chrono::seconds(10)), FrameClock::kMostStepsPerPicture);
    // Steps beyond the cap are dropped, not owed to later pictures.
    EXPECT_EQ(clock.nextStep(), now + FrameClock::kStep);
}

TEST(Letterbox, MapsTheWindowOntoTheScreenBetweenItsBars) {
    const Letterbox wide{{540, 960}, {1000, 480}};
    // Height limits the scale to 480 / 960 = 0.5, so the picture is 270 wide with bars of (1000 -
    // 270) / 2 = 365.
    EXPECT_EQ(wide.area(), (PixelRect{365, 0, 270, 480}));
    // The y axis flips: a quarter of the way down the window is 720 up the screen.
    EXPECT_EQ(wide.ToScreen({0.5f, 0.25f}), Vec2(270, 720));
    EXPECT_LT(wide.ToScreen({0.25f, 0.5f}).x, 0);
}

TEST(DesktopDevice, SpeaksTheLanguageThatTheEnvironmentSetsForMessages) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
        const char* country;
    } cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", "ja", "JP"},       {nullptr, "", "ko_KR.UTF-8", "ko", "KR"},
        {nullptr, "zh_TW.UTF-8", "en_US.UTF-8", "zh", "TW"}, {"zh_CN.UTF-8", "de_DE", "fr_FR", "zh", "CN"},
        {"C.UTF-8", nullptr, "ja_JP.UTF-8", "en", "US"},     {nullptr, "POSIX", "ko_KR.UTF-8", "en", "US"},
    };
    const DesktopDevice device;
    for (const auto& c : cases) {
        // LC_ALL wins over LC_MESSAGES, and that over LANG. An empty value counts as unset, while
        // C and POSIX give English.
        const ScopedVariable all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(Device::LanguageCode(), c.language) << c.lang;
        EXPECT_EQ(Device::CountryCode(), c.country) << c.lang;
    }
}

}  // namespace
}  // namespace marivole

/*
 * Reads back pixels to check the blurred picture behind message boxes and the BlurElement that
 * makes a glow out of a text. The dimmer tests put a sharp edge in the middle of the screen, open
 * a box and compare points on either side. The last test drives a BlurElement directly, without a
 * box.
 */
#include "ui/effects/blur.h"

#include "host/input/screen.h"
#include "support/drawing_test.h"
#include "templates/ui/look.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/desktop_fixture.h"

namespace marivole {
namespace {

class BlurTest : public DrawingTest {
protected:
    Desktop& desktop = OpenDesktop();
    Entity& screen = ShowBlankScreen();
};

TEST_F(BlurTest, TheDimmerShowsTheScreenBlurredInPlaceAndGivesItBack) {
    Image& leftHalf = AddImage(screen, "LeftHalf", Placement::Between({0, 0}, {0.5f, 1}), kWhite);
    const Rect before = leftHalf.rect().worldRect();
    DesktopUtils::ShowMessageBox("Hello");
    RunSeconds(1);
    EXPECT_EQ(leftHalf.rect().worldRect(), before);
    EXPECT_EQ(screen.parent()->siblingIndex(), 0);

    const auto redAt = [](const Pixels& shot, int fromMiddle) {
        return shot.ColorAt(Screen::width / 2 + fromMiddle, 100).r;
    };
    const Pixels shot = Shoot();
    EXPECT_GT(redAt(shot, -200) - redAt(shot, 200), 0.3f);
    // Without a blur the pixel at the edge would have the colour of one side; blurred, it lies
    // halfway between both.
    EXPECT_NEAR(redAt(shot, 0), (redAt(shot, -200) + redAt(shot, 200)) / 2, 0.03f);

    leftHalf.color = kBlack;
    // The dimmer keeps the picture it has taken, so the new colour shows only after
    // RefreshModalsBackground.
    EXPECT_EQ(redAt(Shoot(), -200), redAt(shot, -200));
    desktop.RefreshModalsBackground();
    EXPECT_LT(redAt(Shoot(), -200), 0.1f);
}

// Nothing is drawn between the frames of a test, so all that the dimmer shows of the world it has to draw itself.
TEST_F(BlurTest, TheDimmerDrawsThePicturesOfTheWorldAndWhatLiesBeneathTheWindows) {
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kGreen{0, 1, 0, 1};
    Camera& world = AddPixelCamera(kRed);
    world.target = Texture::CreateTarget(64, 64);
    AddRect(screen, "World", Placement::Between({0, 0}, {0.5f, 1})).Add<RawImage>().texture = world.target;
    AddPixelCamera(kGreen).depth = -1;
    DesktopUtils::ShowMessageBox("Hello");
    RunSeconds(1);

    const Pixels shot = Shoot();
    const Color left = shot.ColorAt(Screen::width / 2 - 200, 100);
    const Color right = shot.ColorAt(Screen::width / 2 + 200, 100);
    EXPECT_GT(left.r - right.r, 0.3f);
    EXPECT_GT(right.g - left.g, 0.3f);
}

TEST_F(BlurTest, ADynamicBlurFollowsItsText) {
    Text& text = AddText(screen, "Text", Placement::Centered({400, 200}), "", Lettering::kTitle, kBlack);
    Entity& glow = AddRect(text.entity(), "Glow");
    const RawImage& image = glow.Add<RawImage>();
    BlurElement& blur = glow.Add<BlurElement>();
    blur.objectToBlur = &text.rect();
    blur.dynamic = blur.forceColor = true;
    glow.Add<UseElementBlur>();
    const auto light = [] { return Shoot().ColorAt(Screen::width / 2, Screen::height / 2).r; };
    EXPECT_LT(light(), 0.1f);
    // The texture has half the text's size plus 16 pixels: 400 / 2 + 16 = 216 and 200 / 2 + 16 =
    // 116. The image is the full size plus 16, so 416 by 216.
    EXPECT_EQ(Vec2(image.texture->width(), image.texture->height()), Vec2(216, 116));
    EXPECT_EQ(image.rect().size(), Vec2(416, 216));

    text.text = "MMM";
    // The text itself is black, so this light comes from the glow, which has followed the change
    // without being asked.
    EXPECT_GT(light(), 0.2f);
}

}  // namespace
}  // namespace marivole

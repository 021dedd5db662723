/*
 * Covers small components that adjust cameras, texts and elements, together with the numeral and
 * sorted-list helpers. The component tests open the desktop through the fixture, build a few
 * entities, add the component under test and run frames until it has acted. The numeral and list
 * tests are plain functions of their input and need no desktop. Expected values are worked out
 * from the inputs or from the text's own measurements, so fonts can change without breaking them.
 */
#include "host/canvas/image.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/input/screen.h"
#include "host/text/text_mesh.h"
#include "ui/desktop_fixture.h"
#include "ui/helpers/camera_fitting.h"
#include "ui/helpers/element_helpers.h"
#include "ui/helpers/sort_list.h"
#include "ui/text/localized_text.h"
#include "ui/text/readouts.h"
#include "ui/text/roman_numerals.h"
#include "ui/text/text_effects.h"
#include "ui/theme/themed_element.h"

namespace marivole {
namespace {

using HelpersTest = DesktopTest;

// 1994 splits into 1000, 900, 90 and 4, thus M, CM, XC and IV. Both ends of the range are tested,
// and a number one step beyond either end throws.
TEST(RomanNumeralsTest, SpellsZeroTo3999) {
    const std::pair<int, const char*> kCases[] = {{0, ""}, {4, "IV"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& [number, numeral] : kCases) EXPECT_EQ(RomanNumerals::FromArabic(number), numeral);
    EXPECT_THROW(RomanNumerals::FromArabic(4000), std::out_of_range);
    EXPECT_THROW(RomanNumerals::FromArabic(-1), std::out_of_range);
}

// The order is kept as items are added, and equal items stay: the second 7 is stored beside the
// first.
TEST(SortListTest, KeepsItsOrder) {
    SortList<int> list;
    for (const int item : {3, 7, 1, 7, 6, 0}) list.Add(item);
    EXPECT_EQ(list.items(), (std::vector{0, 1, 3, 6, 7, 7}));
    EXPECT_TRUE(list.Contains(7));
    EXPECT_FALSE(list.Contains(4));
}

TEST_F(HelpersTest, CamerasAndBackdropsFitAWideScreen) {
    // Replaces the size set by the fixture with a 3:4 screen, before the fitting components get
    // their first frame.
    Screen::width = 1536;
    Screen::height = 2048;
    Entity& eye = Entity::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    eye.setRotation(FromEuler({30, 40, 0}));
    eye.Add<FixCameraSize>();
    eye.Add<FixCameraPosition>();
    Entity& backdrop = Entity::Create("Backdrop");
    backdrop.Add<FitToScreen>().renderCamera = &camera;
    RunFrames();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 768);
    EXPECT_TRUE(Near(eye.position(), Vec3(0, 25, 0)));
    // The local point (0.5, 0.5) is a corner of a unit square. Landing at (1, 1) in the viewport,
    // where the far corner lies, shows that the backdrop reaches the screen's edge, 800 units in
    // front of a camera that is also turned.
    EXPECT_TRUE(Near(camera.WorldToViewport(backdrop.ToWorld({0.5f, 0.5f, 0})), Vec3(1, 1, 800), 0.01f));
}

TEST_F(HelpersTest, AScissorClipsWithoutMovingThePicture) {
    Camera& camera = Entity::Create("Camera").Add<Camera>();
    // Gives the place of one fixed point on the whole screen: the projection's -1 to 1 becomes 0
    // to 1, and that is laid into the viewport. The same value before and after means that the
    // smaller viewport is made up for by the projection; otherwise the picture would be squeezed
    // into it.
    const auto placeOnScreen = [&camera] {
        const Vec2 clip = camera.projection() * Vec4(-2, 1, 5, 1);
        return camera.viewport.min() + (clip + 1.0f) / 2.0f * camera.viewport.size();
    };
    const Vec2 before = placeOnScreen();
    camera.entity().Add<Scissor>().scissorRect = {-0.25f, 0.5f, 0.5f, 1};
    RunFrames(2);
    // The rectangle is cut to the screen. Across, -0.25 to 0.25 leaves 0 to 0.25; upwards, 0.5 to
    // 1.5 leaves 0.5 to 1.
    EXPECT_EQ(camera.viewport, (Rect{0, 0.5f, 0.25f, 0.5f}));
    EXPECT_TRUE(Near(placeOnScreen(), before, 0.001f));
}

TEST_F(HelpersTest, TheTypewriterTypesWholeCharactersAlwaysFinishesAndThenLetsGo) {
    // The Cyrillic letters take two bytes each in UTF-8, so counting bytes would give one letter
    // where two are expected, or cut one in half.
    Text& slow = AddText(ShowBlankScreen(), "Slow", Placement(), "Кошка");
    Text& fast = AddText(slow.entity(), "Fast", Placement(), "Hello");
    slow.entity().Add<TypewriterText>();
    fast.entity().Add<TypewriterText>().letterDelay = 0.005f;
    RunSeconds(0.2f);
    EXPECT_EQ(slow.text, "Ко");
    EXPECT_EQ(fast.text, "Hello");

    RunSeconds(0.5f);
    // Both texts have been typed out by now. A typewriter that still wrote to its text would put
    // the old words back in the next frame.
    for (Text* typed : {&slow, &fast}) typed->text = "Changed";
    RunFrames();
    EXPECT_EQ(slow.text, "Changed");
    EXPECT_EQ(fast.text, "Changed");
}

// The copy takes text and size from the source but keeps its own black. Its alpha becomes 0.6 of
// the source's, here 0.6 × 1.
TEST_F(HelpersTest, ACopyFollowsItsSourceWithoutTheColourTag) {
    Entity& screen = ShowBlankScreen();
    Text& source = AddText(screen, "Source", Placement(), "<color=#FF0000FF>Hi</color>", {.size = 40});
    Text& shadow = AddText(screen, "Shadow", Placement(), "", {}, kBlack);
    auto& copy = shadow.entity().Add<CopyText>();
    copy.copyFrom = &source.entity();
    copy.disableRichText = true;
    RunFrames();
    EXPECT_EQ(shadow.text, "Hi");
    EXPECT_EQ(shadow.style.size, 40);
    EXPECT_EQ(shadow.color, kBlack.WithAlpha(0.6f));
    // A tag that is never closed is left as it stands.
    EXPECT_EQ(copy.removeRichText("<color=red"), "<color=red");

    auto& localized = source.entity().Add<LocalizedText>();
    RunFrames();
    // The new text passes through two components: LocalizedText writes it to the source as "Off",
    // and CopyText then carries it to the shadow.
    localized.text = "OFF";
    RunFrames(2);
    EXPECT_EQ(shadow.text, "Off");
}

TEST_F(HelpersTest, ACopyInTheWorldFollowsItsSourcesTextSizeAndTurn) {
    Entity& sign = Entity::Create("Sign");
    auto& source = sign.AddChild("Source").Add<TextMesh>();
    source.text = "Hi";
    source.style.size = 3;
    source.color = kWhite.WithAlpha(0.5f);
    source.entity().setLocalScale(Vec3(2));
    auto& shadow = sign.AddChild("Shadow").Add<TextMesh>();
    shadow.color = kBlack;
    shadow.entity().Add<CopyText>().copyFrom = &source.entity();
    RunFrames();
    EXPECT_EQ(shadow.text, "Hi");
    EXPECT_EQ(shadow.style.size, 3);
    // The source's alpha counts as well: 0.5 × 0.6 = 0.3.
    EXPECT_EQ(shadow.tint(), kBlack.WithAlpha(0.3f));
    EXPECT_EQ(shadow.entity().localScale(), Vec3(2)) << "a sibling follows the scale too";
}

// A plain line gets its image from UnderlineText and the text's colour at 0.7 of its alpha, 0.5 ×
// 0.7 = 0.35. A themed line keeps the colour it has. Size and place follow the text in both cases:
// 20 wider than the words, 4 high, and 0.4 of the text's height below its centre.
TEST_F(HelpersTest, AnUnderlineSpansItsTextAndTakesItsColourUnlessThemed) {
    const Color kInk{0.2f, 0.4f, 0.8f, 0.5f};
    Text& link = AddText(ShowBlankScreen(), "Link", Placement::Centered({400, 60}), "Read more", {.size = 40}, kInk);
    for (const bool themed : {false, true}) {
        Entity& line = AddRect(link.entity(), themed ? "Themed" : "Plain", Placement::Centered(Vec2(0)));
        // The image and ThemedElement are there before UnderlineText is added, so it finds both on
        // its first frame.
        if (themed) line.Add<Image>().color = kWhite;
        if (themed) line.Add<ThemedElement>();
        line.Add<UnderlineText>().text = &link;
        RunFrames();
        const Image* image = line.Get<Image>();
        ASSERT_NE(image, nullptr) << themed;
        EXPECT_EQ(image->color, themed ? kWhite : kInk.WithAlpha(0.35f)) << themed;
        EXPECT_TRUE(Near(image->rect().size(), {link.preferredWidth() + 20, 4})) << themed;
        EXPECT_TRUE(Near(image->rect().anchoredPosition(), {0, -link.preferredHeight() * 0.4f})) << themed;
    }
}

TEST_F(HelpersTest, TheVersionIsShownInTheFirstTextBelow) {
    Entity& badge = AddRect(ShowBlankScreen(), "Badge", Placement::Centered({300, 60}));
    // First lies one level deeper than Second but in an earlier branch. Finding it shows that the
    // search goes down each branch before moving to the next; a search level by level would pick
    // Second.
    const Text& first = AddText(AddRect(badge, "Frame"), "First", Placement(), "");
    const Text& second = AddText(badge, "Second", Placement(), "");
    badge.Add<VersionWidget>();
    RunFrames();
    EXPECT_EQ(first.text, fmt::format("VERSION {}", Device::ApplicationVersion()));
    EXPECT_EQ(second.text, "");
}

TEST_F(HelpersTest, AnImageSwapsItsMaterialWithItsGroupsAlpha) {
    Entity& screen = ShowBlankScreen();
    Entity& badge = AddRect(screen, "Badge", Placement::Centered({100, 100}));
    auto& group = badge.Add<UiGroup>();
    const Image& image = badge.Add<Image>();
    auto& swap = badge.Add<MaterialByTransparency>();
    // Two separate copies, because the check compares pointers and the same material twice would
    // prove nothing.
    swap.opaqueMaterial = Material::Default()->Copy();
    swap.transparentMaterial = Material::Default()->Copy();
    // The change lies between 0.985 and 0.995, so a group that is almost opaque already counts as
    // opaque. The last value also tests the way back.
    for (const auto& [alpha, expected] :
         {std::pair{1.0f, swap.opaqueMaterial}, {0.985f, swap.transparentMaterial}, {0.995f, swap.opaqueMaterial}}) {
        group.setAlpha(alpha);
        RunFrames();
        EXPECT_EQ(image.material, expected) << alpha;
    }
}

TEST_F(HelpersTest, TheFrameRateIsShownEachHalfSecond) {
    Text& readout = AddText(ShowBlankScreen(), "Rate", Placement(), "");
    readout.entity().Add<FPSDisplay>();
    RunSeconds(0.4f);
    EXPECT_EQ(readout.text, "");
    RunSeconds(0.2f);
    // The simulated frames have a constant length, so the rate shown must equal that of one frame.
    EXPECT_EQ(readout.text, fmt::format("{:.2f} FPS", 1 / Time::delta()));

    auto& blind = Entity::Create("Blind").Add<FPSDisplay>();
    RunFrames();
    EXPECT_FALSE(blind.enabled()) << "without a text it has nothing to do";
}

TEST_F(HelpersTest, AnElementThatLeftItsWindowStillGoesWithIt) {
    Entity& screen = ShowBlankScreen();
    const Ref<Entity> badge = &AddRect(screen, "Badge", Placement::Centered({150, 300}, {10, 20}));
    // Read before the frame that changes the parent, to show that the badge stays where it was in
    // the world.
    const Vec3 position = badge->position();
    const Entity& icon = badge->AddChild("Icon");
    badge->Add<RectTransformSizeToScaling>();
    badge->Add<ChangeParent>().newParent = &desktop.overlays->entity();
    RunFrames();
    EXPECT_EQ(badge->parent()->name, "Overlays");
    EXPECT_TRUE(Near(badge->position(), position));
    EXPECT_EQ(icon.localScale(), Vec3(2));
    // The badge is no longer below the screen, so destroying the screen's children would not reach
    // it. It has to be removed along with the window it came from.
    screen.Get<WindowA>()->Close(0);
    RunFrames();
    EXPECT_FALSE(badge);
}

}  // namespace
}  // namespace marivole

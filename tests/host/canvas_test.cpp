/*
 * Checks the canvas without drawing: where rectangles land, how layout groups, slicing and holes
 * divide them, and which element a pointer reaches. The screen is 1280 by 2000 pixels for a canvas
 * of 640 by 1000 units, so one unit is two pixels; the fixture's helpers convert, while world
 * positions and raw pointer input are in pixels. Touches are posted as input and take effect in
 * the frame that Finger then runs. Expected rectangles are given as left, bottom, width and
 * height.
 */
#include "host/canvas/canvas.h"

#include <gmock/gmock.h>

#include "host/animation/tween.h"
#include "host/canvas/image.h"
#include "host/canvas/layout_group.h"
#include "host/canvas/pointer.h"
#include "host/canvas/scroll_view.h"
#include "host/canvas/text.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/scene/templates.h"
#include "support/host_test.h"

namespace marivole {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down the pointer events in the order they arrive, so that a test can compare a whole
// gesture with one string.
class Recorder : public Component, public PointerListener {
public:
    std::string events;

    void OnPointerDown(Vec2) override { events += "down "; }
    void OnPointerUp(Vec2) override { events += "up "; }
    void OnPointerClick(Vec2) override { events += "click "; }
    void OnPointerEnter(Vec2) override { events += "enter "; }
    void OnPointerExit(Vec2) override { events += "exit "; }
};

/// A canvas of 640 by 1000 units, each two pixels wide.
class CanvasTest : public HostTest {
protected:
    CanvasTest() {
        Screen::width = 1280;
        Screen::height = 2000;
        root = &Entity::Create("Canvas").Add<Canvas>().entity();
    }

    // The lower left corner of the box lies at (x, y) of its parent, which makes the numbers in
    // the tests plain coordinates.
    static Placement Box(float x, float y, float width, float height) {
        return Placement::Pinned(Anchor::kBottomLeft, {x, y}, {width, height});
    }

    static ::testing::AssertionResult Covers(Entity& entity, Rect units) {
        // The world rectangle is in pixels and is halved before the comparison. If the lower left
        // corner is off, that failure is the one returned.
        const Rect pixels = UiRect::Of(entity).worldRect();
        const auto lowerLeft = Near({pixels.min() / 2.0f, 0}, {units.min(), 0}, 0.2f);
        return lowerLeft ? Near({pixels.max() / 2.0f, 0}, {units.max(), 0}, 0.2f) : lowerLeft;
    }

    static void Finger(PointerPhase phase, Vec2 units) {
        // Posting only queues the touch; the frame hands it out.
        Input::Post(TouchInput{phase, {.position = units * 2.0f}});
        RunFrames();
    }

    static Entity* HitAt(float x, float y) { return Pointer::HitAt({2 * x, 2 * y}); }

    Ref<Entity> root;
};

TEST_F(CanvasTest, PlacementsLandWhereTheySay) {
    // Stretch takes left, bottom, right, top: 640 - 1 - 3 = 636 and 1000 - 2 - 4 = 994, whatever
    // the pivot. For the anchored point (590, 950), At puts the middle of the box there, giving
    // 580 and 930, while Pinned puts the box's own top right corner there, giving 570 and 910. The
    // band's bottom is 1000 - 10 - 100 = 890.
    const std::pair<Placement, Rect> cases[] = {
        {Placement::Stretch(1, 2, 3, 4), {1, 2, 636, 994}},
        {Placement::Stretch(1, 2, 3, 4).WithPivot(Anchor::kTopLeft), {1, 2, 636, 994}},
        {Placement::At(Anchor::kTopRight, {-50, -50}, {20, 40}), {580, 930, 20, 40}},
        {Placement::Pinned(Anchor::kTopRight, {-50, -50}, {20, 40}), {570, 910, 20, 40}},
        {Placement::TopBand(100, 10, 20), {20, 890, 600, 100}},
        {Placement::Between({0.5f, 0}, {1, 0.25f}), {320, 0, 320, 250}},
    };
    for (const auto& [placement, expected] : cases) EXPECT_TRUE(Covers(AddRect(*root, "Box", placement), expected));
}

TEST_F(CanvasTest, RectangleAndEntityMoveEachOtherAndResizingReachesDownAtOnce) {
    Entity& panel = AddRect(*root, "Panel", Box(0, 0, 100, 100));
    Entity& badge = AddRect(AddRect(panel, "Inner"), "Badge", Placement::Pinned(Anchor::kTopRight, {0, 0}, {10, 10}));
    // In pixels: (95, 90) in units, which is 5 and 10 short of the panel's corner at (100, 100).
    badge.setPosition({190, 180, 0});
    EXPECT_EQ(UiRect::Of(badge).anchoredPosition(), Vec2(-5, -10));

    UiRect::Of(panel).setOffsetMax({300, 200});
    EXPECT_TRUE(Covers(panel, {0, 0, 300, 200}));
    // The corner moved to (300, 200) and the badge kept its distance: (295, 190) in units. It is
    // read without a frame in between, so the new size must already have passed down through
    // "Inner".
    EXPECT_TRUE(Near(badge.position(), {590, 380, 0}));

    UiRect::Of(badge).setAnchoredPosition({0.1f, 0.3f});
    // Compared exactly: the value set comes back as it was, without loss from a detour over the
    // world position.
    EXPECT_EQ(UiRect::Of(badge).anchoredPosition(), Vec2(0.1f, 0.3f));
}

TEST_F(CanvasTest, ACopyKeepsItsAnchoredPositionAndAMoveKeepsWhatItIsAskedTo) {
    Templates::Register("Bar", [](Entity& bar) {
        UiRect::Of(bar).Place(Placement::TopBand(100, 10));
        AddRect(bar, "Fill", Placement::Stretch(5));
    });
    Entity& bar = *Templates::Instantiate("Bar", root);
    EXPECT_TRUE(Covers(*bar.Find("Fill"), {5, 895, 630, 90}));

    bar.SetParent(&AddRect(*root, "Half", Box(0, 0, 640, 500)), Keep::Local);
    // Keeping the local placement keeps the gap of 10 to the top, now that of a parent 500 high:
    // 500 - 10 - 100 = 390.
    EXPECT_TRUE(Covers(bar, {0, 390, 640, 100}));
    bar.SetParent(root, Keep::World);
    EXPECT_TRUE(Covers(bar, {0, 390, 640, 100}));
    // Staying in place under the taller root changes the offset instead: the top edge at 490 is
    // 510 below 1000.
    EXPECT_EQ(UiRect::Of(bar).anchoredPosition(), Vec2(0, -510));
}

TEST_F(CanvasTest, LayoutGroupsPlaceTheirActiveChildren) {
    const auto third = [this](LayoutGroup& group) -> Entity& {
        group.spacing = {10, 20};
        // The second of four cells is inactive and must not take up room, so the last child is the
        // third in the layout.
        for (int i = 0; i < 4; ++i) AddRect(group.entity(), "Cell", Box(0, 0, 40, 60)).setActive(i != 1);
        RunFrames();
        return *group.entity().children().back();
    };
    // Three cells and two gaps make 3 * 40 + 2 * 10 = 140, centred from 250 on, so the third
    // starts at 250 + 2 * 50 = 350. The column is 220 high and ends at 390.
    EXPECT_TRUE(Covers(third(AddRect(*root, "Row").Add<RowLayout>()), {350, 470, 40, 60}));
    EXPECT_TRUE(Covers(third(AddRect(*root, "Column").Add<ColumnLayout>()), {300, 390, 40, 60}));
    GridLayout& grid = AddRect(*root, "Grid").Add<GridLayout>();
    grid.columns = 2;
    grid.alignment = Anchor::kTopLeft;
    // The grid gives its children its own cell size of 100. With two columns, the third cell opens
    // the second row: 1000 - 100 - 20 - 100 = 780.
    EXPECT_TRUE(Covers(third(grid), {0, 780, 100, 100}));
}

TEST_F(CanvasTest, SlicingKeepsTheBorderOfATrimmedSpriteAndShrinksItWhenItMust) {
    Sprite sprite;
    sprite.bounds = {-15, -15, 30, 30};
    sprite.trimmed = {-10, -10, 20, 20};
    sprite.uv = {0, 0, 1, 1};
    // Measured from the untrimmed bounds. Trimming took 5 from each side, so 5 of the 10 are empty
    // and the visible corner runs from 5 to 10. In the texture that is 5 of 20, the 0.25 expected
    // of the middle patch.
    sprite.border = Vec4(10);
    Image& image = AddImage(*root, "Panel", Box(0, 0, 100, 50), kWhite);
    image.sprite = &sprite;
    ASSERT_EQ(image.patches().size(), 9u);
    EXPECT_EQ(image.patches()[0].area, (Rect{5, 5, 5, 5}));
    EXPECT_EQ(image.patches()[4].area, (Rect{10, 10, 80, 30}));
    EXPECT_EQ(image.patches()[4].uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));

    // Two borders of 10 do not fit into a height of 10, so borders and margins shrink by half on
    // both axes, to 2.5 each. The middle row has no height left, and its three patches are
    // dropped.
    image.rect().setSize({100, 10});
    ASSERT_EQ(image.patches().size(), 6u);
    EXPECT_EQ(image.patches()[0].area, (Rect{2.5f, 2.5f, 2.5f, 2.5f}));
}

TEST_F(CanvasTest, OverlappingHolesAreCutOnce) {
    Image& veil = AddImage(*root, "Veil", Box(0, 0, 100, 100), kBlack);
    veil.hasHoles = true;
    AddImage(*root, "Hole", Box(10, 10, 20, 20), kClear).isHole = true;
    // Reaches past the veil, of which it cuts 80 by 20 = 1600. It shares the square from 20 to 30
    // with the first hole, and that 100 must be taken off once, not twice.
    AddImage(*root, "Hole", Box(20, 20, 200, 20), kClear).isHole = true;
    float area = 0;
    for (const Image::Patch& patch : veil.patches()) area += patch.area.width * patch.area.height;
    EXPECT_NEAR(area, 10000 - (400 + 1600 - 100), 0.1f);
}

TEST_F(CanvasTest, TheTopmostGraphicThatCatchesThePointerIsHit) {
    Entity& back = AddImage(*root, "Back", Placement::Stretch(), kClear).entity();
    Entity& holder = AddRect(*root, "Holder", Box(100, 100, 50, 100));
    Image& front = AddImage(holder, "Front", Box(0, 0, 100, 100), kWhite);
    UiGroup& group = holder.Add<UiGroup>();
    // 190 lies outside the holder, which ends at 150, but inside the front image: without a clip
    // the parent's bounds do not matter. The clear image behind catches the pointer as well.
    EXPECT_EQ(HitAt(190, 150), &front.entity());
    EXPECT_EQ(HitAt(205, 150), &back);
    front.touchPadding = 10;
    // Padding widens the reach from 200 to 210.
    EXPECT_EQ(HitAt(205, 150), &front.entity());

    holder.Add<ClipArea>();
    EXPECT_EQ(HitAt(190, 150), &back);
    group.interactable = false;
    // A group that is not interactable still stops the pointer, so nothing is hit; once it no
    // longer blocks, the pointer falls through to the back.
    EXPECT_EQ(HitAt(120, 150), nullptr);
    group.blocksPointer = false;
    EXPECT_EQ(HitAt(120, 150), &back);

    // A scale of zero cannot be inverted to map the pointer into the image, and such an image must
    // count as missed.
    AddImage(*root, "Collapsed", Placement::Centered({50, 50}), kWhite).entity().setLocalScale(0);
    EXPECT_EQ(HitAt(10, 10), &back);
}

TEST_F(CanvasTest, SortingOrderDecidesBetweenCanvases) {
    Canvas& inner = AddImage(*root, "Inner", Placement::Stretch(), kWhite).entity().Add<Canvas>();
    Entity& later = AddImage(*root, "Later", Placement::Stretch(), kWhite).entity();
    // Lifts the earlier canvas above its later sibling; -1 puts it below again.
    inner.sortingOrder = 1;
    EXPECT_EQ(HitAt(10, 10), &inner.entity());
    inner.sortingOrder = -1;
    EXPECT_EQ(HitAt(10, 10), &later);
}

TEST_F(CanvasTest, EventsGoToTheNearestListenerOnly) {
    Recorder& outer = root->Add<Recorder>();
    Recorder& button = AddRect(*root, "Button", Box(0, 0, 100, 100)).Add<Recorder>();
    AddImage(button.entity(), "Icon", Placement::Stretch(), kWhite);
    Finger(PointerPhase::Down, {50, 50});
    Finger(PointerPhase::Up, {60, 50});
    // Lifting a finger also ends the hover, hence the closing exit. Released outside the button,
    // as in the next gesture, it leaves first and no click follows.
    EXPECT_EQ(std::exchange(button.events, {}), "enter down up click exit ");

    Finger(PointerPhase::Down, {50, 50});
    Finger(PointerPhase::Up, {300, 50});
    EXPECT_EQ(button.events, "enter down exit up ");
    EXPECT_EQ(outer.events, "");

    Finger(PointerPhase::Down, {50, 50});
    button.entity().Destroy();
    // The button vanishes while it is held, and the release must not pass to the outer listener in
    // its stead.
    RunFrames();
    Finger(PointerPhase::Up, {50, 50});
    EXPECT_EQ(outer.events, "");
}

TEST_F(CanvasTest, ScrollingFollowsTheFingerGlidesOnAndStopsAtTheEnd) {
    // 1000 units of content in a window of 400 leave 600 to scroll. Position 1 is the top and 0
    // the end.
    ScrollView& view = AddScrollView(*root, "List", Box(0, 0, 640, 400), 1000);
    Recorder& item = AddImage(view.content->entity(), "Item", Placement::Stretch(), kWhite).entity().Add<Recorder>();
    view.verticalBar = &AddRect(view.entity(), "Bar", Box(0, 0, 10, 400)).Add<ScrollBar>();
    view.verticalBar->grip = &UiRect::Of(AddRect(view.verticalBar->entity(), "Grip"));
    EXPECT_EQ(view.verticalPosition(), 1);

    Finger(PointerPhase::Down, {50, 50});
    for (int i = 1; i <= 6; ++i) Finger(PointerPhase::Move, {50 + i, 50 + 50 * i});
    // The content followed the finger by the full 6 * 50 = 300 and ignored its sideways drift.
    EXPECT_TRUE(Near(view.content->anchoredPosition3(), {0, 300, 0}));
    Finger(PointerPhase::Up, {50, 350});
    // No click: the press had turned into a drag.
    EXPECT_EQ(item.events, "enter down up exit ");

    RunSeconds(2);
    EXPECT_NEAR(view.verticalPosition(), 0, 0.001f);
    // The grip takes the visible share of the bar, 400 / 1000 of 400 = 160, and sits at the
    // bottom.
    EXPECT_TRUE(Covers(view.verticalBar->grip->entity(), {0, 0, 10, 160}));
    const Vec2 atRest = view.content->anchoredPosition();
    RunFrames();
    EXPECT_EQ(view.content->anchoredPosition(), atRest);

    view.setVerticalPosition(0.75f);
    // A quarter of the 600 from the top.
    EXPECT_NEAR(view.content->anchoredPosition().y, 150, 0.01f);
}

TEST_F(CanvasTest, OnlyWhatCanBeSeenIsFoundAndListed) {
    const auto addLabel = [this](const char* text) -> Entity& {
        Entity& label = AddRect(*root, "Label", Placement::Centered({200, 50}));
        AddText(label, "Text", Placement::Stretch(), text);
        return label;
    };
    addLabel("under");
    Entity& top = addLabel("<i>over</i>");
    addLabel("off").setActive(false);
    // Far outside the canvas, while the next label is too small to be seen.
    addLabel("away").setLocalPosition({2000, 0, 0});
    addLabel("tiny").setLocalScale(0.001f);
    // OutBack overshoots its target before settling; the wait of 0.2 s outlasts the fade of 0.1 s.
    addLabel("faded").Add<UiGroup>().FadeTo(0, 0.1f).With(Ease::OutBack);
    RunSeconds(0.2f);
    // Tags are stripped from the listed texts, and a label that lies beneath another is still
    // listed.
    EXPECT_THAT(Canvas::VisibleTexts(), ElementsAre("under", "over"));
    EXPECT_EQ(Canvas::FindVisible("Label"), &top);

    // Even with no duration, the fade is given a frame to take effect.
    Tween::Alpha(*root, 0, 0);
    RunFrames();
    EXPECT_THAT(Canvas::VisibleTexts(), IsEmpty());
}

TEST_F(CanvasTest, ATextIsLaidOutAgainWhenItsWordsOrItsBoxChange) {
    Text& text = AddText(*root, "Text", Box(0, 0, 100, 40), "Hi");
    EXPECT_FALSE(text.layout().overflows);
    text.text = "Hi there, little cat";
    // The layout is asked again right after the change, with no frame between, so it must notice
    // the new words by itself.
    EXPECT_TRUE(text.layout().overflows);
    EXPECT_GT(text.preferredHeight(), 40);
    // Wide enough for the words to fit into the old height once more.
    text.rect().setSize({text.preferredWidth(), 40});
    EXPECT_FALSE(text.layout().overflows);
}

}  // namespace
}  // namespace marivole

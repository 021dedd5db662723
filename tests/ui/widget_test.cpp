#include "host/canvas/image.h"
#include "host/canvas/scroll_view.h"
#include "ui/controls/scroll_helpers.h"
#include "ui/desktop_fixture.h"
#include "ui/effects/inactive_effects.h"
#include "ui/widgets/button_press_effect.h"

namespace marivole {
namespace {

class WidgetTest : public DesktopTest {
protected:
    Widget& AddSquare(Entity& parent, Vec2 corner) {
        const Placement placement = Placement::Pinned(Anchor::kBottomLeft, corner, Vec2(200));
        Widget& widget = AddImage(parent, "Square", placement, kWhite).entity().Add<Widget>();
        RunFrames();
        return widget;
    }

    void Record(Widget& widget) {
        widget.OnClick.Subscribe(nullptr, [this] { gestures += "click"; });
        widget.OnSwipe.Subscribe(nullptr, [this] { gestures += "swipe"; });
        widget.OnLongPress.Subscribe(nullptr, [this] { gestures += "long"; });
    }

    Entity& screen = ShowBlankScreen();
    std::string gestures;
};

TEST_F(WidgetTest, AWidgetFitsAroundItsChildrenAndMovesBetweenParents) {
    Widget& box = AddImage(screen, "Box", Placement::Centered(Vec2(10)), kWhite).entity().Add<Widget>();
    box.FitToChildren(Vec2(5));
    EXPECT_EQ(box.size(), Vec2(10)) << "without children it keeps its size";
    AddRect(box.entity(), "Left", Placement::Centered({20, 10}, {-10, 0}));
    Widget& right = AddRect(box.entity(), "Right", Placement::Centered({10, 30}, {15, 5})).Add<Widget>();
    box.FitToChildren(Vec2(5));
    EXPECT_EQ(box.size(), Vec2(40 + 10, 30 + 10));
    EXPECT_TRUE(Near(box.screenCenter(), Vec2(box.entity().position())));

    EXPECT_EQ(right.parent(), &box);
    right.setParent(nullptr);
    EXPECT_EQ(right.entity().parent(), &desktop.GetBaseRoot().entity());
    right.setParent(&box);
    EXPECT_EQ(right.entity().parent(), &box.entity());
}

TEST_F(WidgetTest, TellsGesturesApartByTravelAndTime) {
    Record(AddSquare(screen, {100, 100}));
    const struct {
        float pixels;
        float seconds;
        const char* expected;
    } kCases[] = {{0, 0, "click"}, {15, 0.3f, "click"}, {25, 0.3f, "swipe"}, {0, 1, ""}, {0, 2, "long"}, {6, 2, ""}};
    for (const auto& [pixels, seconds, expected] : kCases) {
        gestures.clear();
        Drag({200, 200}, {0, pixels / 2}, seconds);
        EXPECT_EQ(gestures, expected) << pixels << " pixels in " << seconds << " s";
        EXPECT_FALSE(Widget::capture);
    }
}

TEST_F(WidgetTest, ReportsPointsFromItsCornerButClicksInPixels) {
    Widget& widget = AddSquare(screen, {100, 100});
    Vec2 down{0};
    Vec2 swipe{0};
    Vec2 click{0};
    widget.OnTouchDown.Subscribe(nullptr, [&](Widget&, Vec2 point) { down = point; });
    widget.OnSwipe.Subscribe(nullptr, [&](Widget&, Vec2 delta, float) { swipe = delta; });
    widget.OnClick.Subscribe(nullptr, [&](Widget&, Vec2 position) { click = position; });
    Drag({130, 150}, {300, -20});
    EXPECT_TRUE(Near(down, {30, 50}));
    EXPECT_TRUE(Near(swipe, {300, -20}));
    Tap(Vec2(130, 150));
    EXPECT_TRUE(Near(click, {260, 300}));
}

TEST_F(WidgetTest, HandsUnheardClicksToTheNearestListenerAndIsDeafWhileInactive) {
    Widget& child = AddSquare(AddSquare(screen, {100, 100}).entity(), {0, 0});
    std::vector<Widget*> senders;
    screen.Get<Widget>()->OnClick.Subscribe(nullptr, [&](Widget& sender, Vec2) { senders.push_back(&sender); });
    Tap(CentreOf(child));
    child.setActive(false);
    Tap(CentreOf(child));
    EXPECT_EQ(senders, std::vector{screen.Get<Widget>()});
}

TEST_F(WidgetTest, APressEndsWithItsCaptureAndOneLetGoWhileDeafIsNoClick) {
    Widget& first = AddSquare(screen, {100, 100});
    Widget& second = AddSquare(screen, {100, 400});
    Record(first);
    int moves = 0;
    int ups = 0;
    first.OnTouchMoved.Subscribe(nullptr, [&moves] { ++moves; });
    first.OnTouchUp.Subscribe(nullptr, [&ups] { ++ups; });

    // Hidden while pressed, until another press has come and gone.
    Point(PointerPhase::Down, CentreOf(first));
    first.setVisible(false);
    Point(PointerPhase::Up, CentreOf(first));
    Tap(CentreOf(second));
    first.setVisible(true);
    moves = 0;
    RunFrames(10);
    EXPECT_EQ(moves, 0);

    Point(PointerPhase::Down, CentreOf(first));
    first.setActive(false);
    Point(PointerPhase::Up, CentreOf(first));
    RunFrames();
    first.setActive(true);
    RunFrames(2);
    EXPECT_EQ(gestures, "");
    EXPECT_EQ(ups, 0) << "nobody was told of a release that nobody saw";
    EXPECT_FALSE(Widget::capture);
}

TEST_F(WidgetTest, APressThatEndsUnseenGivesBackItsLookAndIsNoRelease) {
    const struct {
        const char* way;
        void (*end)(Widget&);
        void (*back)(Widget&);
    } kWays[] = {
        {"hidden", [](Widget& w) { w.setVisible(false); }, [](Widget& w) { w.setVisible(true); }},
        {"deaf", [](Widget& w) { w.setActive(false); }, [](Widget& w) { w.setActive(true); }},
    };
    for (const auto& [way, end, back] : kWays) {
        gestures.clear();
        Widget& button = AddSquare(screen, {100, 100});
        button.entity().Add<ButtonPressScaleEffect>();
        Record(button);
        int ups = 0;
        button.OnTouchUp.Subscribe(nullptr, [&ups] { ++ups; });
        RunFrames(2);

        Point(PointerPhase::Down, CentreOf(button));
        RunSeconds(0.2f);
        EXPECT_LT(button.entity().localScale().x, 1) << way;
        end(button);
        Point(PointerPhase::Up, CentreOf(button));
        RunFrames(2);
        back(button);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(button.entity().localScale().x, 1) << way;
        EXPECT_EQ(ups, 0) << way;
        EXPECT_EQ(gestures, "") << way;
        EXPECT_FALSE(Widget::capture) << way;
        button.entity().Destroy();
        RunFrames();
    }
}

TEST_F(WidgetTest, APressThatScrollsIsNoClickAndShowsTheBarForAWhile) {
    ScrollView& view = AddScrollView(screen, "List", Placement::Stretch(), 3000);
    view.verticalBar = &AddRect(view.entity(), "Bar").Add<ScrollBar>();
    view.entity().Add<AutoHideScrollbar>();
    Widget& row = AddSquare(view.content->entity(), {100, 2500});
    Record(row);
    const UiGroup& bar = *view.verticalBar->entity().Get<UiGroup>();
    EXPECT_EQ(bar.alpha(), 0);

    AutomaticScroll& scroll = view.content->entity().Add<AutomaticScroll>();
    scroll.verticalSpeed = 100;
    Drag(CentreOf(row), Vec2(0), 0.5f);
    EXPECT_EQ(gestures, "");
    EXPECT_GT(bar.alpha(), 0.9f);

    scroll.verticalSpeed = 0;
    RunSeconds(2.2f);
    Tap(CentreOf(row));
    EXPECT_EQ(gestures, "click");
    EXPECT_EQ(bar.alpha(), 0);
}

TEST_F(WidgetTest, InactiveEffectsLeaveAndComeBack) {
    Widget& widget = AddSquare(screen, {100, 500});
    Entity& square = widget.entity();
    square.Add<FadeInactive>();
    square.Add<SlideInactive>();
    square.Add<ScaleInactive>().disableWhenInactive = true;
    RunFrames();

    widget.setActive(false);
    RunSeconds(0.59f);
    EXPECT_NEAR(square.Get<UiGroup>()->alpha(), 0.35f, 0.02f);
    EXPECT_LE(widget.pos().y, 300);
    RunSeconds(0.1f);
    EXPECT_FALSE(widget.visible());

    // Changing its mind halfway must not leave it hidden.
    for (const bool active : {true, false, true}) {
        widget.setActive(active);
        RunSeconds(0.2f);
    }
    RunSeconds(1);
    EXPECT_TRUE(widget.visible());
    EXPECT_EQ(square.Get<UiGroup>()->alpha(), 1);
    EXPECT_EQ(square.localScale(), Vec3(1));
    EXPECT_TRUE(Near(widget.pos(), {100, 500}));
}

}  // namespace
}  // namespace marivole

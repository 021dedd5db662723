/*
 * Exercises the interface controls one by one, feeding them pointer and key input and then reading
 * back positions, texts, settings and sent events. Controls are either added straight to a blank
 * screen or registered as a template and instantiated by Place, as recipes are in use. Many checks
 * depend on frames or seconds having passed, since layout, springs and glides happen over time.
 * The expected coordinates follow from the sizes given in each test.
 */
#include "templates/ui/controls.h"

#include <gmock/gmock.h>

#include "host/canvas/canvas.h"
#include "host/device/device.h"
#include "scenery/decoration/cycles.h"
#include "session/game_session.h"
#include "ui/controls/generic_tooltip.h"
#include "ui/desktop_fixture.h"
#include "ui/effects/inactive_effects.h"
#include "ui/widgets/click_actions.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/saga_buttons.h"

namespace marivole {
namespace {

using EventType = GameEvents::EventType;

class ControlsTest : public DesktopTest {
protected:
    /// Controls are built as a recipe builds them, and then instantiated on a screen.
    template <class Build>
    auto& Place(Build build) {
        // The recipe refers to the local `build`, so it is good only until Place returns. It is
        // therefore instantiated right away and not meant to be used again by a test.
        Templates::Register("Control", [&](Entity& root) { build(root); });
        using Control = std::remove_reference_t<std::invoke_result_t<Build, Entity&>>;
        // The type to look for comes from what the lambda returns. The control handed back is the
        // one in the instance on the screen.
        Control& control = *Templates::Instantiate("Control", &screen)->FindBelow<Control>();
        RunFrames(3);
        return control;
    }

    // Looks up the logged entry of that type and reads its count. A type that was not sent has no
    // entry and counts as 0.
    static int TimesSent(EventType type) {
        const auto logged = std::ranges::find(GameEvents::events, type, &GameEvents::Event::type);
        return logged == GameEvents::events.end() ? 0 : (*logged)->hitCount;
    }

    Entity& screen = ShowBlankScreen();
};

TEST_F(ControlsTest, AButtonLaysOutItsIconAndCaption) {
    Button& button = AddButton(screen, "Button", Placement::Centered({300, 100}));
    button.icon = &AddPicture(button.entity(), "Icon", Spot::Centre(5, 5), "star");
    button.caption = &AddCaption(button.entity(), "Caption", Placement(), Lettering::kButton);
    button.captionOffsetY = 0.05f;
    RunFrames();
    // The button reaches from -150 to 150 and keeps 10 free on each side. The icon is 100 - 2 * 10
    // = 80 high and as wide, from -140 to -60, so its centre is at -100.
    EXPECT_TRUE(Near(button.icon->rect().size(), {80, 80}));
    EXPECT_TRUE(Near(CentreOf(*button.icon) - CentreOf(button), {-100, 0}));
    // The caption takes what the icon leaves, from -60 to 140: 200 wide with its centre at 40. It
    // is raised by 0.05 of the height, which is 5.
    EXPECT_TRUE(Near(button.caption->rect().size(), {200, 80}));
    EXPECT_TRUE(Near(CentreOf(*button.caption) - CentreOf(button), {40, 5}));

    button.icon->entity().setActive(false);
    // Hiding the icon is followed by an explicit new layout. The caption then gets the whole width
    // within the margins, 300 - 2 * 10 = 280.
    button.UpdateAlignment();
    EXPECT_TRUE(Near(button.caption->rect().size(), {280, 80}));
}

TEST_F(ControlsTest, AButtonSpringsSoundsAndActs) {
    Button& button = Place([](Entity& root) -> Button& { return AddRoundButton(root, "Mail", {}, "mail"); });
    button.entity().Add<SendEmailOnPress>().emailAddress = "cat@example.org";
    // No link is set on this one, so it must add nothing to the opened links.
    button.entity().Add<OpenLinkOnPress>();
    // The finger goes down and up at the same point near the rim. In between the button shrinks to
    // 0.9, and letting go there must still count as a press.
    const Vec2 justOutside = CentreOf(button) + Vec2(38, 0);
    Point(PointerPhase::Down, justOutside);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(button.entity().localScale().x, 0.9f);
    Point(PointerPhase::Up, justOutside);
    RunSeconds(0.6f);
    EXPECT_EQ(button.entity().localScale(), Vec3(1));
    EXPECT_EQ(TimesSent(EventType::ButtonPress), 1);
    EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("mailto:cat@example.org"));
}

TEST_F(ControlsTest, ASimpleWidgetPalesAndIgnoresPressesWhileInactive) {
    auto& button = AddImage(screen, "Level", Placement::Centered(Vec2(80)), kWhite).entity().Add<SagaButton>();
    int releases = 0;
    button.OnTouchUp.Subscribe(nullptr, [&] { ++releases; });
    RunFrames();
    Tap("Level");
    // This is the widget's own flag: the entity stays on the screen, paler, and the second tap
    // must not raise the count.
    button.active = false;
    Tap("Level");
    EXPECT_EQ(releases, 1);
    EXPECT_FLOAT_EQ(button.entity().Get<UiGroup>()->alpha(), 0.3f);
}

TEST_F(ControlsTest, ALevelButtonCountsFromOneAndTurnsItsBorderWhileHighlighted) {
    const auto addLevel = [this](std::string name, bool withBorder) -> SagaButton2& {
        Entity& root = AddImage(screen, std::move(name), Placement::Centered(Vec2(80)), kWhite).entity();
        auto& button = root.Add<SagaButton2>();
        button.levelIndex = 6;
        button.caption = &AddCaption(root, "Number", Placement(), Lettering::kButton);
        // The border is what the highlight turns, and a button built without one cannot be
        // highlighted.
        if (withBorder) AddRect(root, "Border").Add<RotateMe>();
        return button;
    };
    SagaButton2& bordered = addLevel("Bordered", true);
    SagaButton2& plain = addLevel("Plain", false);
    RunFrames();
    EXPECT_EQ(bordered.caption->text, "7");
    EXPECT_TRUE(bordered.highlight());
    EXPECT_FALSE(plain.highlight()) << "without a border nothing is highlighted";
    plain.setHighlight(true);
    EXPECT_FALSE(plain.highlight());

    const Entity& border = *bordered.entity().Find("Border");
    bordered.setHighlight(false);
    // Taken after the highlight is off, so three more frames without a change show that the
    // turning has stopped.
    const Quat still = border.localRotation();
    RunFrames(3);
    EXPECT_FALSE(bordered.highlight());
    EXPECT_EQ(border.localRotation(), still);
    bordered.setHighlight(true);
    RunFrames(3);
    EXPECT_NE(border.localRotation(), still);

    bordered.levelIndex = 11;
    // The caption does not follow levelIndex by itself after the start; Refresh writes it anew,
    // here 11 + 1 = 12.
    bordered.Refresh();
    EXPECT_EQ(bordered.caption->text, "12");
}

TEST_F(ControlsTest, AnIconShowsOnlyAPositiveAmount) {
    auto& counter = AddPicture(screen, "Coins", Placement::Centered(Vec2(80)), "star").entity().Add<IconWithAmmount>();
    counter.setAmmount(3);
    EXPECT_EQ(counter.ammount(), 3) << "without parts it only keeps the number";
    // The entity has an Image with a sprite, but the counter reports none until its `icon` is set.
    EXPECT_EQ(counter.sprite(), nullptr);
    counter.ammountText = &AddCaption(counter.entity(), "Amount", Placement(), Lettering::kButton);
    counter.icon = counter.entity().Get<Image>();
    // Zero and negative amounts are kept as they are and only their text is left empty, so
    // ammount() still returns -2 for -2.
    for (const auto& [amount, shown] : {std::pair{5, "5"}, {0, ""}, {-2, ""}, {120, "120"}}) {
        counter.setAmmount(amount);
        EXPECT_EQ(counter.ammount(), amount);
        EXPECT_EQ(counter.ammountText->text, shown) << amount;
    }
    const Sprite* star = counter.sprite();
    ASSERT_NE(star, nullptr);
    counter.setSprite(nullptr);
    EXPECT_EQ(counter.icon->sprite, nullptr);
    counter.setSprite(star);
    EXPECT_EQ(counter.icon->sprite, star);
}

TEST_F(ControlsTest, ASwitchShowsItsSettingAndStoresADragButNotATap) {
    // Stored before the switch is built, so that it starts from a known setting.
    GameSession::SetSettingForSoundEffects(false);
    auto& binding = Place([](Entity & root) -> auto& { return AddSwitch(root, "Switch", {}, "SoundEffects"); });
    int changes = 0;
    binding.OnSettingChanged.Subscribe(nullptr, [&] { ++changes; });
    Tap("Grip");
    // Dragging 45 is too short to switch over, and the next drag goes further towards the side
    // where the grip already is. Neither may store anything.
    Drag(CentreOf("Grip"), {45, 0});
    Drag(CentreOf("Grip"), {-100, 0});
    EXPECT_THAT(Canvas::VisibleTexts(), testing::ElementsAre("Off"));
    EXPECT_LT(CentreOf("Grip").x, CentreOf(binding).x);

    Drag(CentreOf("Grip"), {100, 0});
    EXPECT_THAT(Canvas::VisibleTexts(), testing::ElementsAre("On"));
    EXPECT_GT(CentreOf("Grip").x, CentreOf(binding).x);
    EXPECT_TRUE(GameSession::GetSettingForSoundEffects());
    // This counts over the whole test, so it also proves that the tap and the first two drags
    // changed nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TimesSent(EventType::ButtonPress), 1);
}

TEST_F(ControlsTest, TheKnobTurnsOnceItHasGrownAndStopsAtItsBounds) {
    KnobControl& knob = Place([](Entity & root) -> auto& { return AddKnob(root, "Knob", {}); });
    knob.minValue = 0;
    knob.maxValue = 12;
    knob.maxValueStr = "12";
    const Vec2 centre = CentreOf(knob);
    // A point 40 from the centre, with 0 degrees to the right and growing angles turning
    // anticlockwise.
    const auto onRim = [centre](float degrees) { return centre + Vec2(AngleAxis(degrees, kForward) * kRight) * 40.0f; };
    const auto turn = [&](std::initializer_list<float> angles) {
        for (const float degrees : angles) Point(PointerPhase::Move, onRim(degrees));
    };
    Point(PointerPhase::Down, onRim(135));
    // The knob has not grown yet, so this quarter turn must leave the value at 0.
    turn({45});
    RunSeconds(1);
    EXPECT_EQ(knob.value, 0);
    EXPECT_EQ(knob.entity().Get<Widget>()->size(), Vec2(200));

    // From 45 through 0 to 315 the finger travels another quarter turn, clockwise, and the value
    // rises to 5. The step from 10 to 350 crosses zero and has to count as 20 degrees, not as 340
    // the other way.
    turn({10, 350, 315});
    EXPECT_NEAR(knob.value, 5, 0.01f);
    RunFrames();
    EXPECT_EQ(knob.valueText->text, "5/12");
    EXPECT_TRUE(Near(CentreOf(*knob.dotIndicator) - centre, {-77.75f, 0}, 0.1f));
    // Three quarter turns back are more than the knob has gone up. The value stops at its minimum
    // and does not go below 0 or wrap round to the top.
    turn({45, 135, 225});
    EXPECT_EQ(knob.value, 0);
    // The moves to 10, 350, 315 and 45 each change the value and make a tick. At 135 and 225 it is
    // already held at 0, so there is none.
    EXPECT_EQ(TimesSent(EventType::UndoTick), 4);

    Point(PointerPhase::Up, Vec2(0));
    // Set by code after the finger has gone: it is rounded to 2, but the tick count must stay at
    // four.
    knob.value = 2.5f;
    RunSeconds(1.5f);
    EXPECT_EQ(knob.entity().Get<Widget>()->size(), Vec2(100));
    EXPECT_EQ(knob.roundedValue, 2);
    EXPECT_EQ(TimesSent(EventType::UndoTick), 4);
}

TEST_F(ControlsTest, ASliderHiddenUnderTheFingerEndsItsDrag) {
    SliderBar& slider = Place([](Entity & root) -> auto& { return AddSlider(root, "Slider", {}, 448); });
    std::string drags;
    slider.OnStartDragging.Subscribe(nullptr, [&drags] { drags += "start "; });
    slider.OnEndDragging.Subscribe(nullptr, [&drags] { drags += "end "; });
    const Vec2 dot = CentreOf(*slider.entity().Find("Dot")->Get<Widget>());
    Point(PointerPhase::Down, dot);
    Point(PointerPhase::Move, dot - Vec2(100, 0));
    // Hiding takes the slider from under the finger, so it has to report the end of the drag at
    // once instead of waiting for the release.
    slider.setVisible(false);
    EXPECT_EQ(drags, "start end ");
    EXPECT_FALSE(slider.valueChangedByInput);

    // The release happens while the slider is hidden. Showing it again must not turn this into a
    // second end.
    Point(PointerPhase::Up, dot - Vec2(100, 0));
    slider.setVisible(true);
    RunFrames(2);
    EXPECT_EQ(drags, "start end ") << "what was let go unseen is not let go again";
}

TEST_F(ControlsTest, TheSliderFollowsADragAtOnceAndGlidesOtherwise) {
    SliderBar& slider = Place([](Entity & root) -> auto& { return AddSlider(root, "Slider", {}, 448); });
    const Widget& dot = *slider.entity().Find("Dot")->Get<Widget>();
    const UiRect& fill = UiRect::Of(*slider.entity().Find("FilledBar"));
    // At the value of 0.5 the dot stands at 200, so its whole way is 400. The fill is 24 wider
    // than the dot's position, which is also why an empty fill measures 24 below.
    EXPECT_EQ(dot.pos().x, 200);
    EXPECT_EQ(fill.width(), 224);
    // The dot keeps under the finger.
    Drag(CentreOf(dot), {-120, 0});
    // The drag of 120 out of 400 takes 0.3 off the value, leaving 0.2 and the dot at 80. No
    // gliding is involved, so this holds right after the drag.
    EXPECT_FLOAT_EQ(slider.value, 0.5f - 120.0f / 400);
    EXPECT_FLOAT_EQ(dot.pos().x, 200 - 120);

    std::vector<float> reported;
    // Subscribed after the drag, so just the change made by code is collected.
    slider.OnValueChanged.Subscribe(nullptr, [&](float value, float) { reported.push_back(value); });
    // Beyond the upper bound: the value is cut to 1, reported once, and the dot glides to 400.
    // After two frames it must still be on its way.
    slider.value = 1.3f;
    slider.SetFillValueDirect(0);
    SliderBarIndicator& marker = slider.AddIndicator(0.25f, 1, false);
    marker.valueScaling = 12;
    RunFrames(2);
    EXPECT_LT(dot.pos().x, 300);
    EXPECT_EQ(fill.width(), 24);
    RunSeconds(3);
    EXPECT_EQ(dot.pos().x, 400);
    EXPECT_THAT(reported, testing::ElementsAre(1));
    // The caption shows the scaled value, 0.25 * 12 = 3.
    EXPECT_EQ(marker.caption->text, "3");
    // Markers are placed along the full width of the slider, 0.25 * 448 = 112, not along the 400
    // that the dot travels.
    EXPECT_FLOAT_EQ(marker.rect().anchoredPosition().x, 112);

    const Ref<SliderBarIndicator> placed = &marker;
    slider.RemoveAllIndicators();
    // A second call with nothing left to remove must do no harm.
    slider.RemoveAllIndicators();
    RunFrames();
    EXPECT_FALSE(placed);
}

TEST_F(ControlsTest, ATapOnATabShowsItsPage) {
    TabbedWidget& tabs = Place([](Entity & root) -> auto& {
        TabbedWidget& built = AddTabs(root, "Tabs", Placement::Centered({300, 400}));
        for (const char* key : {"ON", "OFF", "BUTTON_OK"}) {
            AddPicture(AddTabPage(built, key), std::string(key) + " picture", Spot::Centre(), "star");
        }
        return built;
    });
    std::vector<std::pair<int, int>> switches;
    tabs.OnTabSwitch.Subscribe(nullptr, [&](int from, int to) { switches.emplace_back(from, to); });
    // Three tabs share a width of 300, so each button takes 100 and the first and third are 200
    // apart.
    EXPECT_NEAR(CentreOf("BUTTON_OK tab button").x - CentreOf("ON tab button").x, 200, 0.01f);
    Tap("ON tab button");
    Tap("OFF tab button");
    RunSeconds(1);
    EXPECT_TRUE(Canvas::FindVisible("OFF picture"));
    EXPECT_FALSE(Canvas::FindVisible("ON picture"));
    // An index past the end leads to the last page, which is the switch from 1 to 2 below. The tap
    // on the first tab, already shown, has reported no switch.
    tabs.ActivateTab(9);
    EXPECT_THAT(switches, testing::ElementsAre(std::pair(0, 1), std::pair(1, 2)));

    TabbedWidget::TabInfo& first = tabs.tabsInformation[0];
    const Ref<Entity> old = first.contents;
    Entity& page = AddRect(screen, "New page");
    AddPicture(page, "New picture", Spot::Centre(), "star");
    // The tab takes over the page made on the screen and destroys the one it had.
    first.AddContents(page);
    Tap("ON tab button");
    RunSeconds(1);
    EXPECT_TRUE(Canvas::FindVisible("New picture"));
    EXPECT_FALSE(old) << "the page that it replaced is gone";
    Tap("OFF tab button");
    RunSeconds(1);
    EXPECT_TRUE(Canvas::FindVisible("OFF picture")) << "the other pages stay";
}

TEST_F(ControlsTest, ContentsPutIntoATabStayBehindUntilItIsShown) {
    const std::string kKeys[] = {"ON", "OFF", "BUTTON_OK"};
    // Every pairing of shown and filled tab is tried, because the new page must land at the right
    // depth both when it replaces the visible page and when it replaces one behind it.
    for (int shown = 0; shown < 3; ++shown) {
        for (int filled = 0; filled < 3; ++filled) {
            const std::string label = kKeys[filled] + " filled while " + kKeys[shown] + " is shown";
            TabbedWidget& tabs = AddTabs(screen, "Tabs", Placement::Centered({300, 400}));
            // The pictures catch the pointer, so that a tap tells which page lies on top.
            for (const std::string& key : kKeys) {
                AddPicture(AddTabPage(tabs, key), key + " picture", Spot::Centre(), "star").catchesPointer = true;
            }
            RunFrames(3);
            Tap(kKeys[shown] + " tab button");
            RunSeconds(1);

            Entity& old = *tabs.tabsInformation[filled].contents;
            // A margin of 10 gives the old page an area of its own, so the check below shows that
            // the new page takes over that very placement.
            UiRect::Of(old).Place(Placement::Stretch(10));
            // Place and area are noted now because the old page is gone once AddContents has run.
            const int place = old.siblingIndex();
            const Rect area = desktop.GetAbsoluteRect(UiRect::Of(old));
            Entity& page = AddRect(screen, "New page", Placement::Centered({50, 50}));
            // The page arrives with another size, a doubled scale and its own fading. To match
            // `area` it must lose both the size and the scale it came with.
            page.setLocalScale(2);
            auto& newWidget = page.Add<Widget>();
            page.Add<UiGroup>();
            page.Add<FadeInactive>().inactiveAlpha = 0;
            AddPicture(page, "New picture", Spot::Centre(), "star").catchesPointer = true;
            const Widget* touched = nullptr;
            for (const TabbedWidget::TabInfo& tab : tabs.tabsInformation) {
                // The three present pages report a touch here; the new one is not among them yet
                // and subscribes separately below.
                tab.contents->Get<Widget>()->OnTouchUp.Subscribe(nullptr, [&](Widget& by, Vec2) { touched = &by; });
            }
            newWidget.OnTouchUp.Subscribe(nullptr, [&](Widget& by, Vec2) { touched = &by; });
            tabs.tabsInformation[filled].AddContents(page);
            RunSeconds(1);
            EXPECT_EQ(page.siblingIndex(), place) << label;
            EXPECT_TRUE(Near(desktop.GetAbsoluteRect(UiRect::Of(page)).center(), area.center())) << label;
            EXPECT_TRUE(Near(desktop.GetAbsoluteRect(UiRect::Of(page)).size(), area.size())) << label;
            EXPECT_EQ(!!Canvas::FindVisible("New picture"), filled == shown) << label;
            EXPECT_TRUE(Canvas::FindVisible(filled == shown ? "New picture" : kKeys[shown] + " picture")) << label;
            Tap(area.center());
            // If the filled tab is the shown one, its contents are now the new page, so the same
            // expression covers both cases.
            EXPECT_EQ(touched, tabs.tabsInformation[shown].contents->Get<Widget>()) << label;

            Tap(kKeys[filled] + " tab button");
            RunSeconds(1);
            EXPECT_TRUE(Canvas::FindVisible("New picture")) << label;
            Tap(area.center());
            EXPECT_EQ(touched, &newWidget) << label;
            // Destroyed before the next round, which builds tabs with the same names and finds
            // their buttons by name.
            tabs.entity().Destroy();
            RunFrames();
        }
    }
}

TEST_F(ControlsTest, AControlThatLacksAPartSaysSoAndStaysStill) {
    const struct {
        const char* lacking;
        Templates::Recipe build;
    } kCases[] = {
        {"Dot", [](Entity& root) { AddSlider(root, "Slider", {}, 448).entity().Find("Dot")->name = "Spot"; }},
        {"widget", [](Entity& root) { UiRect::Of(root.AddChild("Knob")).entity().Add<KnobControl>(); }},
        {"ClientArea",
         [](Entity& root) { AddTabs(root, "Tabs", Placement::Stretch()).entity().Find("ClientArea")->name = "Area"; }},
        {"tab button's widget",
         [](Entity& root) {
             Entity& tabs = UiRect::Of(root.AddChild("Tabs")).entity();
             for (const char* part : {"TabButtonTemplate", "TabButtons", "ClientArea"}) UiRect::Of(tabs.AddChild(part));
             // The parts are found here, but the button template has no widget, so the tab's
             // button cannot be completed.
             tabs.Add<TabbedWidget>().tabsInformation.push_back({nullptr, "ON", nullptr});
         }},
    };
    for (const auto& [lacking, build] : kCases) {
        const std::string path = std::string("Lacking ") + lacking;
        Templates::Register(path, build);
        Entity& control = *Templates::Instantiate(path, &screen);
        RunFrames(2);
        // The frames and this drag would bring out further errors if the control kept running
        // without its part. Exactly one is allowed.
        Drag(CentreOf(UiRect::Of(control)), {40, 0});
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(lacking)));
        control.Destroy();
    }
}

TEST_F(ControlsTest, ATooltipPointsAtItsTargetAndStaysOnTheDesktop) {
    // A target at height 800 gets an Upwards variant and one at 400 a Downwards one. Near the
    // edges the choice turns round, at 1000 and at 150, so that the tooltip stays on the desktop.
    // Sideways, 280 already counts as left, though it is just 40 from the middle.
    const std::pair<Vec2, std::string> kCases[] = {
        {{64, 64}, "UpwardsLeft"},     {{320, 800}, "UpwardsMiddle"},   {{576, 64}, "UpwardsRight"},
        {{64, 1072}, "DownwardsLeft"}, {{320, 400}, "DownwardsMiddle"}, {{576, 1072}, "DownwardsRight"},
        {{280, 400}, "DownwardsLeft"}, {{576, 1000}, "DownwardsRight"}, {{320, 150}, "UpwardsMiddle"},
    };
    for (const auto& [centre, variant] : kCases) {
        // The empty rectangle at the centre grows by 32 on each side into a target of 64 by 64.
        const Rect target = Rect::Between(centre, centre).Grown(32);
        const GenericTooltip& tooltip = GenericTooltip::Show(target);
        RunSeconds(0.5f);
        const Rect area = desktop.GetAbsoluteRect(UiRect::Of(tooltip.entity()));
        EXPECT_EQ(tooltip.entity().name, "GenericTooltip" + variant);
        EXPECT_NEAR(CentreOf(UiRect::Of(*tooltip.arrow())).x, centre.x, 0.01f) << variant;
        EXPECT_TRUE(area.x > 0 && area.y > 0 && area.max().x < 640 && area.max().y < 1136) << variant;
        // The target is shrunk by 1 so that a tooltip touching its edge does not count as covering
        // it.
        EXPECT_TRUE(area.Intersection(target.Grown(-1)).empty()) << variant;
    }
    const UiRect& badge =
        UiRect::Of(AddRect(screen, "Badge", Placement::Pinned(Anchor::kBottomLeft, {400, 500}, {64, 64})));
    const GenericTooltip& pointing = GenericTooltip::Show(badge);
    RunSeconds(0.5f);
    EXPECT_NEAR(CentreOf(UiRect::Of(*pointing.arrow())).x, CentreOf(badge).x, 0.01f);
}

TEST_F(ControlsTest, ATooltipClosesByItsTimerOrThroughItsCloseButton) {
    const auto show = [](float y) -> Ref<GenericTooltip> {
        return &GenericTooltip::Show({320, y}, TextAnchor::UpperCenter);
    };
    const Ref<GenericTooltip> timed = show(100);
    const Ref<GenericTooltip> tapped = show(400);
    const Ref<GenericTooltip> backed = show(700);
    // The checks come after about 1, 1.5 and 2.5 seconds, so the timed tooltip has to be there for
    // the first two and gone at the third.
    timed->setDuration(2);
    // With its own widget as the close button, a tap on the tooltip closes it, and so does Escape.
    // The timed one has no such button, and the Escape below must leave it open.
    for (GenericTooltip* tooltip : {tapped.get(), backed.get()}) tooltip->closeButton = tooltip->entity().Get<Widget>();
    RunSeconds(0.5f);
    Tap(CentreOf(*tapped));
    RunSeconds(0.5f);
    EXPECT_TRUE(timed && !tapped && backed);
    PressKey(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_TRUE(timed && !backed);
    RunSeconds(1);
    EXPECT_FALSE(timed);
}

}  // namespace
}  // namespace marivole

#include <gmock/gmock.h>

#include "host/canvas/canvas.h"
#include "host/engine.h"
#include "host/graphics/camera.h"
#include "host/scene/templates.h"
#include "session/game_session.h"
#include "templates/ui/controls.h"
#include "templates/ui/frames.h"
#include "ui/desktop_fixture.h"
#include "ui/effects/close_effects.h"
#include "ui/effects/post_process_vanilla.h"
#include "ui/effects/show_effects.h"
#include "ui/windows/window_chaining.h"

namespace marivole {
namespace {

constexpr Vec2 kBesideTheBox{20, 20};

void AddSlides(Entity& root) {
    root.Add<SlideOnShow>().tween = Ease::Linear;
    root.Add<SlideOnClose>().tween = Ease::Linear;
}

class WindowsTest : public DesktopTest {
protected:
    WindowsTest() {
        Templates::Register("UI/Plain", [](Entity& root) { MakeWindow(root); });
        Templates::Register("UI/Box", [](Entity& root) { MakeBox(root, {400, 300}); });
    }

    static WindowA& ShowBox(std::string_view path = "UI/Box") {
        WindowA& box = WindowA::Create(path)->ShowModal();
        RunSeconds(0.6f);
        return box;
    }
};

TEST_F(WindowsTest, ClosingTellsItsListenersInOrderAndKeepsTheFirstAnswer) {
    EXPECT_FALSE(WindowA::Create("UI/Missing"));
    const Ref<WindowA> window = &WindowA::Create("UI/Plain")->Show();
    std::string told;
    window->OnWindowStartClosing.Subscribe(nullptr, [&](WindowA&, int v) { told += fmt::format("start{} ", v); });
    window->OnWindowClosing.Subscribe(nullptr, [&](WindowA&, float f) { told += fmt::format("closing{} ", f); });
    window->OnWindowClosed.Subscribe(nullptr, [&](WindowA&, int v) { told += fmt::format("closed{}", v); });
    window->Close(1);
    window->Close(2);
    EXPECT_EQ(told, "start1 ");
    EXPECT_TRUE(Logged("Close called, window was already closing: Plain"));
    RunFrames();
    EXPECT_EQ(told, "start1 closing0 closed1");
    EXPECT_FALSE(window);
}

TEST_F(WindowsTest, AWindowShrinksAwayAndFitsItsParentAgainOnceGone) {
    Templates::Register("UI/Shrinking", [](Entity& root) {
        MakeWindow(root).fitToParent = true;
        auto& shrink = root.Add<ScaleOnClose>();
        shrink.tween = Ease::Linear;
        shrink.duration = 0.5f;
    });
    WindowA& window = WindowA::Create("UI/Shrinking")->Show();
    window.destroyOnClose = false;
    RunFrames();
    EXPECT_FALSE(window.fitToParent) << "it may not be stretched while it could still shrink";
    window.Close(0);
    RunSeconds(0.25f);
    EXPECT_NEAR(window.entity().localScale().x, 0.5f, 0.03f);
    RunSeconds(0.35f);
    EXPECT_TRUE(Near(window.entity().localScale(), Vec3(0.001f), 1e-5f));
    EXPECT_TRUE(window.fitToParent);
}

TEST_F(WindowsTest, AWindowFadesInEveryTimeAndTheDimmerOfABoxThatDoesNotAtOnce) {
    Templates::Register("UI/Fading", [](Entity& root) {
        MakeWindow(root);
        FadeInAndOut(root);
    });
    WindowA& window = WindowA::Create("UI/Fading")->Show();
    window.destroyOnClose = false;
    for (const int shown : {1, 2}) {
        RunSeconds(1);
        EXPECT_EQ(window.GetCanvasGroup()->alpha(), 1) << "shown " << shown << " times";
        window.Close(0);
        RunSeconds(1);
        ASSERT_FALSE(window.visible());
        window.Show();
    }

    WindowA::Create("UI/Plain")->ShowModal();
    RunFrames(2);
    ASSERT_EQ(WindowNames(), "Fading ModalsBackground Plain");
    EXPECT_EQ(desktop.modalWindows().front()->GetCanvasGroup()->alpha(), 1);
}

TEST_F(WindowsTest, AMinimizedWindowIsKeptAndComesBackOnTop) {
    WindowA& screen = *ShowBlankScreen().Get<WindowA>();
    screen.Minimize();
    RunFrames(2);
    EXPECT_EQ(WindowNames(), "");
    screen.Show();
    RunFrames(2);
    EXPECT_EQ(WindowNames(), "Blank");
    EXPECT_TRUE(screen.GetCanvasGroup()->interactable);
    EXPECT_TRUE(desktop.IsWindowOnTop(&screen));
}

TEST_F(WindowsTest, ScreensChainThroughBlackByTimerAndByTap) {
    const auto registerScreen = [](const char* path, float delay, const char* next) {
        Templates::Register(path, [=](Entity& root) {
            MakeScreen(root, {0.5f, 0.5f});
            root.Add<AutoCloseTimer>().delay = delay;
            root.Get<AutoCloseTimer>()->tapToCloseAfter = 1;
            root.Add<ShowWindowOnClose>().windowToShowPrefab = Templates::Find<WindowA>(next);
            root.Get<ShowWindowOnClose>()->showFromBegining = true;
        });
    };
    registerScreen("UI/Timed", 2, "UI/Tapped");
    registerScreen("UI/Tapped", 0, "UI/Plain");
    WindowA::Create("UI/Timed")->Show();
    RunSeconds(2.25f);
    EXPECT_EQ(WindowNames(), "Timed");
    EXPECT_NEAR(desktop.postProcess->brightness(), 0.5f, 0.06f);

    RunSeconds(0.5f);
    Tap(kBesideTheBox);
    RunSeconds(10);
    EXPECT_EQ(WindowNames(), "Tapped");
    EXPECT_EQ(desktop.postProcess->brightness(), 1);
    EXPECT_FALSE(desktop.postProcess->blackImageLayer->entity().active());
    Tap(kBesideTheBox);
    RunSeconds(0.6f);
    EXPECT_EQ(WindowNames(), "Plain");
}

TEST_F(WindowsTest, ATapOrAKeyClosesATimedScreenOnceItMayBeTappedAndOnlyIfItMay) {
    Templates::Register("UI/Notice", [](Entity& root) {
        MakeScreen(root, {0.5f, 0.5f});
        root.Add<AutoCloseTimer>().tapToCloseAfter = 1;
    });
    const std::function<void()> kPresses[] = {[] { Tap(kBesideTheBox); }, [] { PressKey(Key::Return); }};
    for (const bool tapToClose : {false, true}) {
        for (const auto& press : kPresses) {
            WindowA& notice = *WindowA::Create("UI/Notice");
            notice.Show();
            notice.entity().Get<AutoCloseTimer>()->tapToClose = tapToClose;
            RunSeconds(0.5f);
            press();
            EXPECT_FALSE(notice.IsClosing()) << "too early";
            RunSeconds(1.5f);
            press();
            EXPECT_EQ(notice.IsClosing(), tapToClose);
            if (!notice.IsClosing()) notice.Close(0);
            RunSeconds(1);
        }
    }
}

TEST_F(WindowsTest, AButtonWithoutAWindowToShowSaysSo) {
    Button& button = AddButton(ShowBlankScreen(), "Button", Placement::Centered({200, 80}));
    button.entity().Add<ShowWindowOnPress>();
    RunFrames();
    Tap(CentreOf(button));
    RunSeconds(0.6f);
    EXPECT_THAT(Canvas::VisibleTexts(), testing::Contains("NOT AVAILABLE IN THIS VERSION!"));
}

TEST_F(WindowsTest, GoingBackRecreatesThePreviousScreenAndSlidesTheOtherWay) {
    for (const auto& [path, other] : {std::pair{"UI/First", "UI/Second"}, {"UI/Second", "UI/First"}}) {
        Templates::Register(path, [other](Entity& root) {
            MakeWindow<GameScreen>(root);
            AddSlides(root);
            AddRoundButton(root, "Back", Spot::Corner(Anchor::kTopLeft), "back").entity().Add<WindowBackOnPress>();
            Entity& next = AddPlayButton(root, "Next", Spot::Centre()).entity();
            next.Add<ShowWindowOnPress>().windowToShow = Templates::Find<WindowA>(other);
        });
    }
    WindowA::Create("UI/First")->Show();
    for (int i = 0; i < 2; ++i) {
        RunSeconds(0.6f);
        Tap("Next");
    }
    RunSeconds(0.6f);

    Tap("Back");
    RunSeconds(0.25f);
    ASSERT_EQ(WindowNames(), "First Second");
    EXPECT_LT(desktop.windows()[0]->pos().x, -250);
    EXPECT_GT(desktop.windows()[1]->pos().x, 250);
    for (const char* expected : {"Second", "First", "First"}) {
        RunSeconds(0.6f);
        EXPECT_EQ(WindowNames(), expected);
        EXPECT_EQ(desktop.windowsFlow.GetTopWindowName(), expected);
        PressKey(Key::Escape);
    }
    desktop.windowsFlow.GetTopWindow()->entity().name += "(Clone)";
    EXPECT_EQ(desktop.windowsFlow.GetTopWindowName(), "First") << "a copy is named after its template";
}

TEST_F(WindowsTest, OneDimmerServesAllBoxesAndATapOnItClosesTheTopOne) {
    ShowBlankScreen();
    WindowA& lower = ShowBox();
    lower.userCloseEvent = true;
    WindowA& upper = ShowBox();
    EXPECT_EQ(WindowNames(), "Blank ModalsBackground Box Box");
    EXPECT_TRUE(desktop.IsWindowOnTop(&upper));
    EXPECT_FALSE(desktop.overlays->entity().active());

    Tap(CentreOf(upper));
    EXPECT_FALSE(upper.IsClosing());
    Tap(kBesideTheBox);
    EXPECT_TRUE(upper.IsClosing());
    RunSeconds(0.5f);
    EXPECT_FALSE(desktop.overlays->entity().active()) << "they would cover the box that is left";
    Tap(kBesideTheBox);
    EXPECT_FALSE(lower.IsClosing());

    const Ref<WindowA> dimmer = desktop.modalWindows().front();
    lower.Close(0);
    RunFrames(4);
    ShowBox().Close(0);
    RunFrames(4);
    ASSERT_TRUE(dimmer && !dimmer->IsClosing());
    RunFrames();
    EXPECT_FALSE(desktop.hasModalWindowActive());
    RunSeconds(0.5f);
    EXPECT_EQ(WindowNames(), "Blank");
    EXPECT_TRUE(desktop.overlays->entity().active());
}

TEST_F(WindowsTest, ABoxLetsNoTapThroughWhileItAppearsOrGoes) {
    Button& beneath = AddRoundButton(ShowBlankScreen(), "Beneath", Spot::Centre(), "back");
    int clicks = 0;
    beneath.OnClick.Subscribe(nullptr, [&clicks] { ++clicks; });
    RunFrames();
    Tap(CentreOf(beneath));
    ASSERT_EQ(clicks, 1);

    WindowA& box = WindowA::Create("UI/Box")->ShowModal();
    RunFrames(2);
    Tap(kBesideTheBox);
    Tap(CentreOf(beneath));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(box.IsClosing());
    RunSeconds(0.6f);
    Tap(kBesideTheBox);
    EXPECT_TRUE(box.IsClosing());
    // By then the dimmer has started to go as well.
    RunSeconds(0.1f);
    ASSERT_TRUE(box.IsClosing());
    Tap(CentreOf(beneath));
    EXPECT_EQ(clicks, 1);
    RunSeconds(1);
    Tap(CentreOf(beneath));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowsTest, ClosingAllModalsLeavesACleanSlate) {
    ShowBox();
    ShowBox();
    desktop.CloseAllModals();
    EXPECT_FALSE(desktop.hasModalWindowActive());
    EXPECT_TRUE(desktop.IsWindowOnTop(&ShowBox()));
    EXPECT_EQ(WindowNames(), "ModalsBackground Box");
}

TEST_F(WindowsTest, ABoxCanHideTheBoxesBeneathItButAScreenCannot) {
    WindowA& screen = *WindowA::Create("UI/Plain");
    desktop.ShowWindow(&screen);
    WindowA& lower = ShowBox();
    WindowA& upper = ShowBox();
    desktop.HideWindowsBeneath(screen);
    EXPECT_EQ(WindowNames(), "Plain ModalsBackground Box Box");
    desktop.HideWindowsBeneath(upper);
    EXPECT_FALSE(lower.visible());
    EXPECT_TRUE(upper.visible());
    EXPECT_EQ(WindowNames(), "Plain Box");
}

TEST_F(WindowsTest, AnEffectTakesOverTheSettingsOfAnotherOrLastsNoTime) {
    Entity& effects = Entity::Create("Effects");
    auto& slideIn = effects.Add<SlideOnShow>();
    slideIn.duration = 0.8f;
    slideIn.isBackwards = true;
    slideIn.direction = {0, -1};
    slideIn.tween = Ease::Linear;
    auto& scaleIn = effects.Add<ScaleOnShow>();
    scaleIn.Sync(&slideIn);
    EXPECT_TRUE(scaleIn.duration == 0.8f && scaleIn.isBackwards && scaleIn.tween == Ease::Linear);
    EXPECT_TRUE(scaleIn.Equals(slideIn));
    auto& otherIn = effects.Add<SlideOnShow>();
    otherIn.Sync(&slideIn);
    EXPECT_EQ(otherIn.direction, Vec2(0, -1));
    otherIn.Sync(nullptr);
    EXPECT_TRUE(otherIn.duration == 0 && otherIn.isBackwards) << "without another only the duration goes";
    EXPECT_FALSE(otherIn.Equals(slideIn));

    auto& slideOut = effects.Add<SlideOnClose>();
    slideOut.duration = 0.3f;
    slideOut.desktopWait = true;
    slideOut.direction = {-1, 0};
    slideOut.tween = Ease::Linear;
    slideOut.swipeToCloseOnModals = false;
    auto& scaleOut = effects.Add<ScaleOnClose>();
    scaleOut.Sync(&slideOut);
    EXPECT_TRUE(scaleOut.duration == 0.3f && scaleOut.desktopWait && scaleOut.tween == Ease::Linear);
    auto& otherOut = effects.Add<SlideOnClose>();
    otherOut.Sync(&slideOut);
    EXPECT_TRUE(otherOut.direction == Vec2(-1, 0) && !otherOut.swipeToCloseOnModals);
}

TEST_F(WindowsTest, OnlyAQuickLongSwipeAlongItsSlideClosesABox) {
    Templates::Register("UI/Sliding", [](Entity& root) {
        MakeWindow(root, Placement::Centered({400, 300}));
        AddPanel(root, "Panel", Placement::Stretch());
        AddSlides(root);
    });
    WindowA& box = ShowBox("UI/Sliding");
    Drag(CentreOf(box), {-250, 0}, 0.3f);
    Drag(CentreOf(box), {250, 0}, 0.6f);
    Drag(CentreOf(box), {150, 0}, 0.3f);
    EXPECT_FALSE(box.IsClosing());
    Drag(CentreOf(box), {250, 0}, 0.3f);
    EXPECT_TRUE(box.IsClosing());
}

TEST_F(WindowsTest, TheQueueShowsEachWindowWhenTheOneBeforeStartsClosing) {
    WindowA& first = *desktop.windowsQueue.PushWindow("UI/Plain", 0.3f);
    EXPECT_FALSE(desktop.windowsQueue.PushWindow("UI/Missing", 0));
    desktop.windowsQueue.PushWindow("UI/Plain", 0)->Destroy();
    WindowA& second = *desktop.windowsQueue.PushWindow("UI/Box", 0);
    const Ref<WindowA> third = desktop.windowsQueue.PushWindow("UI/Plain", 0);
    RunSeconds(0.25f);
    EXPECT_EQ(WindowNames(), "");
    RunSeconds(1);
    EXPECT_EQ(WindowNames(), "Plain");

    first.Close(0);
    RunSeconds(0.05f);
    EXPECT_EQ(WindowNames(), "");
    RunSeconds(0.1f);
    EXPECT_EQ(WindowNames(), "Box");

    desktop.windowsQueue.RemoveAll();
    second.Close(0);
    RunSeconds(1);
    EXPECT_FALSE(third);
}

TEST_F(WindowsTest, TheQueueShowsOneWindowAtATimeWhateverClosesOrGoes) {
    WindowsQueue& queue = desktop.windowsQueue;
    const Ref<WindowA> first = queue.PushWindow("UI/Box", 0);
    WindowA& second = *queue.PushWindow("UI/Plain", 0);
    WindowA& early = *queue.PushWindow("UI/Plain", 0);
    RunSeconds(0.5f);
    early.Close(0);
    RunSeconds(0.5f);
    EXPECT_EQ(WindowNames(), "Box") << "a window that closes before its turn lets no other through";

    // The desktop's own dealings with a window that it shows as a box leave the queue's alone: the next window
    // comes while this one fades out.
    desktop.ShowWindowModal(*first);
    RunSeconds(0.5f);
    first->Close(0);
    RunSeconds(0.15f);
    EXPECT_TRUE(first && second.visible());
    RunSeconds(0.5f);
    EXPECT_EQ(WindowNames(), "Plain");

    const Ref<WindowA> removed = queue.PushWindow("UI/Box", 0);
    queue.RemoveAll();
    queue.PushWindow("UI/Box", 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(removed);
    EXPECT_EQ(WindowNames(), "Plain") << "what comes after waits for the window that is up";
    second.Close(0);
    RunSeconds(0.5f);
    EXPECT_EQ(WindowNames(), "Box");
}

TEST_F(WindowsTest, EveryResumeStartsASessionUnlessItIsToBeIgnored) {
    const auto interrupt = [] {
        Engine::SetPaused(true);
        Engine::SetPaused(false);
    };
    interrupt();
    GameSession::IgnoreNextInterrupt();
    interrupt();
    interrupt();
    EXPECT_EQ(GameSession::GetSessionCount(), 3);
    EXPECT_EQ(GameSession::GetSessionIndex(), 1);
}

TEST_F(WindowsTest, ALengthInTheWorldScalesWithTheViewOfTheCamera) {
    auto& camera = Entity::Create("Camera").Add<Camera>();
    camera.entity().setPosition({0, 0, -10});
    camera.orthographicSize = 5;
    RunFrames();
    // The desktop and the screen share their shape, so half the view's height is half the desktop's.
    EXPECT_NEAR(desktop.WorldToDesktop(camera, 5), desktop.size().y / 2, 0.5f);
    EXPECT_NEAR(desktop.WorldToDesktop(camera, 1), desktop.size().y / 10, 0.5f);
    camera.orthographicSize = 10;
    EXPECT_NEAR(desktop.WorldToDesktop(camera, 5), desktop.size().y / 4, 0.5f);
}

using DesktopSetUpTest = HostTest;

TEST_F(DesktopSetUpTest, ADesktopThatLacksAPartSaysSoAndDoesNothing) {
    OpenDesktop([](Desktop& blueprint) { blueprint.entity().Find("BackgroundCamera")->name = "Camera"; });
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("BackgroundCamera")));
}

TEST_F(DesktopSetUpTest, BannersShrinkAndShiftTheWindowArea) {
    const Desktop& desktop = OpenDesktop([](Desktop& blueprint) {
        Entity& canvas = *blueprint.entity().Find("MainCanvas");
        blueprint.topBanner = &UiRect::Of(AddRect(canvas, "Top", Placement::TopBand(50)));
        blueprint.bottomBanner = &UiRect::Of(AddRect(canvas, "Bottom", Placement::BottomBand(100)));
        Templates::Register("UI/Start", [](Entity& root) { MakeScreen(root); });
        blueprint.index = Templates::Find<GameScreen>("UI/Start");
    });
    EXPECT_EQ(desktop.size(), Vec2(640, 986));
    EXPECT_TRUE(Near(desktop.ScreenToDesktop({640, 200}), {320, 0}));
    ASSERT_EQ(WindowNames(), "Start");
    EXPECT_TRUE(Near(desktop.topmostWindow()->screenPos(), {0, 200}));
    EXPECT_TRUE(Near(desktop.topmostWindow()->size(), desktop.size()));
}

}  // namespace
}  // namespace marivole

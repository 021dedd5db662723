/*
 * Opens the scene at a fixed screen size and drives it for tests with posted pointer and key
 * events. OpenDesktop has to come first, because the window names, the centres and the pointer
 * input go through Desktop::main(). A point starts in desktop units, is turned into screen pixels
 * on its way to Input::Post, and the frames run afterwards let the interface answer.
 */
#include "ui/desktop_fixture.h"

#include "host/canvas/canvas.h"
#include "host/input/screen.h"
#include "host/scene/templates.h"
#include "templates/all_templates.h"
#include "templates/ui/frames.h"

namespace marivole {

Desktop& OpenDesktop(const std::function<void(Desktop&)>& prepare) {
    Screen::width = 1280;
    Screen::height = 2272;
    RegisterAllTemplates();
    Desktop& blueprint = *Templates::Find("Scene")->FindBelow<Desktop>();
    // Cleared on the template, before Instantiate copies it into the scene, and ahead of
    // `prepare`, which may therefore set it again.
    blueprint.index = nullptr;
    if (prepare) prepare(blueprint);
    Templates::Instantiate("Scene");
    HostTest::RunFrames();
    return *Desktop::main();
}

Entity& ShowBlankScreen() {
    Templates::Register("UI/Blank", [](Entity& root) { MakeWindow<GameScreen>(root); });
    WindowA& screen = WindowA::Create("UI/Blank")->Show();
    HostTest::RunFrames(2);
    return screen.entity();
}

std::string WindowNames() {
    std::string names;
    for (const auto& windows : {Desktop::main()->windows(), Desktop::main()->modalWindows()}) {
        for (const WindowA* window : windows) names += (names.empty() ? "" : " ") + window->entity().name;
    }
    return names;
}

Vec2 CentreOf(const Component& element) {
    return Desktop::main()->GetAbsoluteRect(UiRect::Of(element.entity())).center();
}

Vec2 CentreOf(std::string_view visibleName) {
    Entity* entity = Canvas::FindVisible(visibleName);
    EXPECT_TRUE(entity) << visibleName << " cannot be seen";
    // The failed expectation does not stop the test, so a missing element yields a point instead
    // of a null dereference.
    return entity ? CentreOf(UiRect::Of(*entity)) : Vec2(-1);
}

void Point(PointerPhase phase, Vec2 point) {
    Input::Post(MouseInput{phase, Desktop::main()->DesktopToScreen(point)});
    HostTest::RunFrames();
}

void Drag(Vec2 from, Vec2 by, float seconds) {
    Point(PointerPhase::Down, from);
    // A tap has a zero `by` and posts no Move, just Down and Up at the same point.
    if (by != Vec2(0)) Point(PointerPhase::Move, from + by);
    HostTest::RunSeconds(seconds);
    Point(PointerPhase::Up, from + by);
}

void PressKey(Key key) {
    // Press and release get frames of their own, so the press is handled before the release
    // arrives.
    for (const bool down : {true, false}) {
        Input::Post(KeyInput{key, down});
        HostTest::RunFrames();
    }
}

::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
    return Near(Vec3(actual, 0), Vec3(expected, 0), tolerance);
}

}  // namespace marivole

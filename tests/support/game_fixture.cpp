/*
 * Plays the whole game through one driver, which `LaunchGame` creates and which the commands,
 * touches and knob turns need from then on. Pointer events are posted to the input first and take
 * effect in the frames that the driver runs afterwards. The queries bypass the driver and look at
 * the scene and the canvas as they are.
 */
#include "support/game_fixture.h"

#include "host/canvas/canvas.h"
#include "host/core/log.h"
#include "host/core/strings.h"
#include "host/scene/scene.h"
#include "ui/windows/desktop.h"

namespace marivole {

GameTest::~GameTest() {
    // Equality, so a test that expects errors also fails when fewer are logged.
    EXPECT_EQ(Log::errorCount(), expectedErrors);
}

void GameTest::LaunchGame(const std::filesystem::path& dataFolder) {
    LaunchOptions options;
    options.dataFolder = dataFolder;
    options.locale = "en_US";
    driver.emplace(options);
}

void GameTest::Do(std::string_view commands) {
    for (const std::string& command : Split(commands, ';')) driver->Obey(command);
}

void GameTest::Open(std::string_view screen) {
    Desktop::main()->GetBaseRoot().entity().DestroyChildren();
    driver->RunFrames();
    // `Do` splits this at the semicolon into two commands, one to open the window and one to wait
    // for it.
    Do(fmt::format("window UI/{0}; until {0}", screen));
}

void GameTest::Finger(PointerPhase phase, float pressure, float seconds) {
    Input::Post(TouchInput{phase, {0, Screen::size() / 2.0f, pressure, 1}});
    driver->RunSeconds(seconds);
}

void GameTest::TurnKnob(int degrees) {
    const Vec2 centre = CenterOf("KnobControl");
    const auto at = [centre](int angle) {
        const float radians = glm::radians(static_cast<float>(angle));
        // 0 degrees lies 30 units to the right of the centre, 90 degrees as far above it.
        return centre + 30.0f * Vec2(std::cos(radians), std::sin(radians));
    };
    Input::Post(MouseInput{PointerPhase::Down, at(0)});
    driver->RunSeconds(1);
    for (int step = 1; step <= 30; ++step) {
        // Multiplying before dividing loses nothing by the last step: 100 degrees go 3, 6, 10 and
        // end at exactly 100.
        Input::Post(MouseInput{PointerPhase::Move, at(degrees * step / 30)});
        driver->RunFrames();
    }
    Input::Post(MouseInput{PointerPhase::Up, at(degrees)});
    driver->RunSeconds(1);
}

bool GameTest::IsOpen(std::string_view window) {
    return std::ranges::any_of(Scene::FindAll<WindowA>(),
                               [window](const WindowA* open) { return open->entity().name == window; });
}

bool GameTest::IsVisible(std::string_view name) {
    return Canvas::FindVisible(name) != nullptr;
}

bool GameTest::Shows(std::string_view text) {
    return std::ranges::count(Canvas::VisibleTexts(), text) > 0;
}

Vec2 GameTest::CenterOf(std::string_view name) {
    // The element must be visible, which `IsVisible` can tell beforehand.
    return UiRect::Of(*Canvas::FindVisible(name)).worldRect().center();
}

}  // namespace marivole

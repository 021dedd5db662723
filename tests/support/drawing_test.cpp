/*
 * Gives a test a camera over the screen, a frame to draw and the pixels read back, and a
 * comparison of colours that prints both when they differ.
 */
#include "support/drawing_test.h"

#include <fmt/format.h>

#include "host/engine.h"
#include "host/graphics/render_backend.h"
#include "host/input/screen.h"

namespace marivole {

Camera& DrawingTest::AddPixelCamera(Color background) {
    Entity& entity = Entity::Create("Camera");
    entity.setPosition(Vec3(Screen::size() / 2.0f, -500));
    Camera& camera = entity.Add<Camera>();
    // An orthographic size is half the visible height, so with 600 pixels it is 300 and one unit
    // covers one pixel.
    camera.orthographicSize = Screen::size().y / 2;
    camera.backgroundColor = background;
    return camera;
}

Pixels DrawingTest::Shoot() {
    Engine::Step(Engine::Picture::Draw);
    return RenderBackend::current().ReadPixels(nullptr);
}

void DrawingTest::SaveShot(const std::filesystem::path& file) {
    EXPECT_TRUE(Shoot().SavePng(file)) << file;
}

::testing::AssertionResult Near(Color actual, Color expected, float tolerance) {
    const Color off = actual - expected;
    // The channel that is furthest off decides, alpha included, so large and small differences
    // can't average out.
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    const auto text = [](Color c) { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", c.r, c.g, c.b, c.a); };
    return ::testing::AssertionFailure() << text(actual) << " is not near " << text(expected);
}

}  // namespace marivole

#pragma once

#include <filesystem>

#include "host/graphics/camera.h"
#include "host/graphics/pixels.h"
#include "platform/offscreen_graphics.h"
#include "support/host_test.h"

namespace marivole {

/// A fresh host that draws through real OpenGL, with no display.
class DrawingTest : public HostTest {
protected:
    /// A camera on the x-y plane whose world units are screen pixels, from the lower left.
    static Camera& AddPixelCamera(Color background = kBlack);

    /// Runs one frame and returns the screen.
    static Pixels Shoot();
    /// The same, into a PNG file to look at.
    static void SaveShot(const std::filesystem::path& file);

private:
    OffscreenGraphics _graphics;
};

/// For `EXPECT_TRUE(Near(shot.ColorAt(x, y), color))`.
::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.01f);

}  // namespace marivole

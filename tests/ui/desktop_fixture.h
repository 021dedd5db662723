#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/input/input.h"
#include "host/scene/templates.h"
#include "support/host_test.h"
#include "ui/windows/desktop.h"

namespace marivole {

/// The real scene without its start screen, on a screen of two pixels to the desktop unit. `prepare` may change the
/// scene's template first.
Desktop& OpenDesktop(const std::function<void(Desktop&)>& prepare = {});

class DesktopTest : public HostTest {
protected:
    Desktop& desktop = OpenDesktop();
};

/// A started screen without effects, for putting controls on.
Entity& ShowBlankScreen();
/// The names of the visible plain windows, then of the modal ones, with a blank between them.
std::string WindowNames();

// Real input. Points are desktop units, and each call runs the frames that its input needs.

Vec2 CentreOf(const Component& element);
Vec2 CentreOf(std::string_view visibleName);
void Point(PointerPhase phase, Vec2 point);
void Drag(Vec2 from, Vec2 by, float seconds = 0.1f);
inline void Tap(Vec2 point) {
    Drag(point, Vec2(0), 0);
}
inline void Tap(std::string_view visibleName) {
    Tap(CentreOf(visibleName));
}
void PressKey(Key key);

/// `Near`, in the plane.
::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

}  // namespace marivole

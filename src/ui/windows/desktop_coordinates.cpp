/*
 * Converts world points and UI rectangles into desktop units by way of the camera's viewport, with
 * the banner heights left out of the desktop's size.
 */
#include <limits>

#include "host/canvas/canvas.h"
#include "host/input/screen.h"
#include "ui/windows/desktop.h"

namespace marivole {

Vec2 Desktop::size() const {
    return glm::ceil(canvas().rect().size() - Vec2(0, topBannerHeight + bottomBannerHeight));
}

// The banners count here because the screen includes them: 1920 units in total over 3840 pixels
// give 2 pixels per unit.
Vec2 Desktop::pixelsPerUnit() const {
    return Screen::size() / Vec2(totalWidth(), totalHeight());
}

Vec2 Desktop::WorldToDesktop(const Camera& camera, Vec3 world) const {
    return ViewportToDesktop(camera.WorldToViewport(world));
}

Vec2 Desktop::WorldToDesktop(Vec3 world) const {
    return WorldToDesktop(*canvas().camera, world);
}

float Desktop::WorldToDesktop(const Camera& camera, float distance) const {
    return glm::distance(WorldToDesktop(camera, kRight * distance), size() / 2.0f);
}

Rect Desktop::GetAbsoluteRect(const UiRect& rect) const {
    // Starts inside out, so the first corner replaces both bounds.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3 corner : rect.worldCorners()) {
        const Vec2 point = WorldToDesktop(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

}  // namespace marivole

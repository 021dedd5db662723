/*
 * Does the pixel arithmetic for a pass: rounds and combines rectangles of whole pixels, counts the
 * indexes of a batch, and projects a world point onto the target.
 */
#include "host/graphics/render_pass.h"

#include "host/input/screen.h"

namespace marivole {

PixelRect PixelRect::Nearest(Rect rect) {
    constexpr float kFarOff = 1e6f;
    // The clamp keeps huge edges within what an int holds. Edges are rounded, not sizes, so
    // neighbours still meet: 0.4 to 1.4 becomes 0 to 1, and 1.4 to 2.6 becomes 1 to 3.
    const glm::ivec2 min = glm::round(glm::clamp(rect.min(), -kFarOff, kFarOff));
    const glm::ivec2 max = glm::round(glm::clamp(rect.max(), -kFarOff, kFarOff));
    return {min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0)};
}

PixelRect PixelRect::Intersection(PixelRect other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

PixelRect PixelRect::Union(PixelRect other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

PixelRect RenderPass::AreaOf(const Texture* target) {
    return target ? PixelRect{0, 0, target->width(), target->height()} : PixelRect{0, 0, Screen::width, Screen::height};
}

size_t RenderPass::IndexCountOf(size_t batch) const {
    // The last batch has no successor, so it runs to the end: starts 0 and 6 among 9 indexes give
    // 6 and 3.
    return (batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indexes.size()) - batches[batch].firstIndex;
}

std::optional<Vec2> RenderPass::PixelOf(Vec3 world) const {
    constexpr float kLeastDepth = 1e-6f;
    const Vec4 seen = worldToClip * Vec4(world, 1);
    if (seen.w < kLeastDepth) return std::nullopt;
    // Dividing by w gives -1 to 1 across the viewport, so 0 in a viewport 540 wide lands 270
    // pixels from its left edge.
    return Vec2(viewport.x, viewport.y) + (Vec2(seen) / seen.w + 1.0f) * 0.5f * viewport.size();
}

}  // namespace marivole

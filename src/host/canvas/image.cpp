/*
 * Turns a sprite or a plain colour into patches, each pairing an area of the entity's space with a
 * part of the texture, and draws them. A sprite is first split into nine slices, then the holes of
 * sibling images are cut out of the result. A full image draws each patch as a quad; a partly
 * filled one cuts each patch into wedges around the picture's centre and draws those as triangles.
 */
#include "host/canvas/image.h"

#include <array>
#include <optional>

namespace marivole {
namespace {

using Patch = Image::Patch;
using Polygon = std::vector<Vec2>;
/// The corners of the nine slices, along the diagonal.
using Cuts = std::array<Vec2, 4>;
constexpr int kSlicesAcross = 3;

Cuts CutsOf(Rect whole, Vec4 border) {
    // `x` and `y` of the border are measured from the lower left corner, `z` and `w` from the
    // upper right.
    return {whole.min(), whole.min() + Vec2(border.x, border.y), whole.max() - Vec2(border.z, border.w), whole.max()};
}

/// The same part of `to` that `part` is of `from`.
Rect Remap(Rect part, Rect from, Rect to) {
    return Rect::Between(to.PointAt(from.ShareOf(part.min())), to.PointAt(from.ShareOf(part.max())));
}

/// The border shrinks evenly, so that round corners stay round.
Vec4 BorderThatFits(Vec4 border, Vec2 size) {
    const Vec2 needed{border.x + border.z, border.y + border.w};
    // Borders of 30 on both sides need 60; in a width of 40 everything is divided by 1.5, which
    // leaves 20 each. The 1 keeps a border that already fits from growing.
    return border / std::max({1.0f, needed.x / size.x, needed.y / size.y});
}

/// One slice of a sprite, drawn over the same slice of the target; nothing where either is empty.
std::optional<Patch> SlicePatch(const Sprite& sprite, int slice, const Cuts& sourceCuts, const Cuts& targetCuts) {
    // A border may take up the whole sprite, which leaves a mere line to be stretched.
    constexpr float kThinnestSlice = 0.01f;
    // Slices count from the lower left, row by row: slice 5 has `x` 2 and `y` 1, the right end of
    // the middle row.
    const auto sliceOf = [x = slice % kSlicesAcross, y = slice / kSlicesAcross](const Cuts& cuts) {
        return Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
    };
    const Rect target = sliceOf(targetCuts);
    if (target.empty()) return std::nullopt;
    Rect source = sliceOf(sourceCuts);
    source = Rect::Between(source.min(), glm::max(source.max(), source.min() + kThinnestSlice));
    // Only the trimmed part of the sprite has texture behind it, so the target shrinks by the same
    // share. If a source slice spans 0 to 10 and the trimmed part starts at 2, a target from 0 to
    // 20 is drawn from 4.
    const Rect stored = source.Intersection(sprite.trimmed);
    if (stored.empty()) return std::nullopt;
    return Patch{Remap(stored, source, target), Remap(stored, sprite.trimmed, sprite.uv)};
}

/// Adds what remains of a patch around a hole.
void AddAround(Rect hole, const Patch& patch, std::vector<Patch>& patches) {
    const Rect cut = hole.Intersection(patch.area);
    if (cut.empty()) return patches.push_back(patch);
    const Vec2 min = patch.area.min();
    const Vec2 max = patch.area.max();
    // Full-width strips below and above the cut, then what is left beside it. A hole from 4 to 6
    // both ways in a patch of 10 by 10 leaves two pieces of 10 by 4 and two of 4 by 2. A hole over
    // the whole patch leaves none.
    for (const Rect rest : {Rect::Between(min, {max.x, cut.y}), Rect::Between({min.x, cut.max().y}, max),
                            Rect::Between({min.x, cut.y}, {cut.x, cut.max().y}),
                            Rect::Between({cut.max().x, cut.y}, {max.x, cut.max().y})}) {
        if (!rest.empty()) patches.push_back({rest, Remap(rest, patch.area, patch.uv)});
    }
}

/// The part of a convex polygon that lies within half a turn clockwise of a direction from `center`.
Polygon KeepHalfTurn(const Polygon& polygon, Vec2 center, float degreesFromTop) {
    // Points to the kept side: at 0 degrees it is (1, 0), which keeps the right half, and at 90 it
    // is (0, -1), which keeps the lower half.
    const Vec2 inward{std::cos(glm::radians(degreesFromTop)), -std::sin(glm::radians(degreesFromTop))};
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - center, inward);
        const float toDepth = glm::dot(to - center, inward);
        if (fromDepth >= 0) kept.push_back(from);
        // The edge crosses the line here, so the crossing becomes a corner. Depths of 3 and -1 put
        // it 0.75 of the way along.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

std::vector<Patch> Image::patches() const {
    // An empty rectangle stops here, before its size is used as a divisor.
    if (rect().localRect().empty()) return {};
    std::vector<Patch> patches = sprite ? SpritePatches() : std::vector<Patch>{{rect().localRect(), {0, 0, 1, 1}}};
    if (hasHoles) CutHoles(patches);
    return patches;
}

Rect Image::pictureRect() const {
    const Rect whole = rect().localRect();
    if (!keepAspect || !sprite) return whole;
    const Vec2 room = whole.size() / sprite->bounds.size();
    // The smaller ratio wins: a sprite of 100 by 50 in a room of 200 by 200 has ratios 2 and 4,
    // and is shown at 200 by 100.
    const Vec2 half = sprite->bounds.size() * std::min(room.x, room.y) / 2.0f;
    return Rect::Between(whole.center() - half, whole.center() + half);
}

std::vector<Patch> Image::SpritePatches() const {
    const Rect picture = pictureRect();
    // With no border the outer slices have no extent, and the middle one carries the whole sprite.
    const Vec4 border = sliced && !keepAspect ? sprite->border : Vec4(0);
    const Cuts sourceCuts = CutsOf(sprite->bounds, border);
    const Cuts targetCuts = CutsOf(picture, BorderThatFits(border * borderScale, picture.size()));

    std::vector<Patch> patches;
    for (int slice = 0; slice < kSlicesAcross * kSlicesAcross; ++slice) {
        if (auto patch = SlicePatch(*sprite, slice, sourceCuts, targetCuts)) patches.push_back(*patch);
    }
    return patches;
}

void Image::CutHoles(std::vector<Patch>& patches) const {
    if (!entity().parent()) return;
    for (const Entity* sibling : entity().parent()->children()) {
        const Image* image = sibling->Get<Image>();
        if (!image || !image->isHole || !image->running()) continue;
        const auto corners = image->rect().worldCorners();
        const Rect hole = Rect::Between(entity().ToLocal(corners[0]), entity().ToLocal(corners[2]));
        // Each hole works on the pieces the previous ones left, so the list is emptied and filled
        // again for every hole.
        for (const Patch& patch : std::exchange(patches, {})) AddAround(hole, patch, patches);
    }
}

void Image::Draw(DrawList& list, Color shade) const {
    for (const Patch& patch : patches()) {
        if (fillAmount >= 1) {
            DrawQuad(list, patch.area, patch.uv, sprite ? sprite->texture.get() : nullptr, shade);
        } else {
            DrawFilled(list, patch, shade);
        }
    }
}

// The slice is drawn in wedges of a quarter turn at most, since those cut a patch into convex pieces.
void Image::DrawFilled(DrawList& list, const Patch& patch, Color shade) const {
    // A fan around corner 0. Four corners cut by two lines make six at most, hence four triangles;
    // fewer corners use just the front of the list.
    static constexpr std::array<std::uint16_t, 12> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    constexpr size_t kMostCorners = 6;
    constexpr float kWedge = 90;
    const Vec2 center = pictureRect().center();
    const float sweep = 360 * fillAmount;
    // The wedges are always walked clockwise, so a counterclockwise fill starts at its far end: a
    // quarter from the top runs from -90 to 0.
    const float start = fillClockwise ? fillStart : fillStart - sweep;
    const Polygon whole{patch.area.min(), patch.area.PointAt(Anchor::kTopLeft), patch.area.max(),
                        patch.area.PointAt(Anchor::kBottomRight)};

    // A fill of 0.3 sweeps 108 degrees, in wedges of 90 and 18. A fill of 0 makes none.
    for (int wedge = 0; wedge * kWedge < sweep; ++wedge) {
        const float from = start + wedge * kWedge;
        const float to = std::min(from + kWedge, start + sweep);
        std::vector<Vertex> corners;
        // The first cut keeps what lies clockwise of `from`, the second what lies before `to`.
        // From 0 to 90, the right half and the upper half leave the upper right quarter.
        for (const Vec2 point : KeepHalfTurn(KeepHalfTurn(whole, center, from), center, to - 180)) {
            corners.push_back({entity().ToWorld({point, 0}), patch.uv.PointAt(patch.area.ShareOf(point)), shade});
        }
        if (corners.size() < 3) continue;
        const size_t triangles = std::min(corners.size(), kMostCorners) - 2;
        list.AddTriangles(corners, std::span(kFan).first(3 * triangles), sprite ? sprite->texture.get() : nullptr,
                          material.get());
    }
}

Image& AddImage(Entity& parent, std::string name, const Placement& placement, std::string_view sprite, Color color) {
    Image& image = AddImage(parent, std::move(name), placement, color);
    image.sprite = Sprite::Load(sprite);
    return image;
}

Image& AddImage(Entity& parent, std::string name, const Placement& placement, Color color) {
    Image& image = AddRect(parent, std::move(name), placement).Add<Image>();
    image.color = color;
    return image;
}

}  // namespace marivole

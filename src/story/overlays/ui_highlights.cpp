/*
 * Builds a full-desktop quad with a rectangular hole and fades it by its alpha. A new hole
 * rebuilds the whole mesh at once. Enable changes only the tint and the camera's activity.
 */
#include "story/overlays/ui_highlights.h"

#include "host/animation/tween.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr Rect kFirstHole{200, 100, 50, 50};
constexpr Vec2 kCorners[] = {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomRight, Anchor::kBottomLeft};
constexpr int kSideCount = 4;

}  // namespace

void UIHighlights::OnStart() {
    // Vertices run from -1 to 1 across and from -1/aspect to 1/aspect upward, so this half-height
    // makes them fill the view: at aspect 2 it is 0.5.
    highlightsCamera->orthographicSize = 1 / Desktop::main()->aspect();
    setHighlightRect(kFirstHole);
    Enable(true);
}

void UIHighlights::setHighlightRect(Rect hole) {
    _highlightRect = hole;
    UpdateMesh();
}

void UIHighlights::Enable(bool enable) {
    Entity& dimmer = highlightsMesh->entity();
    // A fade-out left running would switch the camera off when it ended.
    Tween::Cancel(dimmer);
    if (enable) {
        highlightsCamera->entity().setActive(true);
        highlightsMesh->setTint(highlightsMesh->tint().WithAlpha(0));
    }
    Tween::Alpha(dimmer, enable ? 1 : 0, fadeDuration).With(Ease::OutBack).Then(this, [this, enable] {
        highlightsCamera->entity().setActive(enable);
    });
}

void UIHighlights::UpdateMesh() {
    const Desktop& desktop = *Desktop::main();
    Mesh& mesh = highlightsMesh->mesh = {};
    mesh.name = "QuadWithAHole";
    for (const Rect square : {Rect::Between(Vec2(0), desktop.size()), _highlightRect}) {
        for (const Vec2 corner : kCorners) {
            const Vec2 share = desktop.DesktopToViewport(square.PointAt(corner));
            mesh.uv.push_back(share);
            mesh.vertices.emplace_back(share.x * 2 - 1, (share.y * 2 - 1) / desktop.aspect(), 0);
        }
    }
    mesh.colors.assign(mesh.vertices.size(), maskColor);
    for (int side = 0; side < kSideCount; ++side) {
        // Vertices 0 to 3 are the outer corners, 4 to 7 the hole's; side 3 wraps round to corner
        // 0.
        const int next = (side + 1) % kSideCount;
        mesh.triangles.insert(mesh.triangles.end(),
                              {side, next, kSideCount + side, kSideCount + side, kSideCount + next, next});
    }
}

}  // namespace marivole

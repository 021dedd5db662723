#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/graphics/render_pass.h"

namespace marivole {

/// Tells where the screen's picture changed between two frames, by what they drew rather than by their pixels. Each
/// thing drawn on the screen leaves a print of all that decides its pixels, and the rectangle that it covers; one that
/// is new, gone, altered or drawn in another order than the others marks its old and its new rectangle.
class Damage {
public:
    /// What a batch's shader does that its vertices and values do not tell.
    struct Shading {
        /// Its pixels change with time alone.
        bool animated = false;
        /// It moves the vertices, which may then land anywhere in the batch's clip.
        bool displaced = false;
    };
    using ShadingOf = std::function<Shading(const RenderPass&, const RenderPass::Batch&)>;

    /// Changes are gathered into at most this many areas, since each draws the whole frame again.
    static constexpr size_t kMostAreas = 4;

    /// Each pass of a frame, in order. A pass into a render texture gives its target a new version when what it
    /// draws differs from the last time.
    void Note(const RenderPass& pass, const ShadingOf& shading);
    /// Where this frame's picture on the screen differs from the last one's, in a few areas, and starts the next.
    std::vector<PixelRect> Finish();

    /// Of the screen.
    static float ShareOf(const std::vector<PixelRect>& areas);

private:
    struct Piece {
        std::uint64_t print;
        PixelRect bounds;
    };

    void NoteTarget(const RenderPass& pass, const ShadingOf& shading) const;
    void NoteScreen(const RenderPass& pass, const ShadingOf& shading);
    void NotePieces(const RenderPass& pass, size_t batch, const Shading& shading, size_t& nextStart);
    std::uint64_t PrintOf(const RenderPass& pass, const RenderPass::Batch& batch, const Shading& shading) const;
    std::vector<PixelRect> Differences() const;

    std::vector<Piece> _last;
    std::vector<Piece> _now;
    std::uint64_t _frame = 0;
};

}  // namespace marivole

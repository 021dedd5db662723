#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/graphics/render_pass.h"

namespace marivole {

/// Tells where the picture of one target, the screen or a render texture, changed between two frames, by what they
/// drew rather than by their pixels. Each thing drawn leaves a print of all that decides its pixels, and the rectangle
/// that it covers; one that is new, gone, altered or drawn in another order than the others marks its old and its new
/// rectangle. A picture of a render texture that is followed area by area marks only where its changes show.
class Damage {
public:
    /// What a batch's shader does that its vertices and values do not tell.
    struct Shading {
        /// Its pixels change with time alone.
        bool animated = false;
        /// It moves the vertices, which may then land anywhere in the batch's clip.
        bool displaced = false;
        /// It reads its main texture only at each pixel's own texture coordinate.
        bool samplesWhereItDraws = false;
        /// It may leave some of the pixels that it covers untouched.
        bool discards = false;
    };

    /// Answers what passes alone do not tell.
    class Source {
    public:
        virtual Shading ShadingOf(const RenderPass& pass, const RenderPass::Batch& batch) = 0;
        /// Where a render texture changed this frame, in its pixels; null for a texture that is followed only by its
        /// version.
        virtual const std::vector<PixelRect>* ChangesOf(const Texture& texture) = 0;

    protected:
        ~Source() = default;
    };

    /// Changes are gathered by tiles this many pixels square, which hold many small changes far apart closely.
    static constexpr int kTile = 16;

    explicit Damage(const Texture* target = nullptr) : _target(target) {}

    /// Each pass of a frame into the target, in order.
    void Note(const RenderPass& pass, Source& source);
    /// Where this frame's picture differs from the last one's, in areas that do not overlap, and starts the next.
    std::vector<PixelRect> Finish();

    /// Of the target.
    float ShareOf(const std::vector<PixelRect>& areas) const;

    /// The pixels within `clip` that the pass's vertices from `first` to `last` may touch, as its camera sees them.
    static PixelRect BoundsOf(const RenderPass& pass, std::uint32_t first, std::uint32_t last, PixelRect clip);
    /// The same for the vertices of these indexes.
    static PixelRect BoundsOf(const RenderPass& pass, std::span<const std::uint32_t> corners, PixelRect clip);

private:
    template <class Vertices>
    static PixelRect BoundsOfVertices(const RenderPass& pass, const Vertices& vertices, PixelRect clip);

    struct Piece {
        std::uint64_t print;
        PixelRect bounds;
    };

    void NotePieces(const RenderPass& pass, size_t batch, Source& source, size_t& nextStart);
    std::uint64_t PrintOf(const RenderPass& pass, const RenderPass::Batch& batch, const Shading& shading,
                          bool byVersion) const;
    void NoteChangesShown(const RenderPass& pass, const Texture& texture, std::span<const std::uint32_t> indexes,
                          PixelRect bounds, const std::vector<PixelRect>& changes);
    std::vector<PixelRect> Differences() const;

    const Texture* _target;
    std::vector<Piece> _last;
    std::vector<Piece> _now;
    /// Where render textures that this frame's pieces show changed beneath them.
    std::vector<PixelRect> _shown;
    std::uint64_t _frame = 0;
};

}  // namespace marivole

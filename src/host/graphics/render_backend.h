#pragma once

#include <span>
#include <unordered_map>

#include "host/graphics/damage.h"
#include "host/graphics/pixels.h"
#include "host/graphics/render_pass.h"

namespace marivole {

/// Turns render passes into pixels. Until the platform installs one, a back end without pixels stands in, so that the
/// whole game runs with no display.
///
/// Between two frames little of a picture changes, so the passes of a frame into each target, the screen or a render
/// texture, are held until its picture is needed: by a pass that draws with the texture, or at the end of the frame.
/// They are then drawn only within the areas where they differ from the last frame's, over the picture that the
/// target keeps. Where much changed, or `MARIVOLE_FULL_REDRAW=1` is set, they are drawn whole.
class RenderBackend : Damage::Source {
public:
    /// Beyond this share of a target, drawing each batch under the scissor of every area costs more than the pixels
    /// it spares. A benchmark moves it to find where that is.
    static inline float wholeAbove = 0.5f;
    /// Whether a pass that later ones wholly cover with colour of their own is left out. A test turns it off to
    /// compare.
    static inline bool leavesOutHidden = true;

    static RenderBackend& current();
    /// Null returns to the one without pixels.
    static void Install(RenderBackend* backend);
    /// Whether every frame is to be drawn whole, for comparison.
    static bool redrawsWhole();

    /// Starts a picture: the screen turns black.
    void BeginFrame();
    void Submit(const RenderPass& pass);
    /// Draws what the frame has still held.
    void EndFrame();
    /// Since the picture began.
    int drawCalls() const { return _drawCalls; }
    /// The share of the screen that the last frame drew: 1 when whole, 0 when nothing had changed.
    float repaintedShare() const { return _repaintedShare; }
    /// The passes that the last frame left out, as later ones covered them.
    int hiddenPasses() const { return _hiddenPasses; }
    /// Draws the last frame again, whole, over its pictures, which is to change nothing. False when it cannot, since
    /// something that it drew with has changed or gone since.
    bool RedrawLastFrameWhole();

    /// What a render texture holds, with premultiplied alpha; for null, the screen, which is opaque.
    virtual Pixels ReadPixels(const Texture* target) = 0;
    /// Frees its copy of a texture that is going away.
    void Forget(const Texture& texture);

protected:
    ~RenderBackend() = default;

    /// Draws only within `areas` of the pass's target, which do not overlap.
    virtual void Draw(const RenderPass& pass, std::span<const PixelRect> areas) = 0;
    virtual void Release(const Texture& texture) = 0;
    /// Once a picture, for freeing what has long been unused.
    virtual void Tidy() = 0;
    /// Whether the screen still shows the last frame, so that parts of it can be drawn over.
    virtual bool HoldsPicture() const = 0;
    /// Said before a frame's picture of the screen is drawn: whether the next frame is likely to draw over parts of it.
    /// When not, a back end may draw it straight where it is shown, and hold no picture for the next.
    virtual void KeepScreen(bool keep) = 0;

private:
    /// What one target is given in a frame.
    struct Target {
        enum class State {
            Idle,
            Holding,
            /// Its picture is drawn, and whatever comes later this frame goes straight in.
            Drawn,
            /// As `Drawn`, but the passes held until then were drawn whole.
            Straight,
        };

        explicit Target(const Texture* texture) : texture(texture), damage(texture) {}

        const Texture* texture;
        Damage damage;
        std::vector<RenderPass> held;
        size_t heldCount = 0;
        State state = State::Idle;
        bool holdsPicture = false;
        bool finished = false;
        bool drawnOutside = false;
        /// Whether every pixel of its picture is opaque, as far as the passes into it tell.
        bool opaque = false;
        /// This frame, where the picture changed.
        std::vector<PixelRect> changed;
    };

    const std::vector<PixelRect>* ChangesOf(const Texture& texture) override;

    Target& TargetOf(const Texture* texture);
    void SubmitOutsideFrame(const RenderPass& pass);
    void Hold(Target& target, const RenderPass& pass);
    void Finish(Target& target);
    void DrawAgain(Target& target, const RenderPass& pass);
    void DrawStraight(Target& target);
    void DrawHeld(const Target& target, std::span<const PixelRect> areas);
    std::vector<bool> HiddenOf(const Target& target);
    PixelRect CoverOf(const RenderPass& pass, size_t batch);
    bool PaintsOpaque(const RenderPass& pass, size_t batch) const;
    bool IsOpaque(const Texture& texture) const;
    bool Samples(const Target& target, const Texture& texture) const;
    template <class Each>
    void ForEachTarget(Each each);

    int _drawCalls = 0;
    float _repaintedShare = 1;
    int _hiddenPasses = 0;
    Target _screen{nullptr};
    std::unordered_map<const Texture*, Target> _textures;
    /// The targets in the order that the frame drew them.
    std::vector<Target*> _drawn;
    bool _inFrame = false;
    /// Whether `_drawn` still gives the last frame, drawn whole.
    bool _kept = false;
};

}  // namespace marivole

#pragma once

#include "host/graphics/damage.h"
#include "host/graphics/pixels.h"
#include "host/graphics/render_pass.h"

namespace marivole {

/// Turns render passes into pixels. Until the platform installs one, a back end without pixels stands in, so that the
/// whole game runs with no display.
///
/// Between two frames little of the screen changes, so a frame's passes for the screen are held until it ends, and
/// then drawn only within the areas where they differ from the last frame's, over the picture that the back end
/// keeps. Where much changed, or `MARIVOLE_FULL_REDRAW=1` is set, the frame is drawn whole.
class RenderBackend {
public:
    /// Beyond this share of the screen, repeating each draw for a few areas costs more than the pixels it spares.
    static constexpr float kWholeAbove = 0.5f;

    static RenderBackend& current();
    /// Null returns to the one without pixels.
    static void Install(RenderBackend* backend);
    /// Whether every frame is to be drawn whole, for comparison.
    static bool redrawsWhole();

    /// Starts a picture: the screen turns black.
    void BeginFrame();
    void Submit(const RenderPass& pass);
    /// Draws what the frame gave for the screen.
    void EndFrame();
    /// Since the picture began.
    int drawCalls() const { return _drawCalls; }
    /// The share of the screen that the last frame drew: 1 when whole, 0 when nothing had changed.
    float repaintedShare() const { return _repaintedShare; }
    /// Draws the last frame again, whole, over its picture, which is to change nothing. False when it cannot, since
    /// something that it drew with has gone since.
    bool RedrawLastFrameWhole();

    /// What a render texture holds, with premultiplied alpha; for null, the screen, which is opaque.
    virtual Pixels ReadPixels(const Texture* target) = 0;
    /// Frees its copy of a texture that is going away.
    void Forget(const Texture& texture);

protected:
    ~RenderBackend() = default;

    /// Draws only within `area` of the pass's target.
    virtual void Draw(const RenderPass& pass, PixelRect area) = 0;
    virtual void Release(const Texture& texture) = 0;
    /// Once a picture, for freeing what has long been unused.
    virtual void Tidy() = 0;
    /// Whether the screen still shows the last frame, so that parts of it can be drawn over.
    virtual bool HoldsPicture() const = 0;
    virtual Damage::Shading ShadingOf(const RenderPass& pass, const RenderPass::Batch& batch) = 0;

private:
    void DrawIntoTexture(const RenderPass& pass);
    bool Uses(const Texture& texture) const;
    void DrawHeld(PixelRect area);
    void DrawHeldWhole();

    int _drawCalls = 0;
    float _repaintedShare = 1;
    Damage _damage;
    /// This frame's passes for the screen, or the last one's once it has ended.
    std::vector<RenderPass> _held;
    size_t _heldCount = 0;
    bool _inFrame = false;
    bool _holding = false;
    bool _heldKept = false;
    /// Drawn whole, since something it used changed before it ended, or the screen was drawn outside a frame.
    bool _drawnWhole = false;
    bool _pictureTouched = true;
};

}  // namespace marivole

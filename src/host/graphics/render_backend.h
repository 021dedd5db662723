#pragma once

#include "host/graphics/pixels.h"
#include "host/graphics/render_pass.h"

namespace marivole {

/// Turns render passes into pixels. Until the platform installs one, a back end without pixels stands in, so that the
/// whole game runs with no display.
class RenderBackend {
public:
    static RenderBackend& current();
    /// Null returns to the one without pixels.
    static void Install(RenderBackend* backend);

    /// Starts a picture: the screen turns black.
    void BeginFrame();
    void Submit(const RenderPass& pass);
    /// Since the picture began.
    int drawCalls() const { return _drawCalls; }

    /// What a render texture holds, with premultiplied alpha; for null, the screen, which is opaque.
    virtual Pixels ReadPixels(const Texture* target) = 0;
    /// Frees its copy of a texture that is going away.
    virtual void Forget(const Texture& texture) = 0;

protected:
    ~RenderBackend() = default;

    virtual void Draw(const RenderPass& pass) = 0;
    /// Once a picture, for freeing what has long been unused.
    virtual void Tidy() = 0;

private:
    int _drawCalls = 0;
};

}  // namespace marivole

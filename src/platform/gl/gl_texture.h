#pragma once

#include <GLES3/gl3.h>

#include "host/graphics/texture.h"

namespace marivole {

/// The driver's copy of a `Texture`, which must outlive it.
class GlTexture {
public:
    explicit GlTexture(const Texture& source);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Binds it to the active texture unit and catches up with what changed in the source.
    void Bind();
    /// A framebuffer that draws into it.
    GLuint framebuffer();

    /// Counts a picture; true once it is a resource that nothing has drawn for a long time.
    bool GrowIdle();

private:
    void ApplySampling();

    const Texture& _source;
    GLuint _name = 0;
    GLuint _framebuffer = 0;
    TextureFilter _filter{};
    TextureWrap _wrap{};
    int _idlePictures = 0;
};

}  // namespace marivole

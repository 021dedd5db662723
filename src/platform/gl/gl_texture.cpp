/*
 * Keeps a texture in the driver in step with its source. The constructor uploads the whole
 * picture; after that Bind sends just the rows changed since, and renews the sampling when the
 * source's settings differ. Bind also clears the idle count that GrowIdle raises.
 */
#include "platform/gl/gl_texture.h"

#include "host/core/time.h"

namespace marivole {
namespace {

constexpr int kIdlePicturesKept = 30 * Time::kFramesPerSecond;

/// Smaller copies would blend the neighbours in an atlas into each other.
void AddHalfSizeCopy() {
    // The limit comes first so that mipmaps stop at level 1: a width of 256 gets a copy of 128 and
    // none of 64.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace

GlTexture::GlTexture(const Texture& source) : _source(source) {
    const Pixels pixels = source.LoadPixels();
    // The upload above already holds these changes; taking them here keeps the first Bind from
    // sending them again.
    source.TakeChangedRows();
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    ApplySampling();
}

GlTexture::~GlTexture() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_name);
}

void GlTexture::Bind() {
    _idlePictures = 0;
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_filter != _source.filter || _wrap != _source.wrap) ApplySampling();
    // The end row is exclusive: 3 and 5 send two rows, and equal values send nothing.
    if (const auto [begin, end] = _source.TakeChangedRows(); begin < end) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, _source.width(), end - begin, GL_RGBA, GL_UNSIGNED_BYTE,
                        _source.givenPixels().At(0, begin));
    }
}

GLuint GlTexture::framebuffer() {
    // Only the call that makes the framebuffer binds it, so a caller must not count on it being
    // bound.
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    }
    return _framebuffer;
}

bool GlTexture::GrowIdle() {
    // For anything but a resource the count does not even rise.
    return _source.isResource() && ++_idlePictures > kIdlePicturesKept;
}

void GlTexture::ApplySampling() {
    _filter = _source.filter;
    _wrap = _source.wrap;
    const GLint filter = _filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // This must come last, as it replaces the minifying filter set above.
    if (_filter == TextureFilter::Mipmapped) AddHalfSizeCopy();
}

}  // namespace marivole

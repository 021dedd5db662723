#include "platform/offscreen_graphics.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/gl/gl_backend.h"

namespace marivole {

OffscreenGraphics::OffscreenGraphics()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr))
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        throw std::runtime_error("OpenGL ES 3.0 is not available without a display");
    _backend = std::make_unique<GlBackend>();
}

// The display stays initialised: it belongs to the whole process, and the next context finds the driver loaded.
OffscreenGraphics::~OffscreenGraphics() {
    _backend.reset();
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

}  // namespace marivole

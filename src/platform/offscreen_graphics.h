#pragma once

#include <memory>

namespace marivole {

class GlBackend;

/// Real drawing with neither a window nor a display, for as long as it lives. Throws when the system cannot offer it.
class OffscreenGraphics {
public:
    OffscreenGraphics();
    ~OffscreenGraphics();
    OffscreenGraphics(const OffscreenGraphics&) = delete;
    OffscreenGraphics& operator=(const OffscreenGraphics&) = delete;

private:
    void* _display = nullptr;
    void* _context = nullptr;
    std::unique_ptr<GlBackend> _backend;
};

}  // namespace marivole

#pragma once

namespace marivole {

/// Makes an OpenGL ES 3.0 context current that needs neither a window nor a display. Throws when there is none to have.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

}  // namespace marivole

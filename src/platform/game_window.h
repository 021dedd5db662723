#pragma once

#include <memory>
#include <optional>

#include "platform/letterbox.h"

struct SDL_Window;

namespace marivole {

class GlBackend;

/// The desktop window that stands in for a phone's screen. While it lives, the host draws into it.
class GameWindow {
public:
    /// Without a size it takes one that suits the display. Throws when there is no display or no OpenGL ES 3.0.
    GameWindow(std::optional<glm::ivec2> size, bool fullscreen);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// The screen's pixels, which do not change with the window's.
    glm::ivec2 screenSize() const { return _screenSize; }
    float dotsPerInch() const { return _dotsPerInch; }

    /// As the window stood when the last picture began.
    Letterbox letterbox() const;
    /// In the units of mouse positions, which on a dense display are larger than pixels.
    Vec2 sizeInPoints() const { return _sizeInPoints; }

    /// Takes the window's size as it is now.
    void BeginPicture();
    void ShowPicture();

private:
    void FollowWindowSize();

    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GlBackend> _backend;
    glm::ivec2 _screenSize{0};
    Vec2 _sizeInPoints{1};
    Vec2 _sizeInPixels{1};
    float _dotsPerInch = 0;
};

}  // namespace marivole

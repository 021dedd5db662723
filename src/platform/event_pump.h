#pragma once

#include <chrono>

#include "platform/game_window.h"

union SDL_Event;

namespace marivole {

/// Hands what happens at the window to the host: keys, mouse, fingers, tilt, minimising and closing.
class EventPump {
public:
    explicit EventPump(const GameWindow& window);

    /// Takes all that is waiting, after waiting this long for something at most.
    void Pump(std::chrono::milliseconds patience = {});

    /// The window was closed, or the process was asked to end.
    bool closed() const { return _closed; }

private:
    void Handle(const SDL_Event& event);
    Vec2 MouseToScreen(int x, int y) const;

    const GameWindow& _window;
    bool _closed = false;
};

}  // namespace marivole

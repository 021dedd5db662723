#pragma once

#include <variant>
#include <vector>

#include "host/core/math.h"

namespace marivole {

/// Escape is a phone's back key; `Other` is any key that the game has no name for.
enum class Key { Up, Down, Left, Right, Return, Space, Escape, Other };

/// A finger on the screen. Positions are screen pixels from the lower left.
struct Touch {
    int id = 0;
    Vec2 position{0};
    float pressure = 1;
    float maxPressure = 1;
};

enum class PointerPhase { Down, Move, Up };

struct KeyInput {
    Key key;
    bool down;
};

struct MouseInput {
    PointerPhase phase;
    Vec2 position;
};

struct TouchInput {
    PointerPhase phase;
    Touch touch;
};

using InputMessage = std::variant<KeyInput, MouseInput, TouchInput>;

/// Keys, mouse and fingers as they stand in this frame.
struct Input {
    // Facts of the device, which the platform sets.
    static inline bool pressureSupported = false;
    static inline bool stylusSupported = false;
    /// In units of gravity; zero without a sensor.
    static inline Vec3 acceleration{0};

    /// When off, a second finger is ignored.
    static inline bool multiTouch = true;

    static bool KeyWentDown(Key key);
    static bool KeyHeld(Key key);
    /// A key, the mouse button or a finger went down in this frame.
    static bool anyWentDown();

    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    static bool mouseHeld();

    // The pointer is the first finger when there is one, else the mouse.
    static Vec2 pointerPosition();
    static bool pointerHeld() { return mouseHeld() || touchCount() > 0; }
    static bool pointerWentDown();
    static bool pointerWentUp();

    /// Queues what the platform or a test reports. The game polls, so messages are spread over frames where needed:
    /// even the quickest flick is seen going down, then at its last position, then up.
    static void Post(const InputMessage& message);

    /// Takes the messages of a new frame from the queue.
    static void BeginFrame();
};

}  // namespace marivole

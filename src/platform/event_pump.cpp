/*
 * Drains SDL's event queue and turns the events it knows into host input, a pause or the closed
 * flag. Pump may first wait for something to happen, then passes what is queued to Handle. Mouse
 * and finger positions both become fractions of the window and go through its letterbox, so they
 * reach the host in the same coordinates.
 */
#include "platform/event_pump.h"

#include <SDL.h>

#include "host/engine.h"
#include "host/input/input.h"

namespace marivole {
namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        default: return Key::Other;
    }
}

void PostKey(const SDL_KeyboardEvent& event) {
    // A held key repeats its press, and those repeats are dropped, so the host sees one press and
    // one release.
    if (!event.repeat) Input::Post(KeyInput{KeyOf(event.keysym.sym), event.state == SDL_PRESSED});
}

void PostFinger(PointerPhase phase, const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
    // A touchpad moves the mouse instead.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window already, so they need no division as
    // the mouse's do.
    const Vec2 position = letterbox.ToScreen({event.x, event.y});
    Input::Post(TouchInput{phase, {static_cast<int>(event.fingerId), position, event.pressure}});
}

void FollowWindowState(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) Engine::SetPaused(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) Engine::SetPaused(false);
}

/// SDL closes it on quitting.
void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // The first accelerometer that opens is enough. Its handle is not kept, because the
        // readings arrive as events.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

/// The sensor measures the force that holds the device up; the game wants the way things fall.
Vec3 Gravity(const SDL_SensorEvent& event) {
    // A reading of (0, 0, 9.80665) becomes (0, 0, -1): the length is in units of standard gravity.
    return -Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY;
}

}  // namespace

// The window is kept by reference and must outlive the pump.
EventPump::EventPump(const GameWindow& window) : _window(window) {
    OpenAccelerometer();
}

void EventPump::Pump(std::chrono::milliseconds patience) {
    // With a null event SDL waits but removes nothing, so the loop below still finds the event
    // that ended the wait.
    if (patience.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_WINDOWEVENT: FollowWindowState(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: Engine::SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Engine::SetPaused(false); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKey(event.key); break;
        case SDL_MOUSEMOTION:
            Input::Post(MouseInput{PointerPhase::Move, MouseToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Post(MouseInput{event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                                   MouseToScreen(event.button.x, event.button.y)});
            break;
        case SDL_FINGERDOWN: PostFinger(PointerPhase::Down, event.tfinger, _window.letterbox()); break;
        case SDL_FINGERMOTION: PostFinger(PointerPhase::Move, event.tfinger, _window.letterbox()); break;
        case SDL_FINGERUP: PostFinger(PointerPhase::Up, event.tfinger, _window.letterbox()); break;
        // Not queued like the other input: a later reading simply replaces the earlier one.
        case SDL_SENSORUPDATE: Input::acceleration = Gravity(event.sensor); break;
        default: break;
    }
}

Vec2 EventPump::MouseToScreen(int x, int y) const {
    // The half aims at the middle of the point: in a window 100 points wide, x = 0 gives 0.005 and
    // x = 99 gives 0.995, so neither end falls on the edge.
    return _window.letterbox().ToScreen((Vec2(x, y) + 0.5f) / _window.sizeInPoints());
}

}  // namespace marivole

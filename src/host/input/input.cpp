/*
 * Turns a queue of reported input into a steady state for each frame. `Post` only queues;
 * `BeginFrame` clears the last frame's changes and then applies messages until one has to wait.
 * Each `Take` updates what is held, and for mouse and touch `NotePointer` merges both into one
 * pointer. The queries read the shared `state`, so their answers change only when a frame begins
 * or the run is reset.
 */
#include "host/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "host/core/run_state.h"
#include "host/input/screen.h"

namespace marivole {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Other) + 1>;

/// What happened in this frame.
struct Changes {
    Keys pressed;
    bool pointerDown = false;
    bool pointerDragged = false;
    bool pointerUp = false;
};

struct State {
    std::deque<InputMessage> queue;
    Keys held;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    bool mouseHeld = false;
    Changes changes;
} state;

const RunState::Resetter kReset([] {
    state = {};
    Input::pressureSupported = Input::stylusSupported = false;
    Input::acceleration = Vec3(0);
    Input::multiTouch = true;
    Screen::width = Screen::kDefaultWidth;
    Screen::height = Screen::kDefaultHeight;
    Screen::dpi = 0;
});

bool FitsThisFrame(PointerPhase phase) {
    const Changes& changes = state.changes;
    // After a press or release, no further pointer message fits in the frame, and a release also
    // waits if the pointer was dragged. Down, move, move, up thus takes three frames: the press,
    // both moves, the release.
    return !changes.pointerDown && !changes.pointerUp && !(phase == PointerPhase::Up && changes.pointerDragged);
}

void NotePointer(PointerPhase phase, Vec2 position) {
    state.pointer = position;
    state.changes.pointerDown = phase == PointerPhase::Down;
    state.changes.pointerUp = phase == PointerPhase::Up;
    // Gathered with |= so that a later move keeps the mark. A move with nothing held is mere
    // hovering and does not delay a release.
    state.changes.pointerDragged |= phase == PointerPhase::Move && Input::pointerHeld();
}

// Each Take applies one message, or returns false when it must wait for the next frame.

// One press a frame keeps quickly typed moves in their order.
bool Take(const KeyInput& input) {
    // Only presses wait; a release may share the frame with its press, which is why `KeyHeld` also
    // looks at `pressed`.
    if (input.down && state.changes.pressed.any()) return false;
    const auto key = static_cast<size_t>(input.key);
    state.held[key] = input.down;
    if (input.down) state.changes.pressed.set(key);
    return true;
}

bool Take(const MouseInput& input) {
    if (!FitsThisFrame(input.phase)) return false;
    // A release without a press is dropped. Returning true takes it off the queue, where false
    // would hold up all that follows.
    if (input.phase == PointerPhase::Up && !state.mouseHeld) return true;
    if (input.phase != PointerPhase::Move) state.mouseHeld = input.phase == PointerPhase::Down;
    // While a finger is down the mouse button is still tracked, but the pointer belongs to the
    // finger.
    if (state.touches.empty()) NotePointer(input.phase, input.position);
    return true;
}

bool Take(const TouchInput& input) {
    if (!FitsThisFrame(input.phase)) return false;
    std::vector<Touch>& touches = state.touches;
    auto touch = std::ranges::find(touches, input.touch.id, &Touch::id);
    if (touch == touches.end()) {
        // A finger becomes known only by going down. Moves and releases of an unknown one are
        // dropped, as is a second finger while `multiTouch` is off.
        if (input.phase != PointerPhase::Down || !(touches.empty() || Input::multiTouch)) return true;
        touch = touches.emplace(touches.end());
    }
    *touch = input.touch;
    // This must come before the erasure, which ends the iterator. Once the first finger is gone
    // the next in the list takes its place, and the pointer jumps to it with its next message.
    if (touch == touches.begin()) NotePointer(input.phase, touch->position);
    if (input.phase == PointerPhase::Up) touches.erase(touch);
    return true;
}

}  // namespace

bool Input::KeyWentDown(Key key) {
    return state.changes.pressed[static_cast<size_t>(key)];
}

bool Input::KeyHeld(Key key) {
    return state.held[static_cast<size_t>(key)] || KeyWentDown(key);
}

bool Input::anyWentDown() {
    return state.changes.pressed.any() || state.changes.pointerDown;
}

const std::vector<Touch>& Input::touches() {
    return state.touches;
}

bool Input::mouseHeld() {
    return state.mouseHeld;
}

Vec2 Input::pointerPosition() {
    return state.pointer;
}

bool Input::pointerWentDown() {
    return state.changes.pointerDown;
}

bool Input::pointerWentUp() {
    return state.changes.pointerUp;
}

void Input::Post(const InputMessage& message) {
    state.queue.push_back(message);
}

void Input::BeginFrame() {
    // Cleared first, since the last frame's press would otherwise keep messages waiting for good.
    state.changes = {};
    // Stops at the first message that must wait, even if later ones would fit, so that keys, mouse
    // and fingers keep their common order.
    while (!state.queue.empty() && std::visit([](const auto& input) { return Take(input); }, state.queue.front())) {
        state.queue.pop_front();
    }
}

}  // namespace marivole

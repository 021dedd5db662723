/*
 * Finds the graphic under the pointer and tells the listeners of the nearest entity that has a
 * running one. The state kept between frames remembers who is hovered and who was pressed, so that
 * exit, release and click reach the right entity. `Dispatch` updates the hover before it handles a
 * press or release.
 */
#include "host/canvas/pointer.h"

#include "host/canvas/canvas.h"
#include "host/core/run_state.h"
#include "host/input/input.h"

namespace marivole {
namespace {

struct State {
    Vec2 position{0};
    Ref<Entity> hovered;
    Ref<Entity> pressed;
    Ref<Entity> receiver;
    bool mayClick = false;
    bool byFinger = false;
} state;

const RunState::Resetter kReset([] { state = {}; });

bool IsRunning(const PointerListener* listener) {
    // The listener must also be a component; the cast crosses over to that side of the object.
    return dynamic_cast<const Component*>(listener)->running();
}

Entity* ReceiverFor(Entity* hit) {
    while (hit && std::ranges::none_of(hit->GetAll<PointerListener>(), IsRunning)) hit = hit->parent();
    return hit;
}

void Tell(const Entity* receiver, void (PointerListener::*event)(Vec2)) {
    if (!receiver) return;
    for (PointerListener* listener : receiver->GetAll<PointerListener>()) {
        if (IsRunning(listener)) (listener->*event)(state.position);
    }
}

void Hover(Entity* receiver) {
    if (receiver == state.hovered) return;
    Tell(state.hovered, &PointerListener::OnPointerExit);
    state.hovered = receiver;
    Tell(receiver, &PointerListener::OnPointerEnter);
}

void Press(Entity* hit) {
    state.pressed = hit;
    // Fixed for the whole press, so the release goes here even if the pointer has moved elsewhere.
    state.receiver = ReceiverFor(hit);
    state.mayClick = true;
    state.byFinger = Input::touchCount() > 0;
    Tell(state.receiver, &PointerListener::OnPointerDown);
}

void Release() {
    // Cleared before anyone is told, so `pressed()` is already null inside the handlers.
    const Entity* receiver = std::exchange(state.receiver, nullptr);
    state.pressed = nullptr;
    Tell(receiver, &PointerListener::OnPointerUp);
    if (state.mayClick && receiver == state.hovered) Tell(receiver, &PointerListener::OnPointerClick);
    // A lifted finger points at nothing, unlike a mouse.
    if (state.byFinger) Hover(nullptr);
}

}  // namespace

Entity* Pointer::HitAt(Vec2 position) {
    std::vector<ShownGraphic> graphics = Canvas::AllShown();
    // From front to back, so the first graphic that catches the point ends the search, even when
    // it is not interactable.
    std::ranges::reverse(graphics);
    for (const auto& [graphic, surroundings] : graphics) {
        if (!surroundings.blocksPointer || (surroundings.clip && !surroundings.clip->Contains(position))) continue;
        if (graphic->Catches(position)) return surroundings.interactable ? &graphic->entity() : nullptr;
    }
    return nullptr;
}

Entity* Pointer::pressed() {
    return state.pressed;
}

void Pointer::CancelClick() {
    state.mayClick = false;
}

void Pointer::Dispatch() {
    if (Input::pointerPosition() == state.position && !Input::pointerWentDown() && !Input::pointerWentUp()) return;
    state.position = Input::pointerPosition();
    Entity* hit = HitAt(state.position);
    Hover(ReceiverFor(hit));
    // Press comes before release, so both in one frame still make a click.
    if (Input::pointerWentDown()) Press(hit);
    if (Input::pointerWentUp()) Release();
}

}  // namespace marivole

#pragma once

#include "host/scene/entity.h"

namespace marivole {

/// Implemented by a component that wants the pointer's events. They go to the listeners of one entity: the nearest
/// that has a running one, on or above the topmost graphic under the pointer. Positions are screen pixels.
class PointerListener {
public:
    virtual void OnPointerDown(Vec2 /*position*/) {}
    /// To those that were told of the press, wherever it ends.
    virtual void OnPointerUp(Vec2 /*position*/) {}
    /// After `OnPointerUp`, when the press ended where it began and scrolled nothing.
    virtual void OnPointerClick(Vec2 /*position*/) {}
    virtual void OnPointerEnter(Vec2 /*position*/) {}
    virtual void OnPointerExit(Vec2 /*position*/) {}

protected:
    ~PointerListener() = default;
};

/// Turns the mouse, or the first finger, into the events of `PointerListener`.
struct Pointer {
    /// The entity of the topmost graphic that catches the pointer there; null too when that one is not interactable.
    static Entity* HitAt(Vec2 position);

    /// What the present press hit.
    static Entity* pressed();
    /// The present press will not end in a click.
    static void CancelClick();

    /// Sends the events of this frame; `Engine` calls it.
    static void Dispatch();
};

}  // namespace marivole

/*
 * Lets an element of a canvas change how everything on and below its entity is shown and touched.
 * Each `Affect` folds its own effect into the `Surroundings` it is handed, so nested elements add
 * up, and the fades drive the same alpha through a tween.
 */
#include "host/canvas/canvas_element.h"

#include "host/animation/tween.h"

namespace marivole {

UiRect& CanvasElement::rect() const {
    if (!_rect) _rect = &UiRect::Of(entity());
    return *_rect;
}

Tween& UiGroup::FadeTo(float alpha, float seconds) {
    // A group may be removed before its entity, and with it the tween, is gone.
    const Ref<UiGroup> group = this;
    const auto read = [group] { return group ? group->alpha() : 0; };
    const auto write = [group](float value) {
        if (group) group->setAlpha(value);
    };
    return Tween::Animate(entity(), Tween::Property::GroupAlpha, read, write, alpha, seconds);
}

Tween& UiGroup::Reveal(float seconds) {
    entity().setActive(true);
    setAlpha(0);
    return FadeTo(1, seconds);
}

void UiGroup::Conceal(float seconds) {
    FadeTo(0, seconds).Then(this, [this] { entity().setActive(false); });
}

void UiGroup::Affect(Surroundings& surroundings) const {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    surroundings.alpha *= _alpha;
    surroundings.blocksPointer &= blocksPointer;
    surroundings.interactable &= interactable;
}

void ClipArea::Affect(Surroundings& surroundings) const {
    const Rect own = rect().worldRect();
    // The first clip is taken as it is; a later one can only narrow it.
    surroundings.clip = surroundings.clip ? surroundings.clip->Intersection(own) : own;
}

}  // namespace marivole

/*
 * Small components that adapt an entity to its surroundings: its scale to a rectangle, its
 * material to the opacity of a group, and its parent to a given one.
 */
#include "ui/helpers/element_helpers.h"

#include "host/canvas/image.h"
#include "ui/windows/window.h"

namespace marivole {
namespace {

constexpr float kNextToNothing = 0.0001f;
constexpr float kAsGoodAsOpaque = 0.99f;

}  // namespace

void RectTransformSizeToScaling::OnUpdate() {
    if (!transformToChange && !entity().children().empty()) transformToChange = entity().children().front();
    if (!transformToChange) return;
    const float side = std::min(std::max(rect().width(), rect().height()), maxSize);
    // With the defaults, a side of 120 gives 1.2, 300 is capped to 2, and 40 gives a millionth
    // rather than zero.
    transformToChange->setLocalScale((side < goZeroBelowValue ? kNextToNothing : side) / referenceSize);
}

void MaterialByTransparency::OnCreate() {
    canvasGroup = entity().FindAbove<UiGroup>();
    graphic = entity().Get<Image>();
    if (!graphic) graphic = entity().Get<RawImage>();
}

void MaterialByTransparency::OnUpdate() {
    if (!canvasGroup || !graphic) return;
    graphic->material = canvasGroup->alpha() < kAsGoodAsOpaque ? transparentMaterial : opaqueMaterial;
}

void ChangeParent::OnStart() {
    // Must come before the move, while the window is still above the entity.
    if (WindowA* window = entity().FindAbove<WindowA>()) {
        window->OnWindowClosed.Subscribe(this, &ChangeParent::OnPreviousParentDestroyed);
    }
    // Read before the move, which may change it.
    const Vec3 scale = entity().localScale();
    entity().SetParent(newParent);
    if (keepScaling) entity().setLocalScale(scale);
}

}  // namespace marivole

/*
 * Keeps one shared dimmer whose extra holes are copies of its mask image. Show finds or makes the
 * dimmer, drops the extra holes, moves the main one and then fades, at once or after a delay.
 * Extra holes therefore have to be added after Show, and the next Show or Hide removes them. The
 * holes fade together through the group on the mask's parent.
 */
#include "story/overlays/ui_highlights2.h"

#include <utility>

#include "host/animation/tween.h"
#include "host/scene/templates.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kFadeSeconds = 0.9f;
constexpr float kFirstHoleSide = 160;
constexpr float kHoleDepth = -20;

void PlaceHole(UiRect& hole, Rect r) {
    hole.setSizeDelta(r.size());
    hole.setAnchoredPosition3({r.min(), kHoleDepth});
}

UIHighlights2& DimmerIn(Entity& overlays) {
    if (auto* dimmer = overlays.FindBelow<UIHighlights2>(Search::Everything)) return *dimmer;
    return Instantiate(*Templates::Find<UIHighlights2>("UI/UIHighlights2"), &overlays);
}

}  // namespace

UIHighlights2* UIHighlights2::Show(Rect r, bool show, float delay) {
    const Desktop* desktop = Desktop::main();
    if (!desktop || desktop->destroyed() || !desktop->overlays) return nullptr;
    UIHighlights2& dimmer = DimmerIn(desktop->overlays->entity());
    for (Entity* hole : std::exchange(dimmer.additionalMasks, {})) hole->DetachAndDestroy();
    dimmer.entity().MakeFirstSibling();
    dimmer.setHighlightRect(r);
    // Only a tutorial that can be tapped away may block: on the board it takes a swipe to lift the dimmer.
    dimmer.setBlocksInput(false);
    // A delayed fade still waiting would otherwise undo this call: after Hide(2), a Show one
    // second later would be lifted again.
    dimmer.StopRoutines();
    // Only the fade waits; the holes and the input setting have already changed.
    delay == 0 ? dimmer.Enable(show) : dimmer.EnableDelayed(show, delay);
    return &dimmer;
}

void UIHighlights2::OnCreate() {
    // Enable and setBlocksInput use this group, so it is found first.
    allImagesCanvasRoot = mask->entity().parent()->Get<UiGroup>();
    allImagesCanvasRoot->setAlpha(0);
    const Vec2 centre = Desktop::main()->size() / 2.0f;
    // Growing a point by 80 on each side gives the first hole its side of 160.
    setHighlightRect(Rect::Between(centre, centre).Grown(kFirstHoleSide / 2));
    Enable(true);
}

void UIHighlights2::AddHighlight(Rect r) {
    Entity& hole = Entity::Instantiate(mask->entity(), mask->entity().parent());
    hole.name = "new mask";
    hole.MakeFirstSibling();
    PlaceHole(UiRect::Of(hole), r);
    additionalMasks.emplace_back(&hole);
}

void UIHighlights2::setHighlightRect(Rect r) {
    _rect = r;
    Refresh();
}

void UIHighlights2::Refresh() {
    PlaceHole(mask->rect(), _rect);
}

void UIHighlights2::Enable(bool enable) {
    background->color = mask->color = maskColor;
    Entity& images = allImagesCanvasRoot->entity();
    Tween::Cancel(images);
    // A fade-in needs the images active from its start; a fade-out keeps them so until it ends.
    if (enable) images.setActive(true);
    allImagesCanvasRoot->FadeTo(enable ? 1 : 0, kFadeSeconds).With(Ease::OutBack).Then(&images, [&images, enable] {
        images.setActive(enable);
    });
}

void UIHighlights2::EnableDelayed(bool enable, float delay) {
    RunAfter(delay, [this, enable] { Enable(enable); });
}

void UIHighlights2::setBlocksInput(bool blocks) {
    allImagesCanvasRoot->blocksPointer = allImagesCanvasRoot->interactable = blocks;
}

}  // namespace marivole

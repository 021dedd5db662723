#include "story/narration/text_bubble.h"

#include <algorithm>
#include <utility>

#include "host/animation/tween.h"
#include "host/canvas/image.h"
#include "host/core/time.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kHiddenScale = 0.001f;
constexpr float kPopInScale = 0.1f;
constexpr float kPopOutScale = 0.01f;
/// How far the words reach past the point, so that the arrow stands under them.
constexpr float kOverlap = 20;
/// Between the words and the desktop's edges; it includes the background's rim.
constexpr Vec2 kEdgeRoom{30, 22};

/// The narrowest box, up to `width`, that needs no more lines; so that no word is left alone on the last.
Vec2 SnugSize(const Text& words, float width) {
    constexpr float kStep = 8;
    constexpr float kNarrowest = 2 * kOverlap;
    Vec2 box{width, MeasureText(words.text, words.style, width).y};
    const int lineCount = LayOutText(words.text, words.style, box).lineCount;
    while (lineCount > 1 && box.x - kStep >= kNarrowest) {
        const TextLayout narrower = LayOutText(words.text, words.style, box - Vec2(kStep, 0));
        if (narrower.overflows || narrower.lineCount > lineCount) break;
        box.x -= kStep;
    }
    return box;
}

}  // namespace

void TextBubble::SetAnchor(float anchorX) {
    const bool toTheLeft = anchorX > 0.5f;
    const Vec2 upper{toTheLeft ? 0 : 1, textRectangle->anchorMax().y};
    const float shift = toTheLeft ? kOverlap : -kOverlap;
    textRectangle->SetAnchors(upper - Vec2(1), upper);
    textRectangle->SetOffsets({shift, textRectangle->offsetMin().y}, {shift, textRectangle->offsetMax().y});
}

// The tail mirrors about the point, and `BalloonRect` does the same with the words.
void TextBubble::HangBelow(bool below) {
    _hangsBelow = below;
    const Vec2 tail = arrowRectangle->anchoredPosition();
    const float side = below ? -1 : 1;
    arrowRectangle->setAnchoredPosition({tail.x, side * std::abs(tail.y)});
    arrowRectangle->entity().setLocalScale(Vec3(1, side, 1));
}

void TextBubble::SetBackground(int index) {
    for (int i = 0; i < std::ssize(backgrounds); ++i) {
        backgrounds[i]->setActive(i == index);
        if (i == index) arrowRectangle->entity().FindBelow<Image>()->color = backgrounds[i]->FindBelow<Image>()->color;
    }
}

void TextBubble::OnCreate() {
    Widget::OnCreate();
    SetAnchor(0.1f);
    SetBackground(0);
}

void TextBubble::OnStart() {
    Widget::OnStart();
    entity().setLocalScale(kHiddenScale);
}

void TextBubble::OnUpdate() {
    Widget::OnUpdate();
    if (paused || _leaving) return;
    if (std::exchange(firstFrame, false)) PopIn();
    _age += Time::delta();
    if (destroyTimer < 0) return;
    destroyTimer -= Time::delta();
    if (destroyTimer < 0) PopOut();
}

Rect TextBubble::BalloonRect() const {
    const Vec2 words = _wordsSize ? *_wordsSize : SnugSize(*message, textRectangle->width());
    const Vec2 corner = textCorner();
    const float underThePoint = 2 * pos().y - corner.y - words.y;
    Vec2 beside{std::max(corner.x, pos().x + kOverlap - words.x), _hangsBelow ? underThePoint : corner.y};
    if (const Desktop* desktop = Desktop::main()) {
        beside = glm::max(kEdgeRoom, glm::min(beside, desktop->size() - kEdgeRoom - words));
    }
    return Rect::Between(beside, beside + words);
}

// Measured at full size, so that the balloon does not slide about while it pops.
void TextBubble::OnLateUpdate() {
    if (!_wordsSize) _wordsSize = SnugSize(*message, textRectangle->width());
    const Rect placed = BalloonRect();
    balloon->Place(Placement::Pinned(Anchor::kBottomLeft, placed.min() - textCorner(), placed.size()));
}

Vec2 TextBubble::textCorner() const {
    return pos() + textRectangle->anchorMin() * size() + textRectangle->offsetMin();
}

void TextBubble::PopIn() {
    entity().setLocalScale(kPopInScale);
    GetCanvasGroup()->setAlpha(0);
    Tween::Scale(entity(), Vec3(1), animTimeIn).With(animTypeIn, {overshoot, period});
    GetCanvasGroup()->FadeTo(1, animTimeIn).With(animTypeIn, {overshoot, period});
}

void TextBubble::PopOut() {
    if (std::exchange(_leaving, true)) return;
    const auto shrink = [this](float scale) {
        // The ease swings past its end, where the bubble would turn inside out.
        if (scale > kHiddenScale && scale <= 1) entity().setLocalScale(scale);
    };
    Tween::Cancel(entity());
    GetCanvasGroup()->blocksPointer = false;
    GetCanvasGroup()->FadeTo(0, animTimeOut).With(animTypeOut, {overshoot, period});
    Tween::Value(entity(), 1.0f, kPopOutScale, animTimeOut, shrink)
        .With(animTypeOut, {.period = period})
        .Then(this, [this] { entity().Destroy(); });
}

}  // namespace marivole

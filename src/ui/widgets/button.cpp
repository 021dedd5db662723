/*
 * Lays out the icon and the caption of a button through anchors, which are shares of its
 * rectangle, with size deltas of zero. UpdateAlignment does all the placing; creation, validation
 * and the first five updates call it, and so does OnOffButton when it swaps the two sides.
 */
#include "ui/widgets/button.h"

#include "ui/windows/desktop.h"

namespace marivole {
namespace {

/// Where something `width` wide begins between two margins, all as shares of the button's width.
float LeftEdge(Button::Alignment alignment, float width, float margin) {
    if (alignment == Button::Alignment::Left) return margin;
    return alignment == Button::Alignment::Right ? 1 - margin - width : (1 - width) / 2;
}

void Span(UiRect& rect, float left, float width, float border, float offsetY) {
    rect.SetAnchors({left, border + offsetY}, {left + width, 1 - border + offsetY});
    rect.setSizeDelta(Vec2(0));
}

}  // namespace

float Button::getButtonBorder() const {
    return Desktop::main() ? 0.1f : 0;
}

void Button::UpdateAlignment() {
    if (aspect() <= 0) return;
    const float border = getButtonBorder();
    // The aspect turns shares of the height into shares of the width: at a border of 0.1 and an
    // aspect of 4, the margin is 0.025, the icon 0.8 / 4 = 0.2 and the caption 1 - 0.05 - 0.2 =
    // 0.75 wide.
    const float margin = border / aspect();
    const bool hasIcon = icon && icon->entity().active();
    const float iconWidth = hasIcon ? (1 - 2 * border) / aspect() : 0;

    if (hasIcon) {
        Span(icon->rect(), LeftEdge(iconAlign, iconWidth, margin), iconWidth, border, iconOffsetY);
        icon->rect().setAnchoredPosition(Vec2(0));
    }
    if (caption && caption->entity().active()) {
        const float captionWidth = 1 - 2 * margin - iconWidth;
        // Half the icon's width moves a centred caption clear of an icon on the left: 0.125 + 0.1
        // = 0.225, just where margin and icon end.
        const float pastIcon = textAlign == Alignment::Center ? iconWidth / 2 : 0;
        Span(caption->rect(), LeftEdge(textAlign, captionWidth, margin) + pastIcon, captionWidth, border,
             captionOffsetY);
    }
}

void Button::OnCreate() {
    Widget::OnCreate();
    UpdateAlignment();
}

void Button::OnUpdate() {
    Widget::OnUpdate();
    if (firstFrame <= 0) return;
    --firstFrame;
    UpdateAlignment();
}

}  // namespace marivole

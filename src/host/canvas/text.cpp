/*
 * Measures and draws a text through a cached block. layout() hands the block the present text,
 * style and size on each call, so the other methods go through it instead of tracking changes.
 */
#include "host/canvas/text.h"

namespace marivole {

float Text::preferredWidth() const {
    return MeasureText(text, style).x;
}

float Text::preferredHeight() const {
    // The finished layout answers only if it was set at the style's own size; otherwise the text
    // is measured at the present width.
    return layout().size == style.size ? layout().extent.y : MeasureText(text, style, rect().width()).y;
}

const TextLayout& Text::layout() const {
    _block.Set(text, style, rect().size());
    return _block.layout();
}

Rect Text::drawnRect() const {
    const Rect covered = layout().covered;
    const Vec2 corner = rect().localRect().min();
    return Rect::Between(corner + covered.min(), corner + covered.max());
}

void Text::Draw(DrawList& list, Color shade) const {
    // Calling layout() also brings the block up to date, so it has to precede the drawing.
    if (layout().glyphs.empty()) return;
    _block.Draw(list, entity().localToWorld(), rect().localRect().min(), shade, material.get());
}

Text& AddText(Entity& parent, std::string name, const Placement& placement, std::string text, const TextStyle& style,
              Color color) {
    Text& added = AddRect(parent, std::move(name), placement).Add<Text>();
    added.text = std::move(text);
    added.style = style;
    added.color = color;
    return added;
}

void InputField::setText(std::string text) {
    _text = std::move(text);
    if (display) display->text = _text;
}

}  // namespace marivole

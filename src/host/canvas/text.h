#pragma once

#include <string>

#include "host/canvas/graphic.h"
#include "host/text/text_block.h"

namespace marivole {

/// Sets a text into its rectangle. Write the fields freely: it is laid out again only when something has changed.
class Text : public Graphic {
public:
    /// UTF-8, with the tags of `RichText`.
    std::string text;
    TextStyle style;

    /// The width of its longest line if none were wrapped, and its height at the rectangle's present width.
    float preferredWidth() const;
    float preferredHeight() const;

    /// How it stands in its rectangle now; this tells whether it `overflows` or `hasMissingGlyph`.
    const TextLayout& layout() const;

    Rect drawnRect() const override;
    void Draw(DrawList& list, Color shade) const override;

private:
    mutable TextBlock _block;
};

/// A new last child that shows a text.
Text& AddText(Entity& parent, std::string name, const Placement& placement, std::string text,
              const TextStyle& style = {}, Color color = kWhite);

/// A line of text that code reads and writes. It takes no typing.
class InputField : public CanvasElement {
public:
    /// Shows the text, when set.
    Ref<Text> display;

    const std::string& text() const { return _text; }
    void setText(std::string text);

private:
    std::string _text;
};

}  // namespace marivole

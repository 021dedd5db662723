#pragma once

#include <string>
#include <string_view>

#include "host/canvas/image.h"
#include "host/canvas/text.h"

namespace marivole {

// The look that all screens share: colours, lettering, and the pieces that only show something. Those that take
// input are in controls.h, and whole windows in frames.h.
//
// Lengths are canvas units. The canvas is 640 wide, and from 853 (at 3:4) over 1138 (at 9:16) to 1400 high, so pin
// things to an edge or to the centre. Every `Add` makes a new last child; name it after the field that will hold it
// ("NextButton" for `nextButton`). Only panels and controls stop the pointer: pictures and texts let it through.

/// The colours of the windows, boxes and controls: paper, ink and a few accents.
struct Palette {
    static constexpr Color kPaper = Color::Hex(0xFFF6E3);
    static constexpr Color kPaperShade = Color::Hex(0xF4E4C4);
    static constexpr Color kPaperEdge = Color::Hex(0xCFAF84);
    /// Thin lines on paper.
    static constexpr Color kRule = Color::Hex(0xD9C29A);
    static constexpr Color kInk = Color::Hex(0x33263B);
    static constexpr Color kFaintInk = Color::Hex(0x7C6A68);
    static constexpr Color kGold = Color::Hex(0xF6A72B);
    static constexpr Color kGlow = Color::Hex(0xFFDF8A);
    static constexpr Color kTeal = Color::Hex(0x256E86);
    static constexpr Color kCoral = Color::Hex(0xE0543F);
    static constexpr Color kWarning = Color::Hex(0xB23A36);
    /// Speech bubbles and tooltips.
    static constexpr Color kPlum = Color::Hex(0x43283A);
    /// Veils a screen behind a box.
    static constexpr Color kDusk = Color::Hex(0x0B3048);
    /// Stands in for black.
    static constexpr Color kNight = Color::Hex(0x0B0916);
};

/// All are centred, and shrink when a translation does not fit its rectangle.
struct Lettering {
    static constexpr TextStyle kTitle{.font = Font::Serif, .size = 114, .minSize = 60};
    static constexpr TextStyle kChapterName{.font = Font::Serif, .size = 70, .minSize = 40};
    static constexpr TextStyle kHeading{.font = Font::Serif, .size = 45, .minSize = 28};
    static constexpr TextStyle kProse{.font = Font::Serif, .size = 32, .minSize = 20};
    static constexpr TextStyle kSpeech{.font = Font::Serif, .fontStyle = FontStyle::Italic, .size = 25, .minSize = 18};
    static constexpr TextStyle kMoves{.size = 36, .minSize = 22};
    static constexpr TextStyle kButton{.size = 26, .minSize = 16};
    static constexpr TextStyle kSmall{.size = 19, .minSize = 13};

    static constexpr TextStyle Sized(TextStyle style, float size) {
        style.minSize *= size / style.size;
        style.size = size;
        return style;
    }
    static constexpr TextStyle FlushLeft(TextStyle style) {
        style.alignment = TextAnchor::MiddleLeft;
        return style;
    }
};

/// Where the centre of something that knows its own size stands: an offset from a point of its parent.
struct Spot {
    /// How far the centres of a screen's corner buttons are from its edges.
    static constexpr float kCornerInset = 64;

    Vec2 anchor = Anchor::kCenter;
    Vec2 offset{0};

    static constexpr Spot Centre(float x = 0, float y = 0) { return {Anchor::kCenter, {x, y}}; }
    static constexpr Spot Top(float down, float x = 0) { return {Anchor::kTop, {x, -down}}; }
    static constexpr Spot Bottom(float up, float x = 0) { return {Anchor::kBottom, {x, up}}; }
    /// In a corner or at the middle of an edge, as the round buttons of a screen stand.
    static Spot Corner(Vec2 anchor) { return {anchor, (1.0f - 2.0f * anchor) * kCornerInset}; }

    Placement Sized(Vec2 size) const { return Placement::At(anchor, offset, size); }
};

/// A picture of the interface by its name under "Sprites/ui/", such as "star" or "icons/gear".
const Sprite* UiSprite(std::string_view name);

/// A picture of the interface at its own size, or stretched (or sliced) over a rectangle.
Image& AddPicture(Entity& parent, std::string name, Spot spot, std::string_view sprite, Color tint = kWhite);
Image& AddPicture(Entity& parent, std::string name, const Placement& placement, std::string_view sprite,
                  Color tint = kWhite);

/// The text of a locale key.
Text& AddLabel(Entity& parent, std::string name, const Placement& placement, std::string key, const TextStyle& style,
               Color color = Palette::kInk);
/// An empty text, for code to fill.
Text& AddCaption(Entity& parent, std::string name, const Placement& placement, const TextStyle& style,
                 Color color = Palette::kInk);

/// A sheet of paper. Its thick edge and its shadow lie outside the rectangle.
Entity& AddPanel(Entity& parent, std::string name, const Placement& placement);
/// The body of a speech bubble or a tooltip, with its shadow.
Entity& AddBubble(Entity& parent, std::string name, const Placement& placement, Color tint = Palette::kPlum);
/// The backing of a counter on a landscape, 56 high; it matches the round buttons.
Entity& AddPill(Entity& parent, std::string name, Spot spot, float width, Color tint = Palette::kTeal);
/// A marigold between two tapering lines.
Entity& AddDivider(Entity& parent, Spot spot, float width, Color tint = Palette::kRule);
/// A soft round light.
Image& AddGlow(Entity& parent, Spot spot, float diameter, Color tint = Palette::kGlow);

}  // namespace marivole

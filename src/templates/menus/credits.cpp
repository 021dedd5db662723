/*
 * Writes the credits as one tall column inside a scroll view that moves by itself. Roll keeps the
 * distance from the top of the content to the end of what has been written, and each entry is
 * placed there and pushes it further down. The content's height is set from that distance, so it
 * can be known only after the last entry.
 */
#include <vector>

#include "host/canvas/canvas.h"
#include "templates/menus/menu_recipes.h"
#include "ui/controls/scroll_helpers.h"

namespace marivole {
namespace {

constexpr float kRisingSpeed = 85;
constexpr float kLineWidth = 560;
constexpr float kLineHeight = 44;
constexpr float kParagraphGap = 70;
constexpr float kEdgeFade = 170;

/// Sets one thing under another.
class Roll {
public:
    // `start` is the empty stretch above the first entry. The content is kept by reference and has
    // to outlive the roll.
    Roll(Entity& content, float start) : _content(content), _length(start) {}

    // A picture that isn't found leaves no gap, because the length moves on only after the check.
    // The 16 extra units fall half above and half below the logo.
    void Logo(std::string_view name, float scale) {
        const Sprite* sprite = Sprite::Load("Sprites/logos/" + std::string(name));
        if (!sprite) return;
        const Vec2 size = sprite->bounds.size() * scale;
        AddImage(_content, "Logo", Next(size.y + 16).Sized(size), kWhite).sprite = sprite;
    }

    void Heading(std::string key) {
        Gap();
        AddLabel(_content, "Heading", NextLine(), std::move(key), Lettering::kSpeech, Palette::kGold);
    }

    /// Proper names, which are the same in every language.
    void Names(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            AddCaption(_content, "Name", NextLine(), Lettering::kButton, Palette::kPaper).text = name;
        }
    }

    // The divider stands in the middle of a second paragraph gap, so the last words are set off
    // more widely than a heading.
    void Farewell(std::string key) {
        Gap();
        AddDivider(_content, Next(kParagraphGap), 280, Palette::kPaper.WithAlpha(0.5f));
        AddLabel(_content, "Farewell", Next(110).Sized({kLineWidth, 110}), std::move(key), Lettering::kHeading,
                 Palette::kPaper);
    }

    void Gap() { _length += kParagraphGap; }
    float length() const { return _length; }

private:
    // Moves the length on and returns the middle of the stretch just taken: from 1000, a height of
    // 44 gives a length of 1044 and a spot 1022 below the top. Every call takes up space, so call
    // it once for each thing placed.
    Spot Next(float height) {
        _length += height;
        return Spot::Top(_length - height / 2);
    }
    Placement NextLine() { return Next(kLineHeight).Sized({kLineWidth, kLineHeight}); }

    Entity& _content;
    float _length;
};

// The order of these calls is the order on the screen, from top to bottom.
void WriteCredits(Roll& roll) {
    roll.Logo("emblem", 0.8f);
    roll.Logo("marivole", 1);
    roll.Heading("CREDITS_MAKER");
    roll.Logo("velmor_mark", 0.6f);
    roll.Logo("velmor_name", 0.7f);
    roll.Heading("CREDITS_TYPE");
    roll.Names({"Vollkorn", "Comfortaa", "Manrope", "Noto Sans CJK"});
    roll.Heading("CREDITS_SOUND_FONT");
    roll.Names({"FluidR3 General MIDI"});
    roll.Heading("CREDITS_LIBRARIES");
    roll.Names(
        {"SDL · GLM · stb", "FreeType · HarfBuzz · libunibreak", "Ogg Vorbis", "JSON for Modern C++", "{fmt} · CLI11"});
    roll.Heading("CREDITS_TOOLS");
    roll.Names({"librsvg", "abcMIDI · FluidSynth · SoX"});
    roll.Farewell("CREDITS_THANKS");
}

}  // namespace

ScrollView& AddCreditsRoll(Entity& parent) {
    ScrollView& view = AddScrollView(parent, "CreditsScroll", Placement::Stretch(), 0);
    // Fingers can't move the roll, which leaves its pace to AutomaticScroll.
    view.draggable = view.springsBack = false;
    Entity& content = view.content->entity();
    content.Add<AutomaticScroll>().verticalSpeed = kRisingSpeed;

    // It comes in from below the screen, and ends with its last words in the middle.
    const float screenHeight = Canvas::screenSize().y;
    // On a screen 1136 high the first entry starts 1051 down, in the middle of the lower fading
    // band.
    Roll roll(content, screenHeight - kEdgeFade / 2);
    WriteCredits(roll);
    // Leaves 0.6 of a screen empty under the last entry. At the end of the scroll on a screen 1136
    // high, the farewell thus stops about 682 above the bottom edge.
    view.content->setSizeDelta({0, roll.length() + screenHeight * 0.6f});

    // Both edges belong to the parent and not to the content, so they stay in place while the
    // credits pass beneath them.
    AddPicture(parent, "LowerEdge", Placement::BottomBand(kEdgeFade), "fade", Palette::kNight);
    // The same picture upside down. The negative scale flips it about its pivot, which therefore
    // has to be the centre: flipped about its upper edge, the band would land outside the screen.
    AddPicture(parent, "UpperEdge", Placement::TopBand(kEdgeFade).WithPivot(Anchor::kCenter), "fade", Palette::kNight)
        .entity()
        .setLocalScale({1, -1, 1});
    return view;
}

}  // namespace marivole

/*
 * Builds buttons on a common base: AddButton makes a clear root with the press effect and the
 * click event, and the other functions lay a face, an icon or a caption over it. AddDisc does so
 * for the round kinds, whose face keeps the size of its sprite while the root has the size asked
 * for. AddWideButton stretches its face over the root instead.
 */
#include <utility>

#include "templates/ui/controls.h"
#include "ui/theme/themed_element.h"
#include "ui/widgets/click_actions.h"

namespace marivole {
namespace {

constexpr float kRoundButtonSize = 64;
constexpr float kPaperButtonSize = 76;
constexpr float kPlayButtonSize = 108;
/// A finger is wider than a round button.
constexpr float kTouchPadding = 12;
constexpr float kWideButtonEdge = 6;
constexpr float kWideIconInset = 44;
constexpr float kWideIconRoom = 68;

Button& AddDisc(Entity& parent, std::string name, Spot spot, float size, std::string_view face, Color tint = kWhite) {
    Button& button = AddButton(parent, std::move(name), spot.Sized(Vec2(size)));
    button.entity().Get<Image>()->touchPadding = kTouchPadding;
    button.iconAlign = Button::Alignment::Center;
    AddPicture(button.entity(), "Face", Spot::Centre(), face, tint);
    return button;
}

/// The button stretches its icon to fill its border; the scale takes the picture back to its own size.
void AddIcon(Button& button, std::string_view icon, Color tint) {
    constexpr float kShareInsideBorder = 0.8f;
    // AddPicture gives it the size of its sprite. Without a sprite the height stays 0, and so does
    // the scale below.
    Image& image = AddPicture(button.entity(), "Icon", Spot::Centre(), "icons/" + std::string(icon), tint);
    // In a button 64 high the icon is stretched to 51.2. For a sprite 32 high the scale is 32 /
    // 51.2 = 0.625, which brings it back to 32. The height has to be read before the button
    // resizes the icon.
    image.entity().setLocalScale(image.rect().height() / (button.height() * kShareInsideBorder));
    button.icon = &image;
}

Color InkFor(Emphasis emphasis) {
    // The strong face is teal and needs light ink; the other two share a pale face.
    if (emphasis == Emphasis::Strong) return Palette::kPaper;
    return emphasis == Emphasis::Warning ? Palette::kWarning : Palette::kInk;
}

}  // namespace

Button& AddButton(Entity& parent, std::string name, const Placement& placement) {
    // Invisible, but it gives touches something to hit.
    Entity& root = AddImage(parent, std::move(name), placement, kClear).entity();
    Button& button = root.Add<Button>();
    root.Add<UiGroup>();
    root.Add<ThemedElement>().setEffect = ThemedElement::Effects::ButtonPress;
    // Recipes look this up on the button's entity to change its event, so it must stay on the
    // root.
    root.Add<SendEventOnClick>();
    return button;
}

Button& AddRoundButton(Entity& parent, std::string name, Spot spot, std::string_view icon, Color tint) {
    Button& button = AddDisc(parent, std::move(name), spot, kRoundButtonSize, "round_button", tint);
    AddIcon(button, icon, Palette::kPaper);
    return button;
}

Button& AddPaperButton(Entity& parent, std::string name, Spot spot, std::string_view icon) {
    Button& button = AddDisc(parent, std::move(name), spot, kPaperButtonSize, "round_button_paper");
    AddIcon(button, icon, Palette::kInk);
    return button;
}

Button& AddPlayButton(Entity& parent, std::string name, Spot spot) {
    Button& button = AddDisc(parent, std::move(name), spot, kPlayButtonSize, "play_button");
    AddIcon(button, "play_large", kWhite);
    return button;
}

void AddHalo(Button& playButton) {
    // It has no size: the glow and the ring are centred on it and have sizes of their own.
    Entity& halo = AddRect(playButton.entity(), "Halo", Spot::Centre(0, -2).Sized(Vec2(0)));
    AddGlow(halo, Spot::Centre(), 280, Color::Hex(0xFFB84D, 0.42f));
    AddPicture(halo, "Ring", Spot::Centre(), "play_ring");
    // The halo is added after the face, so it has to become the first child to lie behind it.
    halo.MakeFirstSibling();
}

Button& AddWideButton(Entity& parent, std::string name, Spot spot, float width, std::string key, Emphasis emphasis,
                      std::string_view icon) {
    Button& button = AddButton(parent, std::move(name), spot.Sized({width, kWideButtonHeight}));
    Entity& root = button.entity();
    if (emphasis == Emphasis::Strong) {
        // The bottom inset of -6 lets the picture's edge hang below the button.
        AddPicture(root, "Face", Placement::Stretch(0, -kWideButtonEdge, 0, 0), "wide_button", Palette::kTeal);
    } else {
        AddPicture(root, "Face", Placement::Stretch(), "wide_button_flat", Palette::kPaperShade);
    }
    const Color ink = InkFor(emphasis);
    // The same 68 is kept free on both sides, with or without an icon, so the text stays centred.
    // A button 280 wide leaves it 280 - 136 = 144.
    Text& label = AddLabel(root, "Caption", Placement::Stretch(kWideIconRoom, 6, kWideIconRoom, 6), std::move(key),
                           Lettering::kButton, ink);
    if (icon.empty()) {
        button.caption = &label;
    } else {
        // The button's own layout would push the caption off the centre to make room for the icon.
        AddPicture(root, "Icon", Spot{Anchor::kLeft, {kWideIconInset, 0}}, "icons/" + std::string(icon), ink);
    }
    return button;
}

}  // namespace marivole

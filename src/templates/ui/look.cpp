/*
 * The basic pieces that recipes are put together from: pictures, texts, panels, bubbles and
 * ornaments. Each is added to a parent as a child, and larger pieces are made of smaller ones,
 * with the shadow first so that it lies behind. Pictures and captions let touches through unless a
 * caller turns catching on.
 */
#include "templates/ui/look.h"

#include <utility>

#include "ui/text/localized_text.h"

namespace marivole {
namespace {

constexpr float kPanelEdge = 10;
constexpr float kPillPictureHeight = 62;

/// A shadow's picture is `spread` larger than what casts it on every side.
void AddShadow(Entity& caster, std::string_view sprite, float spread, Vec2 drop) {
    // A negative inset enlarges: with a spread of 48, a panel 492 wide gets a shadow 588 wide. The
    // drop then shifts it.
    Placement placement = Placement::Stretch(-spread);
    placement.position = drop;
    AddPicture(caster, "Shadow", placement, sprite);
}

}  // namespace

const Sprite* UiSprite(std::string_view name) {
    return Sprite::Load("Sprites/ui/" + std::string(name));
}

Image& AddPicture(Entity& parent, std::string name, Spot spot, std::string_view sprite, Color tint) {
    // Starts without a size and then takes that of its sprite. If there is no sprite, it stays at
    // 0 by 0.
    Image& image = AddPicture(parent, std::move(name), spot.Sized(Vec2(0)), sprite, tint);
    if (image.sprite) image.rect().setSize(image.sprite->bounds.size());
    return image;
}

Image& AddPicture(Entity& parent, std::string name, const Placement& placement, std::string_view sprite, Color tint) {
    Image& image = AddImage(parent, std::move(name), placement, tint);
    image.sprite = UiSprite(sprite);
    image.catchesPointer = false;
    return image;
}

Text& AddLabel(Entity& parent, std::string name, const Placement& placement, std::string key, const TextStyle& style,
               Color color) {
    Text& label = AddCaption(parent, std::move(name), placement, style, color);
    label.entity().Add<LocalizedText>().text = std::move(key);
    return label;
}

Text& AddCaption(Entity& parent, std::string name, const Placement& placement, const TextStyle& style, Color color) {
    // Starts empty; AddLabel attaches the component that holds the locale key.
    Text& caption = AddText(parent, std::move(name), placement, "", style, color);
    caption.catchesPointer = false;
    return caption;
}

Entity& AddPanel(Entity& parent, std::string name, const Placement& placement) {
    Entity& panel = AddRect(parent, std::move(name), placement);
    AddShadow(panel, "panel_shadow", 48, {9, -21});
    // The paper hangs 10 below the panel. It catches touches, so that a tap on it does not reach
    // what lies behind.
    AddPicture(panel, "Paper", Placement::Stretch(0, -kPanelEdge, 0, 0), "panel").catchesPointer = true;
    return panel;
}

Entity& AddBubble(Entity& parent, std::string name, const Placement& placement, Color tint) {
    Entity& bubble = AddRect(parent, std::move(name), placement);
    AddShadow(bubble, "bubble_shadow", 24, {3, -7});
    AddPicture(bubble, "Body", Placement::Stretch(), "bubble", tint);
    return bubble;
}

Entity& AddPill(Entity& parent, std::string name, Spot spot, float width, Color tint) {
    return AddPicture(parent, std::move(name), spot.Sized({width, kPillPictureHeight}), "hud_pill", tint).entity();
}

Entity& AddDivider(Entity& parent, Spot spot, float width, Color tint) {
    constexpr float kGap = 21;
    Entity& divider = AddRect(parent, "Divider", spot.Sized({width, 24}));
    // For a width of 240 a line is 120 - 21 = 99 long and centred 21 + 49.5 = 70.5 from the
    // middle, so it runs from 21 to 120. The width must be more than 42 to leave room for the
    // lines.
    const Vec2 line(width / 2 - kGap, 4);
    for (const float side : {-1.0f, 1.0f}) {
        const Placement placement = Placement::Centered(line, {side * (kGap + line.x / 2), 0});
        // One picture serves both sides: the left line has scale 1 and the right one -1, which
        // mirrors it.
        AddPicture(divider, "Line", placement, "divider_line", tint).entity().setLocalScale({-side, 1, 1});
    }
    AddPicture(divider, "Marigold", Spot::Centre(), "marigold_small");
    return divider;
}

Image& AddGlow(Entity& parent, Spot spot, float diameter, Color tint) {
    return AddPicture(parent, "Glow", spot.Sized(Vec2(diameter)), "glow", tint);
}

}  // namespace marivole

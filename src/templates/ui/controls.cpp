/*
 * Builds the switch, knob, slider and tabs of the shared look as trees of pictures and captions
 * under a root that holds the control's component. Many of the parts are handed to that component
 * by pointer. AddPicture makes pictures that let touches through, so the parts that must be
 * touched turn catching on again. AddTabs comes first and makes an empty frame; AddTabPage then
 * adds one tab and its page at a time.
 */
#include "templates/ui/controls.h"

#include <utility>

#include "ui/effects/inactive_effects.h"

namespace marivole {
namespace {

constexpr Vec2 kSwitchSize{132, 52};
constexpr Color kSwitchedOff = Color::Hex(0xA48D73);
constexpr float kRowHeight = 72;
constexpr float kSliderHeight = 48;
constexpr float kTabHeight = 60;

/// A picture that is invisible while it is black, and lights up what is behind it as it turns white.
UiRect& AddLight(Entity& parent, std::string name, const Placement& placement, std::string_view sprite) {
    Image& light = AddPicture(parent, std::move(name), placement, sprite, kBlack);
    // A material of its own, so that the change of blend stays with this image.
    light.material = Material::Create();
    light.material->blend = Blend::Additive;
    return light.rect();
}

/// One of the two looks of a tab button.
Entity& AddTabFace(Entity& tab, std::string name, Color face, Color ink) {
    Image& image = AddPicture(tab, std::move(name), Placement::Stretch(4), "rounded", face);
    // AddPicture turns this off, and without it the button on this image would get no touches.
    image.catchesPointer = true;
    Button& button = image.entity().Add<Button>();
    button.icon = &AddPicture(image.entity(), "Icon", Spot::Centre(), "icons/grid", ink);
    button.caption = &AddCaption(image.entity(), "Caption", Placement::Stretch(), Lettering::kSmall, ink);
    return image.entity();
}

}  // namespace

// The root is a clear image, so that the whole 132 by 52 takes touches, with some padding around
// it. The looks for on and off are both built here, one over the other, and the button gets
// pointers to them for its two states.
SettingsOnOff& AddSwitch(Entity& parent, std::string name, Spot spot, std::string setting) {
    Image& touchArea = AddImage(parent, std::move(name), spot.Sized(kSwitchSize), kClear);
    touchArea.touchPadding = 10;
    Entity& root = touchArea.entity();
    OnOffButton& button = root.Add<OnOffButton>();
    button.showItemOnState = &AddPicture(root, "TrackOn", Placement::Stretch(), "pill", Palette::kTeal).entity();
    button.showItemOffState = &AddPicture(root, "TrackOff", Placement::Stretch(), "pill", kSwitchedOff).entity();
    button.caption = &AddCaption(root, "Caption", Placement::Stretch(), Lettering::kSmall, Palette::kPaper);
    // The grip is clear itself and carries both dots, so they move with it whichever of them
    // shows.
    button.icon = &AddImage(root, "Grip", Placement::Stretch(), kClear);
    button.dotOn = &AddPicture(button.icon->entity(), "DotOn", Spot::Centre(), "switch_grip_on").entity();
    button.dotOff = &AddPicture(button.icon->entity(), "DotOff", Spot::Centre(), "switch_grip_off").entity();

    SettingsOnOff& binding = root.Add<SettingsOnOff>();
    binding.setting = std::move(setting);
    return binding;
}

SettingsOnOff& AddSwitchRow(Entity& parent, std::string name, Spot spot, float width, std::string_view icon,
                            std::string key, std::string setting) {
    // The name is copied here and moved away only at the end: "Music" gives a row "MusicRow" with
    // a switch "Music" in it.
    Entity& row = AddRect(parent, name + "Row", spot.Sized({width, kRowHeight}));
    AddPicture(row, "Icon", Spot{Anchor::kLeft, {20, 0}}, "icons/" + std::string(icon), Palette::kInk);
    // In a row 412 wide the label runs from 60 to 412 - 144 = 268, which is 12 short of the
    // switch.
    AddLabel(row, "Label", Placement::Stretch(60, 0, kSwitchSize.x + 12, 0), std::move(key),
             Lettering::FlushLeft(Lettering::kButton));
    // The centre lies half a switch, 66, in from the right, so the switch ends flush with the row.
    return AddSwitch(row, std::move(name), Spot{Anchor::kRight, {-kSwitchSize.x / 2, 0}}, std::move(setting));
}

Text& AddSwitchHint(Entity& parent, Spot spot, float width) {
    return AddLabel(parent, "SwitchHint", spot.Sized({width, 32}), "SWITCH_HINT",
                    Lettering::Sized(Lettering::kSpeech, 22), Palette::kFaintInk);
}

KnobControl& AddKnob(Entity& parent, std::string name, Spot spot) {
    // Made just to read the control's own small size, at which the root starts.
    const KnobControl defaults;
    Entity& root = AddImage(parent, std::move(name), spot.Sized(Vec2(defaults.smallSize)), kClear).entity();
    root.Add<Widget>();
    root.Add<UiGroup>();
    KnobControl& knob = root.Add<KnobControl>();
    const Spot fromCorner{Anchor::kBottomLeft};
    // Corners given as fractions of the root make a part grow with the knob: from -0.2 to 1.2 is
    // 140 across when the knob is 100, and 280 when it is 200. The arrow goes in before the face,
    // which therefore covers its middle.
    knob.arrow = &AddLight(root, "Arrow", Placement::Between(Vec2(-0.2f), Vec2(1.2f)), "knob_arrow");
    AddPicture(root, "Face", Placement::Between(Vec2(-0.05f), Vec2(1.05f)), "knob");
    knob.valueText = &AddCaption(root, "ValueText", Placement::Between(Vec2(0.25f), Vec2(0.75f)),
                                 {.size = 32, .minSize = 12}, Palette::kInk);
    // The dot and the finger's light are placed from the bottom left corner and have fixed sizes,
    // so they do not grow with the root.
    knob.dotIndicator = &AddPicture(root, "DotIndicator", fromCorner, "marigold_small").rect();
    knob.finger = &AddLight(root, "Finger", fromCorner.Sized(Vec2(110)), "glow");
    return knob;
}

SliderBar& AddSlider(Entity& parent, std::string name, Spot spot, float width) {
    Entity& root = AddRect(parent, std::move(name), spot.Sized({width, kSliderHeight}));
    // Without any size: the filled bar starts empty at the left end, and the dot gets its size
    // below.
    const Placement fromLeft = Placement::Pinned(Anchor::kLeft, Vec2(0), Vec2(0));
    AddPicture(root, "Bar", Placement::Stretch(), "bar", Palette::kRule);
    AddPicture(root, "FilledBar", fromLeft, "bar", Palette::kGold);
    SliderBarIndicator& marker = AddSliderMarker(root, "IndicatorRef");
    Image& dot = AddPicture(root, "Dot", fromLeft, "slider_grip");
    // Set by hand, because AddPicture takes over the sprite's size for a Spot but not for a
    // Placement.
    dot.rect().setSize(Vec2(kSliderHeight));
    dot.catchesPointer = true;
    dot.touchPadding = 12;
    dot.entity().Add<Widget>();

    SliderBar& slider = root.Add<SliderBar>();
    slider.height = 0.25f;
    slider.indicatorRef = &marker;
    return slider;
}

SliderBarIndicator& AddSliderMarker(Entity& parent, std::string name) {
    // As tall as the parent but without width, so the tick and the caption are centred on one line
    // and move with it.
    Entity& root = AddRect(parent, std::move(name), Placement::Between(Anchor::kBottomLeft, Anchor::kTopLeft));
    // An image from AddImage could catch touches that are meant for the slider.
    AddImage(root, "Tick", Spot::Centre().Sized({2, 16}), Palette::kFaintInk).catchesPointer = false;
    SliderBarIndicator& marker = root.Add<SliderBarIndicator>();
    marker.caption = &AddCaption(root, "Caption", Spot::Top(2).Sized({60, 20}), Lettering::Sized(Lettering::kSmall, 14),
                                 Palette::kFaintInk);
    return marker;
}

TabbedWidget& AddTabs(Entity& parent, std::string name, const Placement& placement) {
    Entity& root = AddRect(parent, std::move(name), placement);
    AddRect(root, "TabButtons", Placement::TopBand(kTabHeight));
    // AddTabPage finds this child by its name, so the two must change together.
    AddRect(root, "ClientArea");

    Entity& tab = AddRect(root, "TabButtonTemplate");
    tab.Add<Widget>();
    auto& looks = tab.Add<ObjectSwitchWidgetInactive>();
    // Two complete faces lie on each other, one for the chosen tab and one for the others.
    looks.active = {&AddTabFace(tab, "Chosen", Palette::kTeal, Palette::kPaper)};
    looks.inactive = {&AddTabFace(tab, "Other", Palette::kPaperShade, Palette::kInk)};
    AddImage(tab, "RightBorder", Spot{Anchor::kRight}.Sized({2, 24}), Palette::kRule);
    return root.Add<TabbedWidget>();
}

Entity& AddTabPage(TabbedWidget& tabs, std::string key, std::string_view icon) {
    // The tabs must come from AddTabs, which makes the area that the page is added to.
    Entity& page = AddRect(*tabs.entity().Find("ClientArea"), "Page");
    page.Add<Widget>();
    page.Add<UiGroup>();
    // The pages share one area, so those that are not chosen have to vanish completely.
    page.Add<FadeInactive>().inactiveAlpha = 0;
    // An empty icon is passed on as null, since the folder alone names no sprite.
    tabs.AddTab(std::move(key), icon.empty() ? nullptr : UiSprite("icons/" + std::string(icon)), &page);
    return page;
}

}  // namespace marivole

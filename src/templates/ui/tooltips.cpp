#include <utility>

#include "host/scene/templates.h"
#include "templates/ui/look.h"
#include "templates/ui/ui_templates.h"
#include "ui/controls/generic_tooltip.h"

namespace marivole {
namespace {

constexpr Vec2 kBodySize{380, 100};
/// The room for the arrow, between the body and the point that the tooltip is shown at.
constexpr float kArrowRoom = 24;
constexpr float kArrowOverlap = 9;
/// Where the arrow of a side variant is, as a share of the width; it is over a corner button.
constexpr float kSideArrow = 0.13f;

void MakeTooltip(Entity& root, Vec2 pivot, float height, const Placement& body) {
    UiRect::Of(root).Place({Anchor::kBottomLeft, Anchor::kBottomLeft, pivot, Vec2(0), {kBodySize.x, height}});
    root.Add<Widget>();
    Entity& bubble = AddBubble(root, "Bubble", body);
    bubble.Find("Body")->Get<Image>()->catchesPointer = true;
    root.Add<GenericTooltip>().text =
        &AddCaption(bubble, "Text", Placement::Stretch(22, 10, 22, 10), {.size = 22, .minSize = 14}, Palette::kPaper);
}

/// Tooltips are placed by centring this one on their target, so it is as high as a button with one on either side.
void BuildPlainTooltip(Entity& root) {
    constexpr float kButtonHeight = 64;
    MakeTooltip(root, Anchor::kCenter, kButtonHeight + 2 * (kBodySize.y + kArrowRoom), Placement::Centered(kBodySize));
}

/// The tip of the arrow is the pivot, so that the tooltip unfolds from there.
void BuildPointingTooltip(Entity& root, Vec2 tip) {
    const float inward = tip.y == 0 ? 1 : -1;
    MakeTooltip(root, tip, kBodySize.y + kArrowRoom,
                Placement::Stretch(0, kArrowRoom * (1 - tip.y), 0, kArrowRoom * tip.y));
    const Spot spot{tip, {0, inward * (kArrowRoom - kArrowOverlap)}};
    AddPicture(root, "Arrow", spot, "tooltip_arrow", Palette::kPlum).entity().setLocalScale({1, inward, 1});
}

}  // namespace

void RegisterTooltipTemplates() {
    constexpr std::pair<const char*, Vec2> kVariants[] = {
        {"UpwardsLeft", {kSideArrow, 0}},   {"UpwardsMiddle", Anchor::kBottom}, {"UpwardsRight", {1 - kSideArrow, 0}},
        {"DownwardsLeft", {kSideArrow, 1}}, {"DownwardsMiddle", Anchor::kTop},  {"DownwardsRight", {1 - kSideArrow, 1}},
    };
    Templates::Register("UI/GenericTooltip", BuildPlainTooltip);
    for (const auto& [variant, tip] : kVariants) {
        Templates::Register(std::string("UI/GenericTooltip") + variant,
                            [tip = tip](Entity& root) { BuildPointingTooltip(root, tip); });
    }
}

}  // namespace marivole

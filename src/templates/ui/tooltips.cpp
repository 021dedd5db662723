#include <utility>

#include "host/scene/templates.h"
#include "templates/ui/look.h"
#include "templates/ui/ui_templates.h"
#include "ui/controls/generic_tooltip.h"

namespace marivole {
namespace {

constexpr Vec2 kSize{380, 124};
/// The room for the arrow, between the body and the point that the tooltip is shown at.
constexpr float kArrowRoom = 24;
/// Where the arrow of a side variant is, as a share of the width; it is over a corner button.
constexpr float kSideArrow = 0.13f;

/// The tip of the arrow is the pivot, so that the tooltip unfolds from there.
void BuildTooltip(Entity& root, Vec2 tip) {
    UiRect::Of(root).Place({Anchor::kBottomLeft, Anchor::kBottomLeft, tip, Vec2(0), kSize});
    root.Add<Widget>();
    const bool pointsDown = tip.y == 0;
    const bool pointsUp = tip.y == 1;
    Entity& bubble =
        AddBubble(root, "Bubble", Placement::Stretch(0, pointsDown ? kArrowRoom : 0, 0, pointsUp ? kArrowRoom : 0));
    bubble.Find("Body")->Get<Image>()->catchesPointer = true;
    root.Add<GenericTooltip>().text =
        &AddCaption(bubble, "Text", Placement::Stretch(22, 10, 22, 10), {.size = 22, .minSize = 14}, Palette::kPaper);
    if (!pointsDown && !pointsUp) return;

    const float inward = pointsDown ? 1 : -1;
    const Spot spot{tip, {0, inward * (kArrowRoom - 9)}};
    AddPicture(root, "Arrow", spot, "tooltip_arrow", Palette::kPlum).entity().setLocalScale({1, inward, 1});
}

}  // namespace

void RegisterTooltipTemplates() {
    constexpr std::pair<const char*, Vec2> kVariants[] = {
        {"", Anchor::kCenter},
        {"UpwardsLeft", {kSideArrow, 0}},
        {"UpwardsMiddle", Anchor::kBottom},
        {"UpwardsRight", {1 - kSideArrow, 0}},
        {"DownwardsLeft", {kSideArrow, 1}},
        {"DownwardsMiddle", Anchor::kTop},
        {"DownwardsRight", {1 - kSideArrow, 1}},
    };
    for (const auto& [variant, tip] : kVariants) {
        Templates::Register(std::string("UI/GenericTooltip") + variant,
                            [tip = tip](Entity& root) { BuildTooltip(root, tip); });
    }
}

}  // namespace marivole

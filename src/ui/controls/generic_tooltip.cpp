/*
 * Places, unfolds and folds away tooltips. The Show overloads feed one another: a UiRect becomes a
 * desktop rectangle, the rectangle becomes a point and an anchor, and the last one creates the
 * tooltip and starts its tween. After that the timer, the close button and the back key all lead
 * to Close, which destroys the entity when the folding tween ends.
 */
#include "ui/controls/generic_tooltip.h"

#include "host/animation/tween.h"
#include "host/core/time.h"
#include "host/scene/templates.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr const char* kPlainTemplate = "UI/GenericTooltip";
// Flat in y only, so the panel unfolds vertically at full width.
constexpr Vec3 tweenZeroScale{1, 0.0001f, 1};
/// The room kept to the sides and the bottom, as a share of the desktop's width, and the share of that kept above.
constexpr float kMargin = 1.0f / 7;
constexpr float kTopMargin = 0.2f;

// The suffix of the template path: UpperLeft leads to "UI/GenericTooltipUpwardsLeft". Middle
// anchors share the downward variants with the lower ones.
const char* VariantFor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft: return "UpwardsLeft";
        case TextAnchor::UpperCenter: return "UpwardsMiddle";
        case TextAnchor::UpperRight: return "UpwardsRight";
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return "DownwardsLeft";
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return "DownwardsMiddle";
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return "DownwardsRight";
    }
    return "";
}

/// The variant's template, else the plain one. Without either the caller still gets a tooltip to hold, which shows
/// nothing.
GenericTooltip& MakeTooltip(TextAnchor anchor, Entity& layer) {
    const std::string path = std::string(kPlainTemplate) + VariantFor(anchor);
    const GenericTooltip* source = Templates::Find<GenericTooltip>(path);
    if (!source) Widget::LogMissingTemplate(path);
    if (!source) source = Templates::Find<GenericTooltip>(kPlainTemplate);
    return source ? Instantiate(*source, &layer) : layer.AddChild("GenericTooltip").Add<GenericTooltip>();
}

}  // namespace

GenericTooltip& GenericTooltip::Show(Vec2 position, TextAnchor anchor) {
    Desktop& desktop = *Desktop::main();
    Entity& layer = desktop.overlays ? desktop.overlays->entity() : desktop.GetBaseRoot().entity();
    GenericTooltip& tooltip = MakeTooltip(anchor, layer);
    UiRect::Of(tooltip.entity()).setAnchoredPosition(position);
    // The folded, transparent state comes first, so that AnimateTo has something to unfold from.
    tooltip.entity().setLocalScale(tweenZeroScale);
    tooltip.canvasGroup->setAlpha(0);
    tooltip.AnimateTo(Vec3(1), 1);
    GameEvents::Send(GameEvents::EventType::TooltipShown);
    return tooltip;
}

GenericTooltip& GenericTooltip::Show(Rect r) {
    const Vec2 desktop = Desktop::main()->size();
    const UiRect* measure = Templates::Find<UiRect>(kPlainTemplate);
    // The plain template stands in for the size of every variant. Without it the half size is zero
    // and only the target's centre is tested against the edges.
    const Vec2 half = measure ? measure->size() / 2.0f : Vec2(0);
    const Vec2 centre = r.center();
    const float margin = desktop.x * kMargin;

    // With a desktop of 700 by 500 the margin is 100 and the top margin 20. For a tooltip 80 high,
    // a target from y 280 to 320 passes 270 and 340 stays under 480, so it goes above. A target
    // centred at 130 would leave only 90 below, so it goes above too.
    const bool inUpperHalf = r.y >= desktop.y / 2 + kTopMargin * margin;
    const bool roomAbove = centre.y + half.y < desktop.y - kTopMargin * margin;
    const bool above = centre.y - half.y < margin || (inUpperHalf && roomAbove);

    using enum TextAnchor;
    TextAnchor anchor = above ? UpperCenter : LowerCenter;
    if (centre.x - half.x < margin) {
        anchor = above ? UpperLeft : LowerLeft;
    } else if (centre.x + half.x > desktop.x - margin) {
        anchor = above ? UpperRight : LowerRight;
    }
    return Show({centre.x, above ? r.max().y : r.y}, anchor);
}

GenericTooltip& GenericTooltip::Show(const UiRect& target) {
    return Show(Desktop::main()->GetAbsoluteRect(target));
}

void GenericTooltip::setLocalizedCaption(std::string_view key) {
    setCaption(Locale::GetString(key));
}

void GenericTooltip::Close() {
    OnClose();
    AnimateTo(tweenZeroScale, 0).Then(this, [this] { entity().Destroy(); });
}

Tween& GenericTooltip::AnimateTo(Vec3 scale, float alpha) {
    // Cancelling comes before both new tweens start, so an unfolding still under way does not work
    // against the folding.
    Tween::Cancel(entity());
    canvasGroup->FadeTo(alpha, tweenDuration).With(Ease::OutBack);
    return Tween::Scale(entity(), scale, tweenDuration).With(Ease::OutBack);
}

void GenericTooltip::OnStart() {
    if (closeButton) closeButton->OnClick.Subscribe(this, &GenericTooltip::Close);
}

void GenericTooltip::OnUpdate() {
    if (destroyTimer > 0) {
        // Once the timer has dropped to 0 or less the outer test fails, so it calls Close a single
        // time.
        destroyTimer -= Time::delta();
        if (destroyTimer <= 0) Close();
    }
    if (closeButton && GameSession::BackKeyPressed()) Close();
}

}  // namespace marivole

#pragma once

#include <string>
#include <string_view>

#include "host/canvas/text.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// A small panel of text on the desktop's overlays, pointing at something. It unfolds when it is shown, and destroys
/// itself once it has folded away.
class GenericTooltip : public Component {
public:
    static constexpr float tweenDuration = 0.45f;

    Ref<Text> text;
    /// Optional. With one, the back key closes it too.
    Ref<Widget> closeButton;
    /// At every call of `Close`.
    Event<> OnClose;

    /// With its arrow's tip at a desktop position. An upper anchor stands above that point and any other below it;
    /// the anchor's side is where the arrow is.
    static GenericTooltip& Show(Vec2 position, TextAnchor anchor);
    /// Above or below a desktop rectangle, in the variant that keeps clear of the desktop's edges.
    static GenericTooltip& Show(Rect r);
    static GenericTooltip& Show(const UiRect& target);

    std::string caption() const { return text ? text->text : std::string(); }
    void setCaption(std::string caption) {
        if (text) text->text = std::move(caption);
    }
    void setLocalizedCaption(std::string_view key);
    /// Seconds from now until it closes by itself; never when 0 or less.
    float duration() const { return _duration; }
    void setDuration(float seconds) { _duration = destroyTimer = seconds; }
    Entity* arrow() const { return entity().Find("Arrow"); }

    void Close();

    void OnCreate() override { canvasGroup = &entity().GetOrAdd<UiGroup>(); }
    void OnStart() override;
    void OnUpdate() override;

private:
    Tween& AnimateTo(Vec3 scale, float alpha);

    Ref<UiGroup> canvasGroup;
    float _duration = -1;
    float destroyTimer = 0;
};

}  // namespace marivole

/*
 * Carries the theme's settings over to entities, role by role. UpdateAppearance walks a tree and
 * calls UpdateTheme on the themed elements it meets, handing down the nearest one above.
 * UpdateTheme compares the roles with what was applied last, kept in the prev fields, and copies
 * from the theme only on a change; dimensions are the exception and are set on each call. New
 * theme values behind an unchanged font, colour or press effect are picked up by a forced update.
 */
#include "ui/theme/themed_element.h"

#include <utility>

#include "host/canvas/image.h"
#include "host/canvas/layout_group.h"
#include "ui/theme/theme.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

/// Notes `value` as applied, and tells whether it was new.
template <class T>
bool Changed(T& applied, const T& value) {
    // The value is stored in any case, so a second call with the same one gives false; ask once
    // per role and pass.
    return std::exchange(applied, value) != value;
}

/// Removes the entity's effects of that family and, given a prototype, adds a blank one of its class.
template <class Effect>
Effect* ReplaceEffects(Entity& entity, const Effect* prototype) {
    for (Effect* effect : entity.GetAll<Effect>()) ThemedElement::RemoveComponent(effect);
    return prototype ? &entity.AddOfSameClass(*prototype) : nullptr;
}

}  // namespace

void ThemedElement::OnStart() {
    // Nothing is inherited here: only the element's own roles are applied.
    UpdateTheme(false, nullptr);
    if (Desktop* desktop = Desktop::main()) desktop->UpdateAppearance();
}

void ThemedElement::UpdateTheme(bool force, const ThemedElement* mixWith) {
    const Theme* theme = Theme::current();
    if (!theme) return;
    if (force) {
        prevFont.slot = Fonts::None;
        prevSetColor = Colors::None;
        prevSetEffect = Effects::None;
    }
    // UpdateAppearance undoes these writes after its walk; a direct call with mixWith leaves them
    // in place.
    if (mixWith && setFont == Fonts::None) setFont = mixWith->setFont;
    if (mixWith && setColor == Colors::None) setColor = mixWith->setColor;

    if (Changed(prevFont, {setFont, useFontSize, useFontOffsetCorrection, fontScale})) ApplyFont(*theme);
    if (Changed(prevSetColor, setColor)) UpdateColors(setColor);
    UpdateEffects();
    ApplyDimensions(*theme);
    if (Changed(prevShowEffect, showEffect)) ApplyShowEffect(*theme);
    if (Changed(prevCloseEffect, closeEffect)) ApplyCloseEffect(*theme);
}

void ThemedElement::UpdateAppearance(Entity& root, const ThemedElement* mixWith) {
    ThemedElement* element = root.Get<ThemedElement>();
    // UpdateTheme writes inherited slots into the element. They have to stay there until the
    // children are done, which inherit through it: under a Foreground panel, a group at None
    // becomes Foreground, its label at None takes that, and then both return to None.
    const auto ownSlots = element ? std::pair(element->setColor, element->setFont) : std::pair<Colors, Fonts>();
    if (element) element->UpdateTheme(false, mixWith);
    for (Entity* child : root.children()) {
        if (child->active()) UpdateAppearance(*child, element ? element : mixWith);
    }
    if (element) std::tie(element->setColor, element->setFont) = ownSlots;
}

void ThemedElement::ApplyFont(const Theme& theme) const {
    const Text* prototype = theme.GetFont(setFont);
    Text* myText = entity().Get<Text>();
    if (!prototype || !myText) return;

    TextStyle& style = myText->style;
    style.font = prototype->style.font;
    style.fontStyle = prototype->style.fontStyle;
    style.horizontalOverflow = prototype->style.horizontalOverflow;
    style.verticalOverflow = prototype->style.verticalOverflow;
    // Sizes are cut to whole numbers: 0.9 * 25 = 22.5 becomes 22.
    if (useFontSize) style.size = std::trunc(fontScale * prototype->style.size);

    const bool laidOut = entity().parent() && entity().parent()->Get<LayoutGroup>();
    // Sets the position rather than adding to it, so repeated updates do not push the text
    // further.
    if (useFontOffsetCorrection && !laidOut) myText->rect().setAnchoredPosition(prototype->rect().anchoredPosition());
}

void ThemedElement::UpdateColors(Colors slot) {
    const Theme* theme = Theme::current();
    // Without the test for None, such an element would turn magenta.
    if (theme && slot != Colors::None) setColorRGB(theme->GetInterpolatedColor(slot));
}

void ThemedElement::UpdateEffects() {
    const Theme* theme = Theme::current();
    // The order of the tests matters: without a theme the change is not noted, and stays due for a
    // later call.
    if (!theme || !Changed(prevSetEffect, setEffect) || setEffect != Effects::ButtonPress) return;
    const ButtonPressEffect* prototype = theme->buttonPressEffect;
    if (ButtonPressEffect* effect = ReplaceEffects(entity(), prototype)) effect->CopyFrom(*prototype);
}

void ThemedElement::ApplyDimensions(const Theme& theme) const {
    UiRect* rect = entity().Get<UiRect>();
    if (!rect) return;
    const Theme::ButtonAppearance& wide = theme.wideButtonAppearance;
    const Theme::ButtonAppearance& small = theme.smallButtonAppearance;
    switch (setDimension) {
        case Dimensions::None: return;
        case Dimensions::WideButtonHeight: return rect->setSize({rect->width(), wide.preferredHeight});
        case Dimensions::WideButtonWidthAndHeight: return rect->setSize({wide.preferredWidth, wide.preferredHeight});
        case Dimensions::WideButtonWidthAndHeightTotal:
            return rect->setSize({wide.preferredTotalWidth, wide.preferredHeight});
        case Dimensions::StdButtonSize: return rect->setSize(Vec2(small.preferredHeight));
        case Dimensions::WideButtonContentHeight: {
            // A share of 0.5 leaves a margin of 0.25 above and below, so the anchors run from 0.25
            // to 0.75; zero offsets then make the height exactly half the parent's.
            const float margin = (1 - wide.preferredContentHeight) / 2;
            rect->SetAnchors({rect->anchorMin().x, margin}, {rect->anchorMax().x, 1 - margin});
            return rect->SetOffsets({rect->offsetMin().x, 0}, {rect->offsetMax().x, 0});
        }
        case Dimensions::StdButtonContentSize: {
            const float margin = (1 - small.preferredContentHeight) / 2;
            return rect->SetAnchors(Vec2(margin), Vec2(1 - margin));
        }
    }
}

void ThemedElement::ApplyShowEffect(const Theme& theme) const {
    const ShowEffect* prototype = nullptr;
    if (showEffect == ShowEffects::ScreenShowEffect) prototype = theme.generalAppearance.screenShowEffect;
    if (showEffect == ShowEffects::PopupShowEffect) prototype = theme.popupWindowAppearance.showEffect;
    // The old effects are restored while they still exist; ReplaceEffects removes them next. With
    // None the prototype is null, so they go without a successor.
    for (ShowEffect* effect : entity().GetAll<ShowEffect>()) effect->Restore();
    if (ShowEffect* effect = ReplaceEffects(entity(), prototype)) effect->Sync(prototype);
}

void ThemedElement::ApplyCloseEffect(const Theme& theme) const {
    const CloseEffect* prototype = nullptr;
    if (closeEffect == CloseEffects::ScreenCloseEffect) prototype = theme.generalAppearance.screenCloseEffect;
    if (closeEffect == CloseEffects::PopupCloseEffect) prototype = theme.popupWindowAppearance.closeEffect;
    if (CloseEffect* effect = ReplaceEffects(entity(), prototype)) effect->Sync(prototype);
}

void ThemedElement::DetachBackground() {
    // Iterates over a copy, since SafeDel detaches the child from the list being walked.
    for (Entity* child : std::vector(entity().children())) {
        if (child->Get<WidgetBackground>()) SafeDel(child);
    }
}

Graphic* ThemedElement::graphic() const {
    // The image comes first, so an entity with both an image and a text has only the image
    // coloured.
    Graphic* myImage = entity().Get<Image>();
    return myImage ? myImage : entity().Get<Text>();
}

Color ThemedElement::getColor() const {
    return graphic() ? graphic()->color : kWhite;
}

void ThemedElement::_setColor(Color color) {
    if (Graphic* own = graphic()) own->color = color;
}

Entity* ThemedElement::CreateReference(const Entity& prefab, bool force) {
    return force ? &Entity::Instantiate(prefab) : nullptr;
}

void ThemedElement::SafeDel(Entity* obj) {
    if (obj) obj->DetachAndDestroy();
}

void ThemedElement::RemoveComponent(Component* component) {
    if (component) component->DestroyComponent();
}

}  // namespace marivole

#include "ui/theme/theme.h"

#include "templates/ui/controls.h"
#include "templates/ui/frames.h"
#include "ui/desktop_fixture.h"

namespace marivole {
namespace {

using ThemeTest = DesktopTest;
using Colors = ThemedElement::Colors;

TEST_F(ThemeTest, ElementsInheritFontAndColourButKeepTheirAlphaAndTheirOwnSlots) {
    Entity& panel = AddRect(ShowBlankScreen(), "Panel");
    auto& outer = panel.Add<ThemedElement>();
    outer.setFont = ThemedElement::Fonts::SpecialFont3;
    outer.setColor = Colors::ButtonBackground;
    Text& text = AddText(AddRect(panel, "Between"), "Text", Placement(), "", {}, kWhite.WithAlpha(0.4f));
    auto& inner = text.entity().Add<ThemedElement>();
    inner.fontScale = 0.7f;
    RunFrames(2);
    EXPECT_EQ(text.color, Palette::kTeal.WithAlpha(0.4f));
    EXPECT_EQ(text.style.fontStyle, FontStyle::Italic);
    EXPECT_EQ(text.style.size, 17);
    EXPECT_EQ(inner.setFont, ThemedElement::Fonts::None);
}

TEST_F(ThemeTest, AnElementLetsGoOfItsBackgroundsAndKeepsItsOtherChildren) {
    Entity& panel = AddRect(ShowBlankScreen(), "Panel");
    auto& element = panel.Add<ThemedElement>();
    for (const char* name : {"Back", "Content", "Backdrop"}) AddRect(panel, name);
    for (Entity* child : panel.children()) {
        if (child->name.starts_with("Back")) child->Add<WidgetBackground>();
    }
    element.DetachBackground();
    ThemedElement::SafeDel(nullptr);
    ASSERT_EQ(panel.children().size(), 1u) << "they leave at once";
    EXPECT_EQ(panel.children()[0]->name, "Content");
}

TEST_F(ThemeTest, OnlyAThemeWithoutAFadeIsTaken) {
    Theme* const first = desktop.theme;
    Theme& next = Entity::Create("Next").Add<Theme>();
    desktop.SetTheme(&next, 1);
    EXPECT_EQ(desktop.theme, first);
    desktop.SetTheme(&next, 0);
    EXPECT_EQ(desktop.theme, &next);
}

TEST_F(ThemeTest, AnEditedThemeIsAppliedAgainAndLeavesOnePressEffect) {
    Button& button = AddButton(ShowBlankScreen(), "Button", Placement());
    auto& element = *button.entity().Get<ThemedElement>();
    element.setColor = Colors::Link;
    element.setDimension = ThemedElement::Dimensions::WideButtonWidthAndHeight;
    RunFrames(2);
    desktop.theme->otherAppearanceSettings.link = Palette::kCoral;
    desktop.theme->wideButtonAppearance.preferredWidth = 123;
    desktop.theme->setHasChanged(true);
    RunFrames(2);
    EXPECT_EQ(element.getColor(), Palette::kCoral.WithAlpha(0));
    EXPECT_EQ(button.size(), Vec2(123, kWideButtonHeight));
    EXPECT_EQ(button.entity().GetAll<ButtonPressEffect>().size(), 1u);
}

TEST_F(ThemeTest, AWindowTakesItsEffectsFromTheTheme) {
    Templates::Register("UI/Themed", [](Entity& root) {
        MakeWindow(root);
        FadeInAndOut(root, {9, 9});
        auto& element = root.Add<ThemedElement>();
        element.showEffect = ThemedElement::ShowEffects::PopupShowEffect;
        element.closeEffect = ThemedElement::CloseEffects::PopupCloseEffect;
    });
    const Ref<WindowA> window = &WindowA::Create("UI/Themed")->Show();
    RunSeconds(kBoxTransition.show + 0.1f);
    EXPECT_EQ(window->transparency, 1);
    window->Close(0);
    RunSeconds(kBoxTransition.close / 2);
    EXPECT_NEAR(window->transparency, 0.5f, 0.01f);
    RunSeconds(kBoxTransition.close);
    EXPECT_FALSE(window);
}

TEST_F(ThemeTest, ColoursFadeFromAnotherTheme) {
    Theme& next = Entity::Create("Next").Add<Theme>();
    next.generalAppearance.foreground = kWhite;
    desktop.theme->generalAppearance.foreground = kBlack;
    next.FadeFrom(desktop.theme, 2);
    RunSeconds(0.5f);
    EXPECT_NEAR(next.GetInterpolatedColor(Colors::Foreground).r, 0.25f, 0.001f);
    RunSeconds(2);
    EXPECT_EQ(next.GetInterpolatedColor(Colors::Foreground), kWhite);
}

TEST_F(ThemeTest, TheBackgroundCrossFadesUnlessItIsShownAlready) {
    Templates::Register("Picture", [](Entity& root) { root.Add<Image>(); });
    for (int i = 0; i < 2; ++i) desktop.SetBackground(Templates::Find<UiRect>("Picture"), 1);
    RunSeconds(0.5f);
    const std::vector<UiGroup*> pictures = desktop.Background().FindAllBelow<UiGroup>();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NEAR(pictures[0]->alpha(), 0.25f, 0.01f);
    EXPECT_NEAR(pictures[1]->alpha(), 0.75f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(desktop.Background().children().size(), 1u);
}

}  // namespace
}  // namespace marivole

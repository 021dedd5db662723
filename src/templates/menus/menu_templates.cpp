/*
 * Ties the paths of the menu screens to their builders and holds the small recipes that several
 * screens share. The paths are plain strings that LeadTo, MakeStartScreen and the level screen
 * look up again, so a renamed path has to be changed there too, and the compiler won't notice a
 * mismatch. Registration hands over the builders as functions and has to happen before the first
 * lookup.
 */
#include "templates/menus/menu_templates.h"

#include "host/scene/templates.h"
#include "templates/menus/menu_recipes.h"
#include "templates/ui/dressing.h"
#include "ui/windows/window_chaining.h"

namespace marivole {

Widget& AddSkipPrompt(Entity& screen) {
    Entity& prompt = AddBubble(screen, "TapToSkip", Spot::Bottom(72).Sized({330, 56}), Palette::kNight.WithAlpha(0.6f));
    AddLabel(prompt, "Caption", Placement::Stretch(18, 4, 18, 4), "TAP_TO_SKIP", Lettering::kSpeech, Palette::kPaper);
    // VanishWhenInactive follows the widget, whose activity decides whether the prompt shows. The
    // group fetched afterwards is used without a check, so it must exist by then.
    Widget& widget = prompt.Add<Widget>();
    VanishWhenInactive(prompt);
    // Otherwise it would be seen fading out when its screen first switches it off.
    prompt.Get<UiGroup>()->setAlpha(0);
    return widget;
}

RawImage& AddScreenPicture(Entity& parent, std::string name) {
    // Takes no texture here; the picture stays empty until something gives it one.
    return AddRect(parent, std::move(name)).Add<RawImage>();
}

void LeadTo(Widget& button, std::string_view path) {
    // The template is looked up now and not at the press, so `path` must be registered when the
    // button's screen is built.
    button.entity().Add<ShowWindowOnPress>().windowToShow = Templates::Find<WindowA>(path);
}

Button& AddBackButton(Entity& screen, Color tint) {
    Button& button = AddRoundButton(screen, "BackButton", Spot::Corner(Anchor::kTopLeft), "back", tint);
    // Needs no path, unlike LeadTo, because the target is whichever screen came before.
    button.entity().Add<WindowBackOnPress>();
    return button;
}

// Templates may refer to ones registered further down, as the level screen does to the chapter
// grid, so all of these belong together before any screen is built.
void RegisterMenuTemplates() {
    Templates::Register("UI/VelmorLogoScreen", BuildMakerLogo);
    Templates::Register("UI/LogoScreen", BuildGameLogo);
    Templates::Register("UI/SplashScreen", BuildSplash);
    Templates::Register("UI/MainMenuScreen", BuildMainMenu);
    Templates::Register("UI/IntroScreen", BuildIntro);
    Templates::Register("UI/OutroScreen", BuildOutro);
    Templates::Register("UI/LevelSelectScreenFinal", BuildLevelScreen);
    Templates::Register("UI/ChapterViewFinal", BuildChapterGrid);
    Templates::Register("UI/ChapterButton", BuildLevelButton);
    Templates::Register("UI/SettingsScreen", BuildSettings);
    Templates::Register("UI/QuotesScreen", BuildQuotes);
    Templates::Register("UI/QuotesBackground", BuildQuotesBackground);
    Templates::Register("UI/RateThisApp", BuildRateBox);
}

}  // namespace marivole

/*
 * Builds the settings screen, the quotes screen with its backdrop, and the rate box, each by
 * filling a root entity that the caller passes in. A builder makes the screen or box component on
 * the root, hangs pictures, texts and buttons below it, and stores pointers to those that the
 * component has to work with. What a tap does is left to the component. Children added later lie
 * in front of earlier ones, so the order of the calls matters.
 */
#include "host/scene/templates.h"
#include "scenery/tweens/tween_color.h"
#include "screens/menus/quotes_screen.h"
#include "screens/menus/rate_this_app.h"
#include "screens/menus/scene_picture.h"
#include "screens/menus/settings_screen.h"
#include "templates/landscapes/palettes.h"
#include "templates/menus/menu_recipes.h"
#include "templates/ui/dressing.h"
#include "templates/ui/frames.h"

namespace marivole {
namespace {

// Leaves 40 units free on either side of whatever is centred in a box of kBoxWidth.
constexpr float kInnerWidth = kBoxWidth - 80;
constexpr int kQuoteCount = 5;

void AddLandscape(Entity& parent, std::string_view landscape) {
    AddScreenPicture(parent, "Landscape").entity().Add<ScenePicture>().scene = Templates::Find(landscape);
}

void AddSoundSwitches(Entity& panel, SettingsScreen& screen) {
    // The screen gets a pointer to the music button alone; the sound row is added without one.
    screen.musicButton =
        &AddSwitchRow(panel, "MusicButton", Spot::Top(66), kInnerWidth, "music", "SETTINGS_MUSIC", "Music");
    // The rule lies midway between the two rows: (66 + 154) / 2 = 110.
    AddImage(panel, "Rule", Spot::Top(110).Sized({kInnerWidth, 2}), Palette::kPaperShade);
    AddSwitchRow(panel, "SoundButton", Spot::Top(154), kInnerWidth, "sound", "SETTINGS_SOUND", "SoundEffects");
    AddSwitchHint(panel, Spot::Top(212), kInnerWidth);
}

void AddAccountButtons(Entity& panel, SettingsScreen& screen) {
    // Signing in changes the one for the other.
    constexpr Spot kStore = Spot::Bottom(176);
    // Both buttons take the spot kStore, so the screen must show only one of them at a time.
    screen.buttonGoogleLogin =
        &AddWideButton(panel, "ButtonGoogleLogin", kStore, kInnerWidth, "SIGN_IN", Emphasis::Strong, "person");
    screen.buttonGoogleAchievements = &AddWideButton(panel, "ButtonGoogleAchievements", kStore, kInnerWidth,
                                                     "ACHIEVEMENTS_TITLE", Emphasis::Strong, "trophy");
    screen.resetProgressButton = &AddWideButton(panel, "ResetProgressButton", Spot::Bottom(76), kInnerWidth,
                                                "RESET_PROGRESS", Emphasis::Warning, "reset");
}

TweenColor& AddLiftingCover(Entity& root) {
    Image& cover = AddImage(root, "FadeToBlack", Placement::Stretch(), Palette::kNight);
    // Even a clear cover lies over the whole screen, so it must let taps through to the buttons.
    cover.catchesPointer = false;
    auto& fade = cover.entity().Add<TweenColor>();
    fade.startColor = Palette::kNight;
    fade.endColor = Palette::kNight.WithAlpha(0);
    // With the delay the cover is gone 0.1 + 0.45 = 0.55 seconds after the tween starts.
    fade.delay = 0.1f;
    fade.duration = 0.45f;
    return fade;
}

}  // namespace

void BuildSettings(Entity& root) {
    constexpr Spot kOnTheLake{{0.5f, 0.41f}};
    auto& screen = MakeScreen<SettingsScreen>(root);
    AddLandscape(root, "Landscapes/Bargaining");
    AddHeading(root, "SETTINGS", Palette::kPaper);
    // The rows are measured from the top and the account buttons from the bottom: Bottom(176) is
    // 506 - 176 = 330 below the top, clear of the divider at 256. A change of height moves the two
    // halves apart or together.
    Entity& panel = AddPanel(root, "Panel", kOnTheLake.Sized({kBoxWidth, 506}));
    AddRestingCat(panel);
    AddSoundSwitches(panel, screen);
    AddDivider(panel, Spot::Top(256), kInnerWidth);
    AddAccountButtons(panel, screen);
    AddBackButton(root, kBargainingPalette.button);
}

void BuildQuotesBackground(Entity& root) {
    UiRect::Of(root).Place(Placement::Stretch());
    AddLandscape(root, "Landscapes/Acceptance");
}

void BuildQuotes(Entity& root) {
    auto& screen = MakeScreen<QuotesScreen>(root);
    // The backdrop is not a child of this root; the screen is handed a template to use.
    screen.preferredBackground = Templates::Find<UiRect>("UI/QuotesBackground");
    screen.preferredAlignment = TextAnchor::MiddleCenter;
    // Position and size are shares of the whole. The block is centred across, as 0.115 + 0.77 +
    // 0.115 = 1.
    screen.preferredPos = {0.115f, 0.25f};
    screen.preferredSize = {0.77f, 0.33f};
    Entity& card = AddPanel(root, "TextBox", Placement::Stretch());
    AddDivider(card, Spot::Top(42), 240);
    AddCaption(card, "Text", Placement::Stretch(32, 28, 32, 60), Lettering::kProse);

    auto& quotes = root.Add<LocalizedQuotes>();
    // Makes QUOTE_1 to QUOTE_5. A further quote needs the next number as its key and a greater
    // kQuoteCount.
    for (int number = 1; number <= kQuoteCount; ++number) quotes.keys.push_back("QUOTE_" + std::to_string(number));
    quotes.nextButton =
        &AddRoundButton(root, "NextButton", Spot::Corner(Anchor::kTopRight), "forward", kAcceptancePalette.button);
    // In a rectangle of its own, or it would put itself in front of the cover.
    AddBackButton(AddRect(root, "Corner"), kAcceptancePalette.button);
    // Added last, so that it hides the card and the buttons until it fades.
    screen.fadeToBlack = &AddLiftingCover(root);
}

void BuildRateBox(Entity& root) {
    auto& box = MakeBox<RateThisApp>(root, {kBoxWidth, 590});
    // A tap beside it would close it with 0, which means "rate now".
    box.userCloseEvent = true;
    AddRestingCat(root);
    AddHeading(root, "RATE_TITLE");
    AddDivider(root, Spot::Top(118), 240);
    box.message = &AddLabel(root, "Message", Spot::Top(208).Sized({kInnerWidth, 140}), "RATE_MESSAGE",
                            Lettering::Sized(Lettering::kProse, 28));
    box.rateNowButton =
        &AddWideButton(root, "RateNowButton", Spot::Bottom(256), kInnerWidth, "RATE_NOW", Emphasis::Strong, "heart");
    box.rateLaterButton =
        &AddWideButton(root, "RateLaterButton", Spot::Bottom(162), kInnerWidth, "RATE_LATER", Emphasis::Quiet);
    box.rateNeverButton =
        &AddWideButton(root, "RateNeverButton", Spot::Bottom(76), kInnerWidth, "RATE_NEVER", Emphasis::Quiet);
}

}  // namespace marivole

/*
 * Builds the screens shown before the menu. The maker's logo leads to the game's logo and that to
 * the main menu, while the splash leads to the main menu directly. MakeStartScreen gives each of
 * them its timer and its successor, and the builder then adds a backdrop and the pictures over it.
 * The two logo screens let their pictures dissolve in, whereas the splash is run by one clip whose
 * cues call the methods of SplashScreenTexts.
 */
#include "host/animation/animator.h"
#include "host/scene/templates.h"
#include "scenery/effect_materials.h"
#include "scenery/faders/shader_faders.h"
#include "screens/title/logo_screens.h"
#include "screens/title/splash_screen_texts.h"
#include "templates/menus/menu_recipes.h"
#include "templates/ui/dressing.h"
#include "templates/ui/frames.h"
#include "ui/windows/window_chaining.h"

namespace marivole {
namespace {

constexpr float kMakerLogoSeconds = 3.8f;
constexpr float kGameLogoSeconds = 3;
constexpr Color kSea = Color::Hex(0x0A2438);
constexpr Color kEvening = Color::Hex(0x1D1A35);
// Used by the game's logo and by the splash, so that the emblem stands in the same place on both.
constexpr Spot kEmblemSpot = Spot::Centre(0, 90);
constexpr Spot kNameSpot = Spot::Centre(0, -130);

/// A screen that gives way to the next one at any tap or key, or after `seconds` unless those are 0.
template <class T>
void MakeStartScreen(Entity& root, float seconds, std::string_view next) {
    MakeScreen<T>(root).supportsWindowFlow = false;
    root.Add<AutoCloseTimer>().delay = seconds;
    auto& chain = root.Add<ShowWindowOnClose>();
    // The next screen is looked up by path while this one is built, so it must already be
    // registered.
    chain.windowToShowPrefab = Templates::Find<WindowA>(next);
    chain.showFromBegining = true;
}

Image& AddLogo(Entity& parent, std::string name, Spot spot, std::string_view picture) {
    Image& image = AddImage(parent, std::move(name), spot.Sized(Vec2(0)), "Sprites/logos/" + std::string(picture));
    // The rectangle starts without size and takes the picture's natural one. A picture that isn't
    // found leaves it at zero.
    if (image.sprite) image.rect().setSize(image.sprite->bounds.size());
    return image;
}

// The material can draw a picture partly dissolved, and DissolveImage moves it along; a picture
// needs both.
void DissolveIn(Image& image, float speed) {
    image.material = EffectMaterials::Dissolving();
    image.entity().Add<DissolveImage>().interpolateSpeed = speed;
}

Widget& AddSplashLine(Entity& root, int number) {
    const std::string digit = std::to_string(number);
    // Numbers 1 to 4 stand at 120, 40, -40 and -120, evenly around the middle. The number also
    // picks the text, "SPLASH_1" to "SPLASH_4".
    const Placement placement = Spot::Centre(0, 200 - 80 * static_cast<float>(number)).Sized({560, 72});
    Entity& line = AddLabel(root, "Text" + digit, placement, "SPLASH_" + digit,
                            Lettering::Sized(Lettering::kSpeech, 36), Palette::kPaper)
                       .entity();
    Widget& widget = line.Add<Widget>();
    VanishWhenInactive(line);
    return widget;
}

Animator& AddRisingLogo(Entity& root) {
    Entity& logo = AddRect(root, "Logo");
    // The group is what the clip's fade acts on, and the names given here are the paths that the
    // clip uses.
    AddLogo(logo, "Emblem", kEmblemSpot, "emblem").entity().Add<UiGroup>();
    AddLogo(logo, "Name", kNameSpot, "marivole").entity().Add<UiGroup>();
    auto& animator = logo.Add<Animator>();
    // The emblem is hidden until 0.6, fully visible at 1.4 and at full size at 1.8; the name
    // follows from 1.2 to 2. The repeated zero holds each of them invisible until its turn. The
    // clip does not loop, so the logo appears once.
    animator.SetClip(AnimationClip(2)
                         .Fade("Emblem", {{0, 0}, {0.6f, 0}, {1.4f, 1}})
                         .Scale("Emblem", {{0.6f, 0.8f}, {1.8f, 1, Ease::OutBack}})
                         .Fade("Name", {{0, 0}, {1.2f, 0}, {2, 1}}));
    return animator;
}

AnimationClip SplashCues() {
    using Texts = SplashScreenTexts;
    // Times are seconds from the start of the splash. The logo's own clip lasts 2 seconds, so a
    // logo started by the cue at 7 has finished when the play button is due at 9.
    return AnimationClip(10)
        .At(0.6f, &Texts::ShowText1)
        .At(1.9f, &Texts::ShowText2)
        .At(2, &Texts::ShowTapToSkip)
        .At(3.2f, &Texts::ShowText3)
        .At(4.5f, &Texts::ShowText4)
        .At(7, &Texts::ShowLogo)
        .At(9, &Texts::ShowPlayButton);
}

}  // namespace

void BuildMakerLogo(Entity& root) {
    MakeStartScreen<VelmorLogoScreen>(root, kMakerLogoSeconds, "UI/LogoScreen");
    AddImage(root, "Backdrop", Placement::Stretch(), kSea);
    AddGlow(root, Spot::Centre(0, 60), 900, Palette::kTeal.WithAlpha(0.4f));
    // Covers the backdrop and the glow but not the mark and the name, which are added after it.
    AddImage(root, "Blackness", Placement::Stretch(), Palette::kNight);
    DissolveIn(AddLogo(root, "Mark", Spot::Centre(0, 80), "velmor_mark"), 2.6f);
    DissolveIn(AddLogo(root, "Name", Spot::Centre(0, -84), "velmor_name"), 2.2f);
}

void BuildGameLogo(Entity& root) {
    MakeStartScreen<LogoScreen>(root, kGameLogoSeconds, "UI/MainMenuScreen");
    AddImage(root, "Backdrop", Placement::Stretch(), kEvening);
    AddGlow(root, kEmblemSpot, 860, Palette::kCoral.WithAlpha(0.3f));
    DissolveIn(AddLogo(root, "Emblem", kEmblemSpot, "emblem"), 2.2f);
    DissolveIn(AddLogo(root, "Name", kNameSpot, "marivole"), 1.9f);
}

void BuildSplash(Entity& root) {
    // With 0 seconds the splash doesn't close by itself but waits for the player.
    MakeStartScreen<GameScreen>(root, 0, "UI/MainMenuScreen");
    AddImage(root, "Backdrop", Placement::Stretch(), kEvening);
    auto& splash = root.Add<SplashScreenTexts>();
    splash.text1 = &AddSplashLine(root, 1);
    splash.text2 = &AddSplashLine(root, 2);
    splash.text3 = &AddSplashLine(root, 3);
    splash.text4 = &AddSplashLine(root, 4);
    // Starts fully transparent, so nothing shows of it until its alpha is raised.
    splash.logoGlow = &AddGlow(root, kEmblemSpot, 520, Palette::kCoral.WithAlpha(0));
    splash.logoAnimator = &AddRisingLogo(root);
    splash.tapToSkip = &AddSkipPrompt(root);
    splash.playButton = &AddPlayButton(root, "PlayButton", Spot::Bottom(150));
    // Needed here for the button, while AddSkipPrompt already does the same for its prompt.
    VanishWhenInactive(splash.playButton->entity());
    // On the root, beside the SplashScreenTexts whose methods the cues call.
    root.Add<Animator>().SetClip(SplashCues());
}

}  // namespace marivole

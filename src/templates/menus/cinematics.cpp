/*
 * Builds the main menu, the intro and the outro, which share one pattern: a skeleton animation in
 * a small scene with its own camera, and a picture over the whole screen with the interface on
 * top. MakeCinematic lays down the common part and hands back the screen component, and each
 * builder then fills in that component's remaining pointers. Children added later lie over earlier
 * ones, so the order of the calls in a builder decides what covers what.
 */
#include "host/animation/animator.h"
#include "host/animation/skeleton_animation.h"
#include "host/canvas/canvas.h"
#include "screens/title/build_number.h"
#include "screens/title/intro_screen.h"
#include "screens/title/main_menu_screen.h"
#include "screens/title/outro_screen.h"
#include "templates/menus/menu_recipes.h"
#include "templates/ui/frames.h"
#include "templates/ui/motion.h"

namespace marivole {
namespace {

/// The scenes are composed for the first height, and painted on to the second.
constexpr float kComposedHeight = 1136;
constexpr float kPaintedHeight = 1400;
// The camera is orthographic, so this distance keeps it in front of the scene without changing how
// large anything looks.
constexpr float kCameraDistance = 10;
constexpr Color kTwilight = Color::Hex(0x3F4A7A);
constexpr float kBreathSeconds = 3.2f;
constexpr float kBreathScale = 1.08f;

// The sorting order follows the place among the siblings, so a skeleton added later is drawn over
// an earlier one. In the main menu this puts the titles in front of the animation.
SkeletonAnimation& AddSkeleton(Entity& scene, std::string name, std::string_view resource) {
    auto& skeleton = scene.AddChild(std::move(name)).Add<SkeletonAnimation>();
    skeleton.Load(resource);
    skeleton.sortingOrder = skeleton.entity().siblingIndex();
    return skeleton;
}

Entity& AddSceneRoot(Entity& root) {
    Entity& scene = root.AddChild("SceneRoot");
    scene.layer = Layers::Named("IntroSequence");
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    camera.entity().setLocalPosition(-kForward * kCameraDistance);
    // The orthographic size is half the visible height. A screen 1280 high gives 640; one below
    // 1136 stays at 568, so the composed part is not cut off above or below, and one above 1400
    // stays at 700, so nothing beyond the painting shows.
    camera.orthographicSize = std::clamp(Canvas::screenSize().y, kComposedHeight, kPaintedHeight) / 2;
    // Limits this camera to the layer of its own scene.
    camera.layers = Layers::Mask(scene.layer);
    return scene;
}

/// The caller adds the prompt to skip, over whatever else it shows.
template <std::derived_from<CinematicScreen> T>
T& MakeCinematic(Entity& root, std::string_view skeleton) {
    T& screen = MakeScreen<T>(root);
    screen.sceneRoot = &AddSceneRoot(root);
    screen.animation = &AddSkeleton(*screen.sceneRoot, "Animation", skeleton);
    screen.picture = &AddScreenPicture(root, "Picture");
    return screen;
}

// The group lets the whole cover be faded through one alpha value.
UiGroup& AddBlackness(Entity& root) {
    return AddImage(root, "Blackness", Placement::Stretch(), Palette::kNight).entity().Add<UiGroup>();
}

/// The halo breathes, and spreads when the button is touched.
Animator& AnimateHalo(Button& playButton) {
    const auto breath =
        AnimationClip(kBreathSeconds).Looping().Scale("Halo", ThereAndBack(1.0f, kBreathScale, kBreathSeconds));
    // The flag is cleared at 0.6, before the clip ends at 0.7. Were it still set on the return to
    // "Waiting", the transition on "doPlay" would start the ripple again.
    const auto ripple = AnimationClip(0.7f)
                            .Scale("Halo", {{0, 1}, {0.7f, 1.7f, Ease::OutCubic}})
                            .Fade("Halo/Ring", {{0, 1}, {0.7f, 0}})
                            .At(0.6f, [](Entity& button) { button.Get<Animator>()->SetFlag("doPlay", false); });
    // The animator sits on the button, and the clips name their targets by path from there, so
    // "Halo" and "Halo/Ring" must match the names of the children that AddHalo makes.
    auto& animator = playButton.entity().Add<Animator>();
    animator.SetMachine(StateMachine()
                            .State("Waiting", breath)
                            .State("Playing", ripple)
                            .OnFlag("doPlay", true, "Waiting", "Playing")
                            .AtEnd("Playing", "Waiting")
                            .Blending(0.2f));
    return animator;
}

// One group around both buttons and the build number, so that the menu can show or fade them
// together.
UiGroup& AddExtras(Entity& root) {
    Entity& extras = AddRect(root, "Extras");
    LeadTo(AddRoundButton(extras, "SettingsButton", Spot::Corner(Anchor::kTopRight), "gear", kTwilight),
           "UI/SettingsScreen");
    LeadTo(AddRoundButton(extras, "QuotesButton", Spot::Corner(Anchor::kTopLeft), "quote", kTwilight),
           "UI/QuotesScreen");
    AddCaption(extras, "BuildNumber", Spot::Bottom(22).Sized({300, 24}), Lettering::Sized(Lettering::kSmall, 14),
               Palette::kPaper.WithAlpha(0.35f))
        .entity()
        .Add<BuildNumber>();
    return extras.Add<UiGroup>();
}

// The glow comes first and so lies behind the words and the divider; the group fades all of them
// as one.
UiGroup& AddEndCard(Entity& root) {
    Entity& card = AddRect(root, "FinObject");
    AddGlow(card, Spot::Centre(0, 20), 720, Palette::kGold.WithAlpha(0.16f));
    AddLabel(card, "Words", Spot::Centre(0, 44).Sized({560, 110}), "THE_END", Lettering::kChapterName, Palette::kPaper);
    AddDivider(card, Spot::Centre(0, -30), 280, Palette::kPaper.WithAlpha(0.5f));
    return card.Add<UiGroup>();
}

/// Under the credits the tree in blossom stands on its hill at night, and the three of them beside it.
void AddNightHill(Entity& credits) {
    constexpr Vec2 kHillSize{640, 330};
    constexpr Vec2 kTreeSize{200, 185};
    constexpr Vec2 kTreeCorner{60, -24};
    constexpr Color kMoonlit = Color::Hex(0x3A3058);
    // The tree is a child of the hill and is placed from the hill's top left corner, so the two
    // stay together wherever the bottom of the screen is.
    Entity& hill =
        AddPicture(credits, "NightHill", Placement::Pinned(Anchor::kBottom, Vec2(0), kHillSize), "credits_hill")
            .entity();
    Image& tree = AddImage(hill, "Tree", Placement::Pinned(Anchor::kTopLeft, kTreeCorner, kTreeSize), kMoonlit);
    tree.sprite = Sprite::Load("Sprites/acceptance/tree");
    // Fits the picture inside the 200 by 185 box without distorting it.
    tree.keepAspect = true;
}

}  // namespace

void BuildMainMenu(Entity& root) {
    // A share of the screen, counted from the bottom left: halfway across and 15 percent up.
    constexpr Spot kInTheGrass{{0.5f, 0.15f}};
    auto& menu = MakeCinematic<MainMenuScreen>(root, "Skeletons/intro");
    menu.animationTitles = &AddSkeleton(*menu.sceneRoot, "AnimationTitles", "Skeletons/title");
    Button& play = AddPlayButton(root, "PlayButton", kInTheGrass);
    // Has to add the halo that the animator set up below moves.
    AddHalo(play);
    menu.playButton = &play;
    menu.playButtonAnimator = &AnimateHalo(play);
    menu.extras = &AddExtras(root);
    menu.tapToSkip = &AddSkipPrompt(root);
    // Added last, so that when it is opaque it hides the buttons and the prompt as well as the
    // picture.
    menu.blackness = &AddBlackness(root);
}

// Plays the same skeleton as the main menu, but without the titles, the buttons and the blackness.
void BuildIntro(Entity& root) {
    auto& intro = MakeCinematic<IntroScreen>(root, "Skeletons/intro");
    intro.tapToSkip = &AddSkipPrompt(root);
}

void BuildOutro(Entity& root) {
    auto& outro = MakeCinematic<OutroScreen>(root, "Skeletons/outro");
    // Here the blackness comes before the end card and the credits, unlike in the main menu: it
    // can darken the picture while they stay readable on top.
    outro.blackness = &AddBlackness(root);
    outro.finObject = &AddEndCard(root);
    Entity& credits = AddRect(root, "Credits");
    outro.credits = &credits.Add<UiGroup>();
    outro.creditsWidget = &credits.Add<Widget>();
    // Before the roll, so that the names pass in front of the hill.
    AddNightHill(credits);
    outro.creditsScroll = &AddCreditsRoll(credits);
    outro.tapToSkip = &AddSkipPrompt(root);
}

}  // namespace marivole

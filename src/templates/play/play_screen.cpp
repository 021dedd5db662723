/*
 * Builds the play screen and the dust that drifts over the board. The stage comes first, with the
 * picture of the game area, a mask and the ground shadow; the controls follow in one group, so
 * that they lie in front of it and can be handled together. The helpers add the controls and store
 * them in the screen component, which decides what is visible at a given moment. Several of them
 * share a place on that understanding. Button colours come from the chapter's palette, by whether
 * a button stands over the sky or the ground.
 */
#include "board/looks/ground_shadow.h"
#include "board/looks/sorting_orders.h"
#include "host/graphics/particle_system.h"
#include "scenery/effect_materials.h"
#include "screens/hud/labels.h"
#include "screens/play/normal_play_screen.h"
#include "screens/play/solution_hint.h"
#include "story/tutorials/show_ui_tutorial.h"
#include "templates/blocks/block_templates.h"
#include "templates/play/play_recipes.h"
#include "templates/ui/controls.h"
#include "templates/ui/frames.h"
#include "ui/effects/inactive_effects.h"

namespace marivole {
namespace {

constexpr float kMovesPillWidth = 140;
/// Narrow enough to leave the knob free.
constexpr std::string_view kCornerTip = "scalex:0.6; scaley:1.2";
constexpr int kShowingsOfSolutionsTip = 3;

Color OnSky(const ChapterPalette& palette) {
    return palette.button;
}

Color OnGround(const ChapterPalette& palette) {
    return palette.hills[3];
}

Button& AddHudButton(Entity& parent, std::string name, Vec2 corner, std::string_view icon) {
    Button& button = AddRoundButton(parent, std::move(name), Spot::Corner(corner), icon);
    // A corner with y of 1 is at the top: the pause button takes the colour for the sky, the undo
    // button at the bottom left the one for the ground. AddRoundButton has to name the tinted
    // child "Face" for this to work.
    TintByChapter(*button.entity().Find("Face"), corner.y == 1 ? OnSky : OnGround);
    return button;
}

ShowUITutorial& AddTip(Entity& element, std::string_view key, std::string_view directives) {
    auto& tip = element.Add<ShowUITutorial>();
    // The tip is described by one string of directives parted by semicolons, such as "tooltip;
    // textalign:center; text:SOLUTIONS_TIP; scalex:0.6; scaley:1.2".
    tip.textToShow = fmt::format("tooltip; textalign:center; text:{}; {}", key, directives);
    // Tips wait until the screen starts them.
    tip.activateOnStart = false;
    tip.clickToClose = true;
    return tip;
}

void AddStage(Entity& root, PlayScreen& screen) {
    Entity& projection = AddRect(root, "GameAreaProjection");
    projection.Add<Widget>();
    auto& picture = projection.Add<RawImage>();
    picture.material = EffectMaterials::Desaturating();
    // The landscape fills it to the edges, and not blending a whole screen is a good part of a slow device's frame.
    picture.material->blend = Blend::Opaque;

    screen.tableRenderMask = &AddRect(root, "TableRenderMask").Add<RawImage>();
    // The mask must not take touches meant for the game, and it stays off until someone needs it.
    screen.tableRenderMask->catchesPointer = false;
    screen.tableRenderMask->entity().setActive(false);
    screen.groundShadow = &AddGroundShadow(root.AddChild("GameArea").AddChild("GroundShadow"));
}

Widget& AddTopBar(Entity& hud) {
    Entity& bar = AddRect(hud, "TopBar", Spot::Corner(Anchor::kTop).Sized({kMovesPillWidth, 56}));
    TintByChapter(AddPill(bar, "Pill", Spot::Centre(), kMovesPillWidth), OnSky);
    auto& moves = bar.Add<MovesIndicator>();
    moves.movesCaption =
        &AddCaption(bar, "MovesCaption", Placement::Stretch(12, 0, 12, 0), Lettering::kMoves, Palette::kPaper);
    // The tags are left open, so what follows the slash is small and tinted as well.
    moves.separator = "<size=25><color=#FFF6E3D8>/";
    auto& widget = bar.Add<Widget>();
    VanishWhenInactive(bar);
    return widget;
}

/// It takes the place of the move count.
SolutionHint& AddHintArrow(Entity& hud) {
    constexpr float kDiscSize = 104;
    constexpr float kArrowScale = 0.66f;
    Entity& root = AddRect(hud, "SolutionHint", Spot::Top(76).Sized(Vec2(kDiscSize)));
    TintByChapter(AddPicture(root, "Disc", Placement::Stretch(), "disc").entity(),
                  [](const ChapterPalette& palette) { return palette.hills.back().WithAlpha(0.8f); });
    AddPicture(root, "Ring", Placement::Stretch(), "ring", Palette::kGlow.WithAlpha(0.8f));
    auto& hint = root.Add<SolutionHint>();
    hint.arrowImage = &AddPicture(root, "ArrowImage", Spot::Centre(), "hint_arrow");
    // The negative y turns the sprite upside down without changing its size.
    hint.arrowImage->entity().setLocalScale({kArrowScale, -kArrowScale, 1});
    return hint;
}

void AddUndoControls(Entity& hud, NormalPlayScreen& screen) {
    screen.undoButton = &AddHudButton(hud, "UndoButton", Anchor::kBottomLeft, "undo");
    // The undo button and the knob can each be hidden by the screen.
    VanishWhenInactive(screen.undoButton->entity());
    screen.undoButtonTooltip = &AddTip(screen.undoButton->entity(), "UNDO_BUTTON_TIP", kCornerTip);
    // An empty point for the tip to hang on. A force touch has no button, hence also the directive
    // for no arrow.
    Entity& belowBoard = AddRect(hud, "UndoForceTouchTooltip", Spot::Bottom(24).Sized(Vec2(0)));
    screen.undoForceTouchTooltip = &AddTip(belowBoard, "UNDO_FORCE_TOUCH_TIP", "noarrow");

    // The "swipe_rotate" hand in hands.cpp turns round the same spot through kKnobSpot. Move the
    // two together, or the tutorial will point beside the knob.
    screen.knobControl = &AddKnob(hud, "KnobControl", Spot::Bottom(124));
    screen.knobControl->steps = 8;
    screen.knobControl->vibrateOnChangeValue = true;
    VanishWhenInactive(screen.knobControl->entity());

    screen.gameplayStepsBar = &AddSlider(hud, "GameplayStepsBar", Spot::Corner(Anchor::kBottom), 380);
    screen.gameplayStepsIndicator = &AddSliderMarker(screen.gameplayStepsBar->entity(), "GameplayStepsIndicator");
    // Steps are counted, so the marker shows whole numbers.
    screen.gameplayStepsIndicator->valueIsFloat = false;
}

void AddSolutionControls(Entity& hud, NormalPlayScreen& screen) {
    // Holds the button with its tip and badge, but not the hint arrow, which hangs on the hud and
    // must be hidden separately.
    screen.solutionsRoot = &AddRect(hud, "SolutionsRoot");
    screen.solutionsIndicator =
        &AddHudButton(*screen.solutionsRoot, "SolutionsIndicator", Anchor::kBottomRight, "bulb");
    Entity& button = screen.solutionsIndicator->entity();
    VanishWhenInactive(button);
    screen.solutionsIndicatorTooltip = &AddTip(button, "SOLUTIONS_TIP", kCornerTip);
    // The flag and the count of 3 limit how often this tip is shown; the tips for undoing set
    // neither.
    screen.solutionsIndicatorTooltip->flagCondition = "SolutionsTipShown";
    screen.solutionsIndicatorTooltip->hitCount = kShowingsOfSolutionsTip;

    // Sits up and to the right of the button's centre. It has one place for both the amount and
    // the check mark, so the screen has to show one or the other.
    Entity& badge = AddPicture(button, "Badge", Spot::Centre(25, 25).Sized(Vec2(32)), "disc", Palette::kGold).entity();
    screen.solutionsAmmountText = &AddCaption(badge, "SolutionsAmmountText", Placement::Stretch(2), Lettering::kSmall);
    screen.solutionAvailableImage =
        &AddPicture(badge, "SolutionAvailableImage", Placement::Stretch(3), "icons/check", Palette::kInk);
    screen.solutionHint = &AddHintArrow(hud);
}

}  // namespace

void BuildPlayScreen(Entity& root) {
    auto& screen = MakeScreen<NormalPlayScreen>(root);
    // Must come before the hud, or the picture of the game would cover the controls.
    AddStage(root, screen);

    Entity& hud = AddRect(root, "UIArea");
    // One group over all the controls, so that the screen can act on them at once.
    screen.UIArea = &hud.Add<UiGroup>();
    screen.topBar = &AddTopBar(hud);
    screen.pauseButton = &AddHudButton(hud, "PauseButton", Anchor::kTopLeft, "pause");
    screen.retryButton = &AddHudButton(hud, "RetryButton", Anchor::kTopRight, "retry");
    // Takes the same bottom corner spot as the steps bar, so the two would overlap if shown
    // together.
    screen.exitReplayButton = &AddHudButton(hud, "ExitReplayButton", Anchor::kBottom, "cross");
    VanishWhenInactive(screen.exitReplayButton->entity());
    AddUndoControls(hud, screen);
    AddSolutionControls(hud, screen);
}

void BuildSceneDust(Entity& root) {
    // Particles lie in their entity's x-y plane, and the board in the world's x-z plane.
    root.setLocalRotation(FromEuler({90, 0, 0}));
    // Raised 20 above the parent's origin, so the dust floats over the board.
    root.setLocalPosition({0, 20, 4});
    auto& dust = root.Add<ParticleSystem>();
    dust.sprites = {UiSprite("glow")};
    dust.sortingOrder = BoardOrder::kAbove;
    // The dust does not start by itself; whoever spawns it has to play it.
    dust.playOnStart = false;
    // With lifetimes of 3 to 5 seconds, about 9 * 4 = 36 particles are in the air at once.
    dust.rate = 9;
    // Flat, as the rotation above has already laid this plane parallel to the board.
    dust.area = {44, 40, 0};
    dust.lifetime = {3, 5};
    dust.velocity = {{-0.4f, 0.3f, 0}, {0.9f, 1.4f, 0}};
    dust.sway = 0.7f;
    dust.swayRate = 0.25f;
    dust.sizeFactor = {0.8f, 2};
    dust.startColor = Palette::kGlow;
    // Clear at both ends, so that a particle neither pops up nor vanishes abruptly.
    dust.colorOverLife = Gradient::Through({kWhite.WithAlpha(0), kWhite, kWhite, kWhite.WithAlpha(0)});
}

}  // namespace marivole

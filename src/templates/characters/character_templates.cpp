#include "templates/characters/character_templates.h"

#include "board/looks/row_order.h"
#include "board/looks/sorting_orders.h"
#include "host/animation/skeleton_animation.h"
#include "host/physics/collider.h"
#include "host/scene/templates.h"
#include "rules/bots/ai_waypoints.h"
#include "rules/bots/bot_patrol.h"
#include "rules/ghosts_simulation.h"
#include "rules/player.h"
#include "scenery/ambient/faces.h"
#include "scenery/effect_materials.h"
#include "scenery/faders/color_faders.h"
#include "scenery/faders/shader_faders.h"

namespace marivole {
namespace {

/// Small enough to stay off the next cell when a glide overshoots.
constexpr Vec3 kBodySize{4};
constexpr Color kLightSpotColor = Color::Hex(0xFFE6A8, 0.55f);
constexpr float kBlinkSeconds = 0.15f;
/// How long a glance of the girl's face lasts before it comes back.
constexpr float kGlanceSeconds = 1.6f;
/// The rest look holds until the next action; its clip only needs a length.
constexpr float kRestSeconds = 0.1f;

/// The figure stands upright on the board, and is ordered by the row of `owner`.
SkeletonAnimation& AddFigure(Entity& owner, std::string_view skeleton) {
    Entity& root = owner.AddChild("SkeletonRoot");
    root.setLocalRotation(FacingTheCamera());
    root.Add<RowOrder>().anchor = &owner;

    auto& figure = root.AddChild("Skeleton").Add<SkeletonAnimation>();
    figure.Load(skeleton);
    figure.sortingOrder = BoardOrder::kCharacters;
    figure.setSharedMaterial(EffectMaterials::Figure());
    return figure;
}

Entity& AddLightSpot(Entity& owner) {
    Entity& spot = owner.AddChild("LightSpot");
    spot.setLocalRotation(FacingTheCamera());
    auto& glow = spot.Add<SpriteRenderer>();
    glow.sprite = Sprite::Load("Sprites/board/effects/glow");
    glow.color = kLightSpotColor;
    glow.sortingOrder = BoardOrder::kHighlights;
    return spot;
}

AnimationClip ShowingLook(SkeletonFace::Look look, float seconds) {
    return AnimationClip(seconds).At(0, [look](Entity& face) {
        if (SkeletonFace* skin = face.FindAbove<SkeletonFace>()) skin->Show(look);
    });
}

// The boy's eyes wander slowly and now and then close for a while. The figure stays behind during a glide, so the
// eyes watch the character itself.
void AddEyes(Entity& character, SkeletonAnimation& figure) {
    Entity& eyes = figure.entity().AddChild("Eyes");
    auto& behaviour = eyes.Add<EyesBehaviour>();
    behaviour.character = &character;
    behaviour.eyesDefault = &eyes.AddChild("Open");
    behaviour.eyesBlink = &eyes.AddChild("Shut");
    figure.entity().Add<SkeletonFace>().eyes = &eyes;
}

// The girl's face is livelier: it blinks, and glances to either side.
void AddFace(Entity& character, SkeletonAnimation& figure) {
    using enum SkeletonFace::Look;
    StateMachine machine;
    machine.Triggered("Idle", ShowingLook(Rest, kRestSeconds))
        .Triggered("Blink", ShowingLook(Shut, kBlinkSeconds))
        .Triggered("LookLeft", ShowingLook(Left, kGlanceSeconds))
        .Triggered("LookRight", ShowingLook(Right, kGlanceSeconds));
    for (const char* action : {"Blink", "LookLeft", "LookRight"}) machine.AtEnd(action, "Idle");
    figure.entity().Add<SkeletonFace>();
    Entity& face = figure.entity().AddChild("Face");
    face.Add<Animator>().SetMachine(std::move(machine));
    face.Add<FaceBehaviour>().character = &character;
}

SkeletonAnimation& MakeCharacter(Entity& root, Player::Kind kind, std::string_view skeleton) {
    auto& body = root.Add<BoxCollider>();
    body.size = kBodySize;
    body.isBody = true;

    SkeletonAnimation& figure = AddFigure(root, skeleton);
    figure.entity().Add<DissolveTexture>();
    root.Add<BlendTextures>().rendererToChange = &figure;

    auto& player = root.Add<Player>();
    player.kind = kind;
    player.lightSpot = &AddLightSpot(root);
    return figure;
}

void MakeGhost(Entity& root, std::string_view skeleton) {
    SkeletonAnimation& figure = AddFigure(root, skeleton);
    figure.ApplyPose("01.idle fix right", 0);
    root.Add<FadeMaterial>().rendererToChange = &figure;
}

void MakeGhostsSimulation(Entity& root) {
    auto& preview = root.Add<GhostsSimulation>();
    preview.boyGhost = Templates::Find("GhostBoy");
    preview.girlGhost = Templates::Find("GhostGirl");
}

}  // namespace

void RegisterCharacterTemplates() {
    using enum Player::Kind;
    Templates::Register("Player", [](Entity& root) { AddEyes(root, MakeCharacter(root, Boy, "Skeletons/boy")); });
    Templates::Register("PlayerGirl", [](Entity& root) { AddFace(root, MakeCharacter(root, Girl, "Skeletons/girl")); });
    Templates::Register("PlayerCat", [](Entity& root) { MakeCharacter(root, Bot, "Skeletons/cat"); });
    Templates::Register("PlayerPatrol", [](Entity& root) {
        MakeCharacter(root, Bot, "Skeletons/patrol_cat");
        // A steady pace, a cell each 0.8 s, and always the same way round an obstacle, so that a level can be timed.
        auto& patrol = root.Add<BotPatrol>();
        patrol.durationBetweenMoves = 0.54f;
        patrol.randomizePath = false;
    });
    Templates::Register("GhostBoy", [](Entity& root) { MakeGhost(root, "Skeletons/boy"); });
    Templates::Register("GhostGirl", [](Entity& root) { MakeGhost(root, "Skeletons/girl"); });
    Templates::Register("GhostsSimulation", MakeGhostsSimulation);
    Templates::Register("WaypointSphere", [](Entity& root) { root.Add<AIWaypointWait>(); });
}

}  // namespace marivole

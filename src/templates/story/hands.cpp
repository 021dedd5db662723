#include <utility>

#include "host/animation/animator.h"
#include "host/canvas/canvas.h"
#include "host/scene/templates.h"
#include "templates/story/story_templates.h"
#include "templates/ui/look.h"

namespace marivole {
namespace {

// Whoever spawns a hand tints all its pictures white, so they bring their own colours and fade through groups.

/// Over the windows.
constexpr int kSortingOrder = 20000;

// The moments of one gesture, in seconds.
constexpr float kTouches = 0.4f;
constexpr float kSetsOff = 0.55f;
constexpr float kArrives = 1.25f;
constexpr float kLifts = 1.6f;
constexpr float kRound = 2;

constexpr float kSwipeLength = 150;
constexpr Spot kSwipeSpot = Spot::Bottom(190);
constexpr Spot kKnobSpot = Spot::Bottom(124);
constexpr float kKnobRadius = 70;

Entity& AddStage(Entity& root, Spot spot) {
    auto& canvas = root.AddChild("Canvas").Add<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    return AddRect(canvas.entity(), "Stage", spot.Sized(Vec2(0)));
}

Image& AddFadingPicture(Entity& parent, std::string name, Spot spot, std::string_view sprite) {
    Image& picture = AddPicture(parent, std::move(name), spot, sprite);
    picture.entity().Add<UiGroup>().setAlpha(0);
    return picture;
}

/// "Finger" stands where the tip touches, and holds "Ripple" and "Hand".
void AddFinger(Entity& parent, Vec2 at = {}) {
    Entity& finger = AddRect(parent, "Finger", Placement::Centered(Vec2(0), at));
    AddFadingPicture(finger, "Ripple", Spot::Centre(), "ring");
    Image& hand = AddFadingPicture(finger, "Hand", Spot::Centre(), "hand");
    if (hand.sprite) hand.rect().setPivot(hand.sprite->bounds.ShareOf(Vec2(0)));
    hand.entity().setLocalRotation(FromEuler({0, 0, 18}));
}

/// The hand comes down, stays until the gesture is done, and lifts away.
AnimationClip Touching(const std::string& finger) {
    AnimationClip clip(kRound);
    clip.Looping()
        .Fade(finger + "/Hand", {{0, 0}, {kTouches / 2, 1}, {kArrives, 1}, {kLifts, 0}})
        .Scale(finger + "/Hand", {{0, 1}, {kTouches, 0.8f}, {kArrives, 0.8f}, {kLifts, 0.95f}})
        .Fade(finger + "/Ripple", {{kTouches - 0.05f, 0}, {kTouches, 0.9f}, {kArrives, 0}})
        .Scale(finger + "/Ripple", {{kTouches, 0.2f}, {kArrives, 0.9f, Ease::OutCubic}});
    return clip;
}

void MakeSwipe(Entity& root, Vec2 direction) {
    Entity& stage = AddStage(root, kSwipeSpot);
    Image& trail = AddFadingPicture(stage, "Trail", Spot::Centre(), "swipe_trail");
    trail.entity().setLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(direction.y, direction.x))}));
    AddFinger(stage);

    const Vec2 reach = direction * (kSwipeLength / 2);
    stage.Add<Animator>().SetClip(Touching("Finger")
                                      .MoveAnchored("Finger", {{kSetsOff, -reach}, {kArrives, reach, Ease::InOutCubic}})
                                      .Fade("Trail", {{0, 0.55f}, {kSetsOff, 1}, {kLifts, 1}, {kRound, 0.55f}}));
}

/// An arm swings the finger round the knob against the clock, while the finger turns back to stay upright.
void MakeKnobTurn(Entity& root) {
    constexpr float kSwing = 60;
    Entity& stage = AddStage(root, kKnobSpot);
    AddPicture(stage, "Arc", Spot::Centre().Sized(Vec2(kKnobRadius * 3.6f)), "knob_arrow");
    AddFinger(AddRect(stage, "Arm", Placement::Centered(Vec2(0))), {0, kKnobRadius});
    stage.Add<Animator>().SetClip(Touching("Arm/Finger")
                                      .Turn("Arm", {{kSetsOff, -kSwing}, {kArrives, kSwing}})
                                      .Turn("Arm/Finger", {{kSetsOff, kSwing}, {kArrives, -kSwing}}));
}

/// After the touch the finger presses on, and a wider ripple answers.
void MakeHardPress(Entity& root) {
    constexpr float kPressed = (kSetsOff + kArrives) / 2;
    Entity& stage = AddStage(root, Spot::Bottom(260));
    AddFadingPicture(stage, "Wave", Spot::Centre(), "ring");
    AddFinger(stage);
    stage.Add<Animator>().SetClip(
        Touching("Finger")
            .Scale("Finger", {{kSetsOff, 1}, {kPressed, 0.82f}, {kArrives, 0.82f}, {kLifts, 1}})
            .Fade("Wave", {{kPressed - 0.05f, 0}, {kPressed, 1}, {kLifts, 0}})
            .Scale("Wave", {{kPressed, 0.4f}, {kLifts, 2, Ease::OutCubic}}));
}

}  // namespace

void RegisterHandTemplates() {
    const std::string prefix = "TutorialObjects/hand_tutorial_";
    constexpr std::pair<const char*, Vec2> kSwipes[] = {
        {"swipe_up", {0, 1}}, {"swipe_down", {0, -1}}, {"swipe_left", {-1, 0}}, {"swipe_right", {1, 0}}};
    for (const auto& [name, direction] : kSwipes) {
        Templates::Register(prefix + name, [direction = direction](Entity& root) { MakeSwipe(root, direction); });
    }
    Templates::Register(prefix + "swipe_rotate", MakeKnobTurn);
    Templates::Register(prefix + "force_touch", MakeHardPress);
}

}  // namespace marivole

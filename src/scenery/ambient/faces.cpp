/*
 * Gives faces their idle life. `IdleFace` watches the character's position, counts the time it
 * stands still and picks a random action, while `EyesBehaviour` and `FaceBehaviour` carry the
 * action out by moving eye objects or by firing animator triggers. `SkeletonFace` decides nothing
 * itself: it turns the state of the eye objects, or the look last given to `Show`, into an
 * animation of the skeleton.
 */
#include "scenery/ambient/faces.h"

#include <array>

#include "host/animation/tween.h"
#include "host/core/random.h"
#include "host/core/time.h"

namespace marivole {
namespace {

constexpr std::array kGlances{kLeft, kRight, Vec3(0, 0, 0.5f)};
// A face turns only to either side; the eyes may also look ahead.
constexpr int kSideGlances = 2;
constexpr float kMovedSquared = 2;
constexpr float kEyesIdleTime = 3.5f;
constexpr float kFaceIdleTime = 1.85f;
constexpr float kGlanceTime = 0.85f;
constexpr float kGlanceReach = 1.05f;
// Faces that stop together do not grow restless together: each starts its wait up to this much late.
constexpr float kMostIdleHeadStart = 2;
constexpr float kShortestBlink = 1;
constexpr float kLongestBlink = 2.5f;
// How long the eyes rest on what they glanced at before they come back.
constexpr float kShortestLook = 1;
constexpr float kLongestLook = 2;
// Eyes that are more than halfway to a glance show it.
constexpr float kGlanceShown = kGlanceReach / 2;

}  // namespace

void IdleFace::OnUpdate() {
    // The distance is measured from the last recorded position, not from the last frame, so slow
    // glides add up. At 0.5 units a frame the third frame gives 1.5 squared, 2.25, which is over
    // the limit.
    if (SquaredLength(characterPosition() - prevParentPosition) > kMovedSquared) {
        EyesDefault();
        prevParentPosition = characterPosition();
        ResetIdle();
    } else {
        idleTimer += Time::delta();
    }
    if (idleTimer <= _idleSeconds) return;
    // 0 is a blink, and a higher number n is entry n - 1 of `kGlances`: 1 is left, 2 right and,
    // for the eyes only, 3 forward.
    const int action = Random::Int(0, _glances + 1);
    action == 0 ? Blink() : Look(kGlances[action - 1], 0, 1);
    ResetIdle();
}

void IdleFace::EyesDefault() {
    // The flag lets the default look be shown once per action. If a step has already called the
    // eyes back, the end of a blink or glance finds it set and does nothing.
    if (!std::exchange(eyesDefaultState, true)) ShowDefault();
}

void IdleFace::Blink() {
    eyesDefaultState = false;
    Run(_Blink());
}

void IdleFace::Look(Vec3 dir, float delay, float speed) {
    eyesDefaultState = false;
    Run(_Look(dir, delay, speed));
}

void IdleFace::ResetIdle() {
    // Starting below zero lengthens the wait: the eyes act after 3.5 to 5.5 s, a face after 1.85
    // to 3.85 s.
    idleTimer = Random::Float(-kMostIdleHeadStart, 0);
}

EyesBehaviour::EyesBehaviour() : IdleFace(kEyesIdleTime, static_cast<int>(kGlances.size())) {}

void EyesBehaviour::OnStart() {
    prevParentPosition = characterPosition();
    eyesDefaultPosition = entity().localPosition();
    EyesDefault();
}

Vec3 EyesBehaviour::drawnPosition() const {
    // The eyes' own entity moves with each glance, so the parent's position is used to tell a step
    // from a glance.
    return entity().parent() ? entity().parent()->position() : Vec3(0);
}

void EyesBehaviour::OpenEyes(bool open) {
    if (eyesDefault) eyesDefault->setActive(open);
    if (eyesBlink) eyesBlink->setActive(!open);
}

void EyesBehaviour::ShowDefault() {
    OpenEyes(true);
    Tween::MoveLocal(entity(), eyesDefaultPosition, kGlanceTime).With(Ease::OutBack);
}

Routine EyesBehaviour::_Blink() {
    OpenEyes(false);
    co_await Seconds(Random::Float(kShortestBlink, kLongestBlink));
    EyesDefault();
}

Routine EyesBehaviour::_Look(Vec3 dir, float delay, float speed) {
    // The glance time is divided by the speed below.
    if (speed <= 0) co_return;
    co_await Seconds(delay);
    Tween::MoveLocal(entity(), eyesDefaultPosition + dir * kGlanceReach, kGlanceTime / speed).With(Ease::InBack);
    co_await Seconds(kGlanceTime + Random::Float(kShortestLook, kLongestLook));
    EyesDefault();
}

FaceBehaviour::FaceBehaviour() : IdleFace(kFaceIdleTime, kSideGlances) {}

void FaceBehaviour::OnStart() {
    animator = entity().FindBelow<Animator>();
    ShowDefault();
    prevParentPosition = characterPosition();
    ResetIdle();
}

void FaceBehaviour::Trigger(std::string_view name) {
    if (animator) animator->Trigger(name);
}

Routine FaceBehaviour::_Blink() {
    Trigger("Blink");
    co_return;
}

Routine FaceBehaviour::_Look(Vec3 dir, float delay, float /*speed*/) {
    co_await Seconds(delay);
    if (dir.x != 0) Trigger(dir.x < 0 ? "LookLeft" : "LookRight");
}

void SkeletonFace::OnStart() {
    figure = entity().Get<SkeletonAnimation>();
}

// The body's animations may clear every track, the face's too; it is then played again.
void SkeletonFace::OnLateUpdate() {
    // The eye objects have the last word: with `eyes` set, a look passed to `Show` from elsewhere
    // lasts only until the next late update.
    if (eyes) return Show(LookOfEyes());
    if (shown) Show(*shown);
}

void SkeletonFace::Show(Look look) {
    if (!figure || (look == shown && figure->track(kTrack))) return;
    shown = look;
    figure->Play(AnimationOf(look), false, kTrack);
}

std::string_view SkeletonFace::AnimationOf(Look look) const {
    switch (look) {
        case Look::Shut: return "face shut";
        case Look::Left:
        // Looking the way the figure faces is ahead: right for a figure facing right, left for one
        // facing left. The other two cases are back.
        case Look::Right: return (look == Look::Right) != facesLeft() ? "face ahead" : "face back";
        case Look::Up: return "face up";
        default: return "face rest";
    }
}

SkeletonFace::Look SkeletonFace::LookOfEyes() const {
    const auto* behaviour = eyes->Get<EyesBehaviour>();
    // Checked before the glance, so closed eyes show as shut wherever they are.
    if (behaviour && behaviour->eyesBlink && behaviour->eyesBlink->active()) return Look::Shut;
    const Vec3 glance = eyes->localPosition();
    if (std::abs(glance.x) > kGlanceShown) return glance.x < 0 ? Look::Left : Look::Right;
    // The forward glance reaches only 0.5 * 1.05 = 0.525, so its halfway mark is 0.2625, against
    // 0.525 for the sides.
    const float halfwayUp = kGlanceShown * kGlances.back().z;
    return glance.z > halfwayUp ? Look::Up : Look::Rest;
}

// Figures that face left play their animations mirrored.
bool SkeletonFace::facesLeft() const {
    const std::optional<size_t> face = figure->data() ? figure->data()->FindBone("face") : std::nullopt;
    // Mirroring turns the determinant of the bone's matrix negative. A figure without data or
    // without this bone counts as facing right.
    return face && glm::determinant(figure->PlacedBones()[*face].matrix) < 0;
}

}  // namespace marivole

/*
 * Components here read a block's state, timers or motion and turn them into sprites, colours,
 * material alphas and animator flags, without setting the state of the block. What stays fixed,
 * such as a door's colour or a platform's dots, is made in OnStart; what changes is polled each
 * frame. Looks that depend on the position of a moving entity work in OnLateUpdate. Fades keep
 * their present value in a field and ease it toward a target.
 */
#include "board/looks/piece_looks.h"

#include <algorithm>

#include "board/blocks/moving_platform.h"
#include "board/blocks/portal.h"
#include "board/blocks/trigger_block.h"
#include "board/level_root.h"
#include "board/looks/board_art.h"
#include "board/looks/sorting_orders.h"
#include "board/reactions/state_changers.h"
#include "host/animation/tween.h"
#include "host/core/time.h"
#include "rules/the_game.h"
#include "scenery/faders/shader_faders.h"

namespace marivole {
namespace {

constexpr Color kPlainDoorColor = Color::Hex(0xB9793F);
constexpr Color kShadedLeaf = Color::Hex(0xDED8DE);

constexpr float kLineLightingRate = 12;
constexpr Vec2 kLineAlphaUnlitAndLit{0.3f, 0.85f};
constexpr Vec2 kGlowAlphaUnlitAndLit{0.14f, 0.4f};

constexpr float kWarningSeconds = 0.45f;
constexpr int kMostGems = 3;

constexpr float kSlideRate = 14;
/// In world units a frame; anything faster is a jump.
constexpr float kFastestSlide = 4;
constexpr float kTipDegrees = 7;
constexpr Vec2 kDustReach{4.6f, 1.2f};
constexpr Vec2 kFootOfBox{0, -3.4f};
constexpr float kDustAlpha = 0.7f;

constexpr float kArrowTurnRate = 16;
constexpr float kDotsPerCell = 6;
constexpr float kLongestTrack = 25;
constexpr Vec3 kPloughSquash{0.7f, 1.08f, 1};
constexpr float kPloughTurnSeconds = 0.2f;

// Takes the first linked button in the order of the root's list, so a block with several is shown
// in the look of that one. Null when the block has no level root or no linked button.
const TriggerBlock* ButtonOf(Block& target) {
    const LevelRoot* root = target.getRoot();
    if (!root) return nullptr;
    for (const Block* item : root->blocks.items) {
        const auto* button = dynamic_cast<const TriggerBlock*>(item);
        if (button && button->IsLinkedWith(target)) return button;
    }
    return nullptr;
}

// The share runs from 0 to 1 across the range: 0.5 between 0.3 and 0.85 gives an alpha of 0.575.
void SetAlpha(Material& material, Vec2 range, float share) {
    material.setColor(material.color().WithAlpha(Lerp(range.x, range.y, share)));
}

/// A direction on the board as it appears in upright art.
Vec2 OnScreen(Vec3 direction) {
    return {direction.x, direction.z};
}

}  // namespace

void DoorLook::OnStart() {
    const TriggerBlock* button = ButtonOf(*entity().Get<Block>());
    // Without a button the door gets the plain colour and round sprites, and its emblem is hidden
    // below.
    const bool isHeld = button && button->blockType == BlockType::PushButton;
    const Color color = !button ? kPlainDoorColor : isHeld ? kPushButtonColor : kButtonColor;
    leftLeaf->color = color;
    rightLeaf->color = color * kShadedLeaf;
    keystone->color = color;
    emblem->sprite = keystone->sprite = lamp->sprite = BoardSprite(isHeld ? "door/emblem_square" : "door/emblem_round");
    emblem->setEnabled(button != nullptr);
}

void ButtonLook::OnCreate() {
    auto& button = *entity().Get<TriggerBlock>();
    // The copies let OnUpdate fade this button's lines without changing others that share the
    // material.
    button.connectionMaterial = button.connectionMaterial->Copy();
    button.connectionGlowMaterial = button.connectionGlowMaterial->Copy();
}

void ButtonLook::OnUpdate() {
    const auto& button = *entity().Get<TriggerBlock>();
    // A pressed button is in the Off state, so Off is what eases toward 1.
    _lit = EaseToward(_lit, button.state == Block::State_Off ? 1.0f : 0.0f, kLineLightingRate);
    SetAlpha(*button.connectionMaterial, kLineAlphaUnlitAndLit, _lit);
    SetAlpha(*button.connectionGlowMaterial, kGlowAlphaUnlitAndLit, _lit);
}

void FinishLook::OnUpdate() {
    const bool isStoodOn = TheGame::Instance && TheGame::Instance->PlayerAt(entity().position());
    bloom->SetFlag("Lit", isStoodOn && entity().Get<Block>()->state != Block::State_Off);
}

void ThornsLook::OnUpdate() {
    const auto* timer = entity().Get<AutomaticStateChanger>();
    const auto* trip = entity().Get<StateChangerOnEnter>();
    // The fallback equals the limit and so fails the strict comparison: thorns that are up, or
    // whose timer has stopped, give no warning. With 0.3 seconds left the flag is raised.
    const bool isDue = timer && timer->secondsUntilOn().value_or(kWarningSeconds) < kWarningSeconds;
    // A tripped block warns for its whole delay, and only if the trip will switch it on.
    const bool isTripped = trip && trip->IsActivating() && trip->stateToSet == Block::State_On;
    warning->SetFlag("Warning", isDue || isTripped);
}

void PortalLook::OnStart() {
    entity().Get<Portal>()->OnPassage.Subscribe(this, [this] { flash->Trigger("Flash"); });
}

void PortalLook::OnUpdate() {
    const std::vector<float>& hues = entity().Get<Portal>()->hueOptions;
    // The index of the hue among the options numbers the pair: 0, 1 and 2 get one, two and three
    // gems, and 3 begins again at one. Floats are compared exactly, so the shift must hold an
    // unaltered value from the list.
    const auto pair = std::ranges::find(hues, gems->entity().Get<ShiftHue>()->shift) - hues.begin();
    const int count = 1 + static_cast<int>(pair) % kMostGems;
    // The sprite is looked up only when the count changes. A first count of 1 matches the field's
    // initial value and leaves the sprite as it was set up.
    if (std::exchange(_gemCount, count) != count) gems->sprite = BoardSprite(fmt::format("portal/gems_{}", count));
}

void BoxLook::OnLateUpdate() {
    const Vec3 moved = entity().position() - std::exchange(_lastPosition, entity().position());
    // A jump counts as no motion, so a box that is put elsewhere neither tips nor raises dust.
    const Vec2 step = glm::length(moved) < kFastestSlide ? OnScreen(moved) : Vec2(0);
    _slide = EaseToward(_slide, glm::clamp(step, -1.0f, 1.0f), kSlideRate);
    body->setLocalRotation(AngleAxis(-_slide.x * kTipDegrees, kForward));
    dust->color.a = glm::length(_slide) * kDustAlpha;
    // The dust goes to the side opposite the slide: moving along +x puts it at x = -4.6, moving
    // along -x at 4.6. An axis without motion adds no offset.
    dust->entity().setLocalPosition(Vec3(kFootOfBox - glm::sign(_slide) * kDustReach, 0));
}

void PlatformLook::OnStart() {
    const auto& platform = *entity().Get<MovingPlatform2>();
    // Zero stands for a platform that does not move, which gets neither arrow nor dots.
    const float cells = platform.movementDuration > 0 ? std::min(std::abs(platform.range), kLongestTrack) : 0;
    if (arrow) arrow->setActive(cells > 0);
    const Sprite* dot = BoardSprite("effects/dot");
    const Vec2 stride = OnScreen(platform.heading()) * (GameSession::gridUnit / kDotsPerCell);
    // Both ends are included: a range of 3 cells gives i from 0 to 18, so 19 dots.
    for (int i = 0; cells > 0 && i <= static_cast<int>(cells * kDotsPerCell); ++i) {
        AddSprite(*track, "Dot", dot, BoardOrder::kLines, stride * static_cast<float>(i)).color = trackColor;
    }
}

void PlatformLook::OnLateUpdate() {
    const auto& platform = *entity().Get<MovingPlatform2>();
    const Vec3 heading = platform.heading();
    // Set anew each frame, so that the dots stay at the start of the path while the platform moves
    // along it.
    track->setPosition(platform.origin());
    // The stored heading starts at zero, so the first real heading also picks a picture.
    if (plough && !Same(heading, _ploughHeading)) TurnPlough(heading);
    if (!arrow) return;
    // Board z is up in the art: a heading of +z gives 90 degrees, and +x gives 0.
    const Quat pointing = AngleAxis(glm::degrees(std::atan2(heading.z, heading.x)), kForward);
    // Clamping keeps a long frame from turning past the goal; from 1/16 second on, the arrow gets
    // there in one step.
    arrow->setLocalRotation(glm::slerp(arrow->localRotation(), pointing, Clamp01(kArrowTurnRate * Time::delta())));
}

void PlatformLook::TurnPlough(Vec3 heading) {
    _ploughHeading = heading;
    const bool isSideways = std::abs(heading.x) > std::abs(heading.z);
    plough->sprite = BoardSprite(isSideways      ? "platform/pusher_side"
                                 : heading.z > 0 ? "platform/pusher_up"
                                                 : "platform/pusher_down");
    // One side picture serves both ways: a heading toward -x mirrors it with a scale of -1.
    const Vec3 scale{isSideways ? Sign(heading.x) : 1, 1, 1};
    // The tween is given only its end, so the squashed scale must be in place before it starts.
    plough->entity().setLocalScale(scale * kPloughSquash);
    Tween::Scale(plough->entity(), scale, kPloughTurnSeconds).With(Ease::OutBack);
}

}  // namespace marivole

/*
 * Turns the contacts and state changes of a block into events. A contact raises the hit event and
 * puts the mover on a waiting list; each update looks whether a waiting one has reached the
 * centre, reports it, and keeps players on a second list until they leave or die. A state may be
 * set through SetState, which announces it, or written straight to the field, which the next
 * update notices. Restore and enable calls are passed on to the other modifiers of the entity.
 */
#include "board/block.h"

#include <algorithm>
#include <utility>

#include "board/grid.h"
#include "board/looks/block_shadow.h"
#include "board/snap_to_grid.h"
#include "host/animation/tween.h"
#include "host/graphics/renderer.h"
#include "rules/player.h"

namespace marivole {
namespace {

// In world units.
constexpr float kMiddleRadius = 0.1f;
constexpr float kMovedDistance = 1;

constexpr float kLeastVisibleFactor = 0.4f;

/// Takes the first of `approaching` that is gone or has reached `centre` off the list; at most one a frame.
template <class T>
T* TakeArrival(std::vector<Ref<T>>& approaching, Vec3 centre) {
    const auto found = std::ranges::find_if(approaching, [centre](const T* mover) {
        return !mover || PlanarDistance(mover->position(), centre) < kMiddleRadius;
    });
    if (found == approaching.end()) return nullptr;
    // Read before the erase, which invalidates the iterator. It is null when the mover is gone:
    // the caller then sees no arrival, but the entry is off the list all the same.
    T* arrived = *found;
    approaching.erase(found);
    return arrived;
}

/// Takes the first of `inTheMiddle` that is gone or has died off the list; at most one a frame.
Player* TakeDeath(std::vector<Ref<Player>>& inTheMiddle) {
    const auto found =
        std::ranges::find_if(inTheMiddle, [](const Player* player) { return !player || player->isDead(); });
    if (found == inTheMiddle.end()) return nullptr;
    Player* died = *found;
    inTheMiddle.erase(found);
    return died;
}

// True only when the mover was not yet listed, so that a repeated contact raises no second hit
// event.
template <class T>
bool AddOnce(std::vector<Ref<T>>& list, T* mover) {
    if (std::ranges::count(list, mover, &Ref<T>::get) > 0) return false;
    list.emplace_back(mover);
    return true;
}

/// A push button feels a character whom an undo has placed as it feels one who walked. To all other blocks the
/// character remains a placed one, or the undo would go on to toggle the button that it lands on.
void Tell(const Event<Player&>& event, Player& player, bool countsAsWalking) {
    if (!countsAsWalking) return event(player);
    const bool hadWalked = std::exchange(player.standardMovement, true);
    event(player);
    player.standardMovement = hadWalked;
}

}  // namespace

std::string_view NameOf(Block::BlockState state) {
    constexpr std::string_view kNames[] = {"State_Undefined", "State_On", "State_Off"};
    return kNames[static_cast<size_t>(state)];
}

Block::BlockState ToBlockState(std::uint8_t stored) {
    const auto state = static_cast<Block::BlockState>(stored);
    // A byte of 2 is State_Off, and 3 or more becomes State_Undefined.
    return state <= Block::State_Off ? state : Block::State_Undefined;
}

void Block::SetState(BlockState newState, bool force) {
    if (newState == state && !force) return;
    state = newState;
    OnStateChanged(_prevState, newState);
    StateChanged(_prevState, state);
    // Moved on last, so that the event and the hook above are given the state announced before.
    _prevState = state;
}

void Block::ToggleState() {
    SetState(state == State_On ? State_Off : State_On);
}

void Block::UpdateState() {
    // The new state already equals the field, so without force SetState would return at once. When
    // a load writes State_Off into a new block, _prevState is still State_Undefined, and the next
    // update announces the change.
    if (state != _prevState) SetState(state, true);
}

bool Block::ModifyPosition(Vec3 p, bool /*animated*/) {
    setPosition(AtHeight(p, position().y));
    return true;
}

void Block::StopMoving() {
    Tween::Cancel(entity());
}

void Block::OnRestore() {
    for (BlockModifier* modifier : entity().GetAll<BlockModifier>()) {
        // The block is itself among its entity's modifiers; calling it again would recurse without
        // end.
        if (modifier != this) modifier->OnRestore();
    }
}

void Block::EnableBehaviour(bool enable) {
    behaviourActive = enable;
    for (BlockModifier* modifier : entity().GetAll<BlockModifier>()) {
        if (modifier != this) modifier->EnableBehaviour(enable);
    }
    OnBehaviourEnabled(enable);
}

void Block::EnableRendering(bool enable) {
    for (Renderer* renderer : entity().FindAllBelow<Renderer>()) renderer->setEnabled(enable);
}

void Block::EnableRendering(float factor) {
    // The comparison yields a bool and so picks the other overload. A factor of exactly 0.4 hides
    // the block.
    EnableRendering(factor > kLeastVisibleFactor);
}

void Block::Enable(bool enable) {
    for (BlockModifier* modifier : entity().GetAll<BlockModifier>()) modifier->setEnabled(enable);
}

void Block::OnGamePreStart() {
    BlockShadow::Reset();
}

void Block::OnGameStarted() {
    for (BlockShadow* shadow : entity().FindAllBelow<BlockShadow>()) shadow->IncrementOffset();
}

void Block::WriteSignificantInfo(BinaryWriter& bw) {
    WriteSignificantValue(bw, "px", position().x);
    WriteSignificantValue(bw, "py", position().y);
    WriteSignificantValue(bw, "pz", position().z);
    WriteSignificantValue(bw, "ry", yaw());
    WriteSignificantValue(bw, "bid", blockIdentifier);
    WriteSignificantValue(bw, "st", static_cast<std::uint8_t>(state));
    WriteSignificantValue(bw, "navi", navigable);
    WriteSignificantValue(bw, "name", entity().name);
    WriteSignificantValue(bw, "stage", stage);
}

void Block::ReadSignificantInfo(BinaryReader& br) {
    // The braces have x, y and z read in that order; the order of plain function arguments would
    // be unspecified.
    entity().setLocalPosition({ReadSignificantValueFloat(br, "px"), ReadSignificantValueFloat(br, "py"),
                               ReadSignificantValueFloat(br, "pz")});
    entity().setLocalRotation(AngleAxis(ReadSignificantValueFloat(br, "ry"), kUp));
    entity().setLocalScale(1);
    blockIdentifier = ReadSignificantValueByte(br, "bid");
    state = ToBlockState(ReadSignificantValueByte(br, "st"));
    entity().name = ReadSignificantValueString(br, "name");
    navigable = ReadSignificantValueBool(br, "navi");
    stage = ReadSignificantValueByte(br, "stage");
}

void Block::OnStart() {
    _prevPosition = position();
    entity().GetOrAdd<SnapToGrid>();
    // Called for its effect: it caches the level root, and fills the root's registry if that has
    // no ground yet.
    getRoot();
    highlight = entity().Find("Highlight");
    if (highlight) highlight->setActive(false);
}

void Block::OnUpdate() {
    UpdateState();
    ReportArrivals();
    // _prevPosition is set in OnStart and not moved on, so this measures from the start: one unit
    // away is not yet moved, two are, and a block that returns counts as unmoved again.
    _hasMoved = SquaredLength(position() - _prevPosition) > kMovedDistance * kMovedDistance;
}

void Block::ReportArrivals() {
    if (Player* player = TakeArrival(_playersToAdd, position())) {
        // A dead bot holds nothing, so its body presses no button and lights no flower.
        if (player->isDead()) {
            _bodiesInTheMiddle.emplace_back(player);
        } else {
            _playersInTheMiddle.emplace_back(player);
            Tell(OnPlayerInTheMiddle, *player, blockType == BlockType::PushButton);
        }
    }
    // One who dies here leaves it at once, though the body stays until the next try.
    if (Player* died = TakeDeath(_playersInTheMiddle)) {
        // A player whom the arrival event has just killed can be found here in the same update.
        // Listing the body keeps OnContactEnd from reporting the same departure again.
        _bodiesInTheMiddle.emplace_back(died);
        Tell(OnPlayerLeft, *died, blockType == BlockType::PushButton || blockType == BlockType::Button);
    }
    if (Block* block = TakeArrival(_blocksToAdd, position())) OnBlockInTheMiddle(*block);
}

void Block::OnContactBegin(Collider& other) {
    if (auto* player = other.entity().Get<Player>()) {
        if (AddOnce(_playersToAdd, player)) OnPlayerHit(*player);
    } else if (auto* block = other.entity().Get<Block>()) {
        // The direction points from the other block to this one: a block at x 0 that touches one
        // at x 1 gives +x.
        if (AddOnce(_blocksToAdd, block)) OnBlockHit(*block, Normalized(Planar(position() - block->position())));
    }
}

void Block::OnContactEnd(Collider& other) {
    if (auto* player = other.entity().Get<Player>()) {
        std::erase(_playersToAdd, player);
        std::erase(_playersInTheMiddle, player);
        if (std::erase(_bodiesInTheMiddle, player) > 0) return;
        // Also heard for a player who only brushed the edge, so listeners cannot count on an
        // earlier OnPlayerInTheMiddle.
        Tell(OnPlayerLeft, *player, blockType == BlockType::PushButton || blockType == BlockType::Button);
    } else if (auto* block = other.entity().Get<Block>()) {
        std::erase(_blocksToAdd, block);
        OnBlockLeft(*block);
    }
}

}  // namespace marivole

/*
 * Keeps a list of board snapshots and writes them back, either at once or by tweens. RecordStep
 * copies the players and blocks of the game into a new last step and puts the cursor behind it.
 * SetCursor moves the cursor and leaves the restoring to PlayStep, which runs the immediate copy
 * of each stored state. The states hold references to the live objects, so one whose source is
 * gone is skipped.
 */
#include "rules/history/gameplay_steps.h"

#include <algorithm>

#include "board/snap_to_grid.h"
#include "host/animation/tween.h"
#include "rules/the_game.h"

namespace marivole {
namespace {

void EnableSnapping(const Block& block, bool enable) {
    if (auto* snapping = block.entity().Get<SnapToGrid>()) snapping->setEnabled(enable);
}

GameplaySteps::BlockMinimalState StateOf(Block& block) {
    const Entity& entity = block.entity();
    // A block without SnapToGrid is recorded as snapping. That has no effect later, because
    // EnableSnapping does nothing for such a block.
    const auto* snapping = entity.Get<SnapToGrid>();
    return {&block,      block.position(), entity.localScale(),
            block.state, entity.active(),  !snapping || snapping->enabled()};
}

}  // namespace

void GameplaySteps::PlayerMinimalState::CopyToPlayer() const {
    if (!source) return;
    source->standardMovement = false;
    source->setPosition(position);
    // Left at the undone cell, it would keep a door there from closing.
    source->nextPosition = position;
    source->SyncAvatarWithPlayer();
}

void GameplaySteps::PlayerMinimalState::CopyToPlayerAnimated(float duration) const {
    if (!source) return;
    Tween::Cancel(source->entity());
    Tween::Move(source->entity(), position, duration).With(animationType);
}

void GameplaySteps::BlockMinimalState::CopyToBlock() const {
    if (!source) return;
    source->OnRestore();
    EnableSnapping(*source, snap);
    source->setPosition(position);
    source->entity().setLocalScale(scale);
    // A push button follows whoever stands on it.
    if (source->blockType != Block::BlockType::PushButton) source->SetState(state, true);
    source->entity().setActive(active);
}

void GameplaySteps::BlockMinimalState::CopyToBlockAnimated(float duration) const {
    if (!source) return;
    Entity& entity = source->entity();
    entity.setActive(active);
    // Snapping stays off for the whole glide; the recorded setting comes back only when the move
    // has ended.
    EnableSnapping(*source, false);
    source->OnRestore();
    Tween::Cancel(entity);
    source->DisableBehaviour();
    Tween::Scale(entity, scale, duration).With(animationType);
    // The callback takes a copy of this state, because Clear or RecordStep may drop or relocate
    // the stored one before the tween ends.
    Tween::Move(entity, position, duration).With(animationType).Then(source, [*this] {
        source->SetState(state, true);
        EnableSnapping(*source, snap);
        source->EnableBehaviour(true);
    });
}

void GameplaySteps::SetCursor(int cursor) {
    // The test comes before the clamp. With 5 steps and the cursor at 5, a call with 5 does
    // nothing, while a call with 9 is clamped to 5 and restores that snapshot again.
    if (cursor == _recordingCursor) return;
    _recordingCursor = std::clamp(cursor, 0, Count());
    PlayStep(_recordingCursor);
}

void GameplaySteps::Clear() {
    _recordedSteps.clear();
    _recordingCursor = 0;
}

// With 5 steps and the cursor at 3, steps 4 and 5 are dropped and the new one becomes step 4. With
// the cursor at 0 the first step still stays, and an empty list stays empty until the append.
void GameplaySteps::RecordStep(TheGame& game) {
    // The level's start is never dropped.
    _recordedSteps.resize(static_cast<size_t>(std::min(std::max(_recordingCursor, 1), Count())));
    game.blocks.GenerateIDs();
    GameplayStep& step = _recordedSteps.emplace_back();
    for (Player* player : game.players) step.playerStates.push_back({player, player->position()});
    for (Block* block : game.blocks.items) {
        if (block) step.blockStates.push_back(StateOf(*block));
    }
    _recordingCursor = Count();
}

void GameplaySteps::PlayStep(int step) const {
    // Steps count from 1, so step 3 reads index 2. Cursor 0 has no snapshot and leaves the board
    // as it is.
    if (step < 1 || step > Count()) return;
    const GameplayStep& snapshot = _recordedSteps[static_cast<size_t>(step - 1)];
    for (const PlayerMinimalState& state : snapshot.playerStates) state.CopyToPlayer();
    for (const BlockMinimalState& state : snapshot.blockStates) state.CopyToBlock();
}

}  // namespace marivole

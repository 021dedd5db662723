/*
 * Carries characters and blocks from a portal to its target, or back out of the same portal when
 * it has none. A character passes through TakePlayer, ReleasePlayer and EmergeAt, with the end of
 * one tween starting the next stage, and its Passage records the portals entered and whether it
 * has turned back. Blocks follow the same course through TakeBlock and ReleaseBlock but keep that
 * record in their own fields. A barred way out sends either of them back at most once per passage.
 */
#include <algorithm>

#include "board/blocks.h"
#include "board/blocks/portal.h"
#include "board/snap_to_grid.h"
#include "host/animation/tween.h"
#include "rules/player.h"
#include "session/game_events.h"

namespace marivole {
namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kDrawInSeconds = 0.2f;

Tween& Shrink(const Component& traveller) {
    return Tween::Scale(traveller.entity(), kShrunk, kShrinkSeconds).With(Ease::InBack);
}

Tween& Grow(const Component& traveller) {
    return Tween::Scale(traveller.entity(), Vec3(1), kGrowSeconds).With(Ease::OutBack);
}

void EndPassage(Player& p) {
    p.isTeleporting = false;
    p.FinishedMoving(p.position());
}

}  // namespace

// A tween ends with its traveller, so the completions below may refer to the traveller directly.

void Portal::APlayerEntered(Player& p) {
    if (isOpen() && !p.isTeleporting && p.standardMovement && !p.isDieing()) TakePlayer(p, {});
}

void Portal::TakePlayer(Player& p, Passage passage) {
    passage.entered.emplace_back(this);
    // APlayerEntered ignores a character with this flag, so contact with the exit cannot start a
    // second passage inside the first.
    p.isTeleporting = true;
    p.PortalEntered();
    if (p.isBot()) {
        Tween::Cancel(p.entity());
        Tween::Move(p.entity(), position(), p.movementDuration / 2).With(p.movementInterpolation);
    }
    GameEvents::Send(p.kind, GameEvents::EventType::EnterPortal);
    OnPassage();
    Shrink(p).Then(this, [this, &p, passage] { ReleasePlayer(p, passage); });
}

void Portal::ReleasePlayer(Player& p, Passage passage) {
    // A cutscene's slow glide into this end would drag the character back from the other.
    p.CancelMoving();
    Portal& exit = target ? *target : *this;
    // Somebody who stands on the other end bars it, as a wall beyond it would.
    const Player* standing = exit.GetPlayerAtLocation();
    // A character on the exit who is itself teleporting does not bar it.
    if (&exit == this || !standing || standing->isTeleporting) return EmergeAt(exit, p, passage);
    // With both ends barred, the character grows where it is and the passage ends, instead of
    // bouncing between them.
    if (passage.turnedBack) {
        Grow(p).Then(this, [&p] { EndPassage(p); });
        return;
    }
    // The character comes back out against its entry: a lastMove of (0, 1) becomes (0, -1), so
    // EmergeAt aims one cell toward negative z.
    p.lastMove = -p.lastMove;
    passage.turnedBack = true;
    EmergeAt(*this, p, passage);
}

void Portal::EmergeAt(Portal& exit, Player& p, const Passage& passage) {
    p.setPosition(AtHeight(exit.position(), p.position().y));
    exit.OnPassage();

    const Vec3 cell = Stepped(SnapToGrid::Snap(p.position()), {p.lastMove.x, 0, p.lastMove.y});
    // Judged once, before the growth: on failure the character only grows on the exit and is then
    // turned back, otherwise it grows while walking to the cell.
    const bool teleportFailed = !p.CanMoveTo(cell) || !p.CanPushPlayersFromPos(cell);
    Grow(p).Then(&exit, [&exit, &p, teleportFailed, passage] {
        if (teleportFailed) exit.TurnPlayerBack(p, passage);
    });
    if (teleportFailed) return;
    p.MoveTo(cell, [self = Ref<Portal>(&exit), passage](Player& moved) {
        if (self) self->OnMovingCompleted(moved, passage);
    });
    p.PushPlayersFromPos(cell);
}

void Portal::TurnPlayerBack(Player& p, Passage passage) {
    if (passage.turnedBack || !isOpen()) return EndPassage(p);
    p.lastMove = -p.lastMove;
    passage.turnedBack = true;
    TakePlayer(p, passage);
}

void Portal::OnMovingCompleted(Player& p, const Passage& passage) {
    // This must precede TakePlayer, which sets isTeleporting again for the next portal in a chain.
    EndPassage(p);
    // Its contact with a portal that it stepped out onto came during the passage, and was ignored.
    auto* next = dynamic_cast<Portal*>(board().ItemAt(p.position()));
    const bool enteredBefore = std::ranges::count(passage.entered, next, &Ref<Portal>::get) > 0;
    if (next && next->isOpen() && !enteredBefore) next->TakePlayer(p, passage);
}

void Portal::ABlockEntered(Block& b, Vec3 enterDir) {
    const Portal* previous = b.portalEntered;
    // ReleaseBlock puts the block on the exit while portalEntered still names the entrance, so
    // contact with either end belongs to the passage under way.
    const bool isPassingThrough = previous && (previous == this || previous->target == this);
    if (!isOpen() || isPassingThrough || b.wasRestored()) return;
    if (!previous) {
        b.wasTurnedBack = false;
        b.portalsEntered.clear();
    }
    // A chain that leads round in a circle ends where it began.
    if (std::ranges::count(b.portalsEntered, this, &Ref<Portal>::get) == 0) TakeBlock(b, enterDir);
}

void Portal::TakeBlock(Block& b, Vec3 enterDir) {
    b.StopMoving();
    b.entity().setLocalScale(1);
    b.isTeleporting = true;
    // A portalEntered that is still set means a chain: the block has not finished its last passage
    // and is drawn to this centre.
    if (b.portalEntered) Tween::Move(b.entity(), position(), kDrawInSeconds).With(Ease::InOutBack);
    b.portalEntered = this;
    b.portalsEntered.emplace_back(this);
    OnPassage();
    Shrink(b).Then(this, [this, &b, enterDir] { ReleaseBlock(b, enterDir); });
}

void Portal::ReleaseBlock(Block& b, Vec3 enterDir) {
    Portal& exit = target ? *target : *this;
    b.ModifyPosition(exit.position(), false);
    exit.OnPassage();

    const Vec3 cell = Stepped(b.position(), enterDir);
    Block* beyond = board().ItemAt(cell);
    // ModifyPosition stands last because it moves the block; a missing or unwalkable cell leaves
    // the block on the exit.
    const bool teleportFailed = !beyond || !beyond->CanBeWalkedOn(enterDir) || !b.ModifyPosition(cell, true);
    Grow(b).Then(&exit, [&exit, &b, teleportFailed, enterDir] {
        // Cleared before TakeBlock, so a block that is turned back is not drawn in as if in a
        // chain.
        b.portalEntered = nullptr;
        b.isTeleporting = false;
        if (!teleportFailed || b.wasTurnedBack || !exit.isOpen()) return;
        b.wasTurnedBack = true;
        exit.TakeBlock(b, -enterDir);
    });
}

}  // namespace marivole

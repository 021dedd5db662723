#include "levels/grid/grid_turn.h"

namespace marivole::levels {
namespace {

constexpr int kVanishTicks = 1;  // What is left of the shrinking when the glide into the portal ends.
constexpr int kBounceTicks = 3;

}  // namespace

bool GridTurn::IsLivePortal(int spot) const {
    const int index = _board[spot].mechanism;
    return _board.Holds(spot, Piece::Portal) && !MechanismAt(index).targets.empty() && IsOn(_board, _state, index);
}

void GridTurn::EnterPortals(uint32_t onBefore) {
    for (const Glide& glide : _glides) {
        if (!_board.Holds(glide.to(), Piece::Portal)) continue;
        const int portal = _board[glide.to()].mechanism;
        DoubtIf((onBefore ^ _state.on) >> portal & 1);
        if (IsLivePortal(glide.to())) _passages.Add({glide.mover, portal, glide.step, glide.isBox, false});
    }
}

void GridTurn::RunPassages() {
    const List<Passage> round = _passages;
    _passages.size = 0;
    PassTime(kVanishTicks + (round.items[0].bounced ? kBounceTicks : 0));
    for (const Passage& passage : round) *passage.mover = 0;
    for (const Passage& passage : round) Emerge(passage, round);
    if (_uncertain) return;

    // Two travellers who meet the same cell or the same switch do so a few frames apart.
    for (const Glide& one : _glides) {
        DoubtIf(std::ranges::count(_glides, one.to(), &Glide::to) > 1);
    }
    const uint32_t onBefore = _state.on;
    const bool mixed = std::ranges::count(round, round.items[0].isBox, &Passage::isBox) != round.size;
    RunGlides();
    DoubtIf(mixed && _state.on != onBefore);
    DoubtIf(_passages.size > 1 && !std::ranges::all_of(_passages, &Passage::bounced));
}

void GridTurn::Emerge(const Passage& passage, const List<Passage>& round) {
    const int exit = MechanismAt(passage.portal).targets[0];
    const Spot spot = MechanismAt(exit).spot;
    DoubtIf(WalkerAt(spot) || BoxAt(spot));
    *passage.mover = spot;

    int end = spot + passage.step;
    for (;; end += passage.step) {
        DoubtIf(round.size > 1 && _board.Holds(end, Piece::Portal));
        if (!WalkerAt(end) && !BoxAt(end)) break;
    }
    if (_uncertain) return;

    const int next = spot + passage.step;
    if (!CanEnter(next, passage.step) || (passage.isBox && !_board[next].ground)) {
        Bounce(passage, exit);
    } else if (passage.isBox) {
        PlanBoxExit(passage);
    } else {
        PlanWalkerExit(passage);
    }
}

/// The traveller shoves the walkers in line ahead, and the last of them pushes any boxes.
void GridTurn::PlanWalkerExit(const Passage& passage) {
    const int step = passage.step;
    int front = *passage.mover;
    int boxes = PlanWalk(*passage.mover, step);
    while (Spot* shoved = WalkerAt(front + step)) {
        front += step;
        boxes = PlanWalk(*shoved, step);
        // After a push the walkers set off at different times.
        DoubtIf(_pushedBox && _board.Holds(front + step, Piece::Portal));
    }
    // Nobody tells a walker behind the boxes to make way.
    DoubtIf(boxes > 0 && WalkerAt(front + (boxes + 1) * step));
}

/// A box shoves one walker into a free cell; anything more it does unreliably.
void GridTurn::PlanBoxExit(const Passage& passage) {
    const int step = passage.step;
    const int next = *passage.mover + step;
    _glides.Add({passage.mover, *passage.mover, step, true, false});
    DoubtIf(BoxAt(next) || _board.Holds(next, Piece::Portal));
    if (Spot* shoved = WalkerAt(next)) {
        DoubtIf(WalkerAt(next + step) || BoxAt(next + step) || _board.Holds(next + step, Piece::Portal));
        PlanWalk(*shoved, step);
    }
}

/// With both ways out blocked, or the way back switched off, the traveller stays on the portal.
void GridTurn::Bounce(const Passage& passage, int exit) {
    if (!passage.bounced && IsLivePortal(*passage.mover)) {
        _passages.Add({passage.mover, exit, -passage.step, passage.isBox, true});
    } else {
        DoubtIf(passage.isBox);
    }
}

}  // namespace marivole::levels
